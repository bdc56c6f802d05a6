/*
 * Parses hex strings into float colours and derives variants of them by blending or scaling. Apart
 * from White, the named colours are fixed strings passed through Hex at its default alpha of 1, so
 * each call parses its string again. Nothing is cached and no state is shared.
 */
#include "content/builders/art/Palette.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace art {
namespace {

// Accepts both letter cases. The -1 lies outside 0..15, so Hex can detect a bad digit with a sign
// test.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

glm::vec4 Palette::Hex(std::string_view hex, float alpha) {
  // The error colour keeps the caller's alpha, so a typo in a nearly transparent colour shows only
  // as faint magenta.
  const glm::vec4 typo(1.0f, 0.0f, 1.0f, alpha);
  if (hex.size() != 7 || hex[0] != '#') return typo;
  float channels[3];
  for (int i = 0; i < 3; ++i) {
    // For "#2b1a0b", the first pass reads '2' and 'b', giving 2 * 16 + 11 = 43, and 43 / 255 is
    // about 0.169 for red.
    const int hi = HexDigit(hex[1 + 2 * i]);
    const int lo = HexDigit(hex[2 + 2 * i]);
    if (hi < 0 || lo < 0) return typo;
    channels[i] = float(hi * 16 + lo) / 255.0f;
  }
  return {channels[0], channels[1], channels[2], alpha};
}

glm::vec4 Palette::Mix(const glm::vec4& a, const glm::vec4& b, float t) { return glm::mix(a, b, t); }

glm::vec4 Palette::Lighter(const glm::vec4& c, float amount) {
  return {glm::mix(glm::vec3(c), glm::vec3(1.0f), amount), c.a};
}

// An amount of 0.35 keeps 65% of each colour channel; above 1 the channels turn negative.
glm::vec4 Palette::Darker(const glm::vec4& c, float amount) { return {glm::vec3(c) * (1.0f - amount), c.a}; }

glm::vec4 Palette::WithAlpha(const glm::vec4& c, float alpha) { return {c.r, c.g, c.b, alpha}; }

glm::vec4 Palette::Ink() { return Hex("#2b1a0b"); }
glm::vec4 Palette::White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
glm::vec4 Palette::Shadow() { return Hex("#0b1026"); }
glm::vec4 Palette::WorkshopTop() { return Hex("#27407a"); }
glm::vec4 Palette::WorkshopBottom() { return Hex("#18264a"); }
glm::vec4 Palette::PanelBody() { return Hex("#fff4df"); }
glm::vec4 Palette::PanelBorder() { return Hex("#d99a4e"); }
glm::vec4 Palette::Ribbon() { return Hex("#ff8a3d"); }
glm::vec4 Palette::RibbonEdge() { return Hex("#b8521c"); }
glm::vec4 Palette::PrimaryTop() { return Hex("#ffd24a"); }
glm::vec4 Palette::PrimaryBottom() { return Hex("#ffa51f"); }
glm::vec4 Palette::PrimaryEdge() { return Hex("#c46a10"); }
glm::vec4 Palette::SecondaryTop() { return Hex("#58c7ff"); }
glm::vec4 Palette::SecondaryBottom() { return Hex("#2f8fe8"); }
glm::vec4 Palette::SecondaryEdge() { return Hex("#1d5fa8"); }
glm::vec4 Palette::AdvertTop() { return Hex("#8be04e"); }
glm::vec4 Palette::AdvertBottom() { return Hex("#4cb82c"); }
glm::vec4 Palette::AdvertEdge() { return Hex("#2f7d1a"); }
glm::vec4 Palette::DisabledTop() { return Hex("#b9b9b9"); }
glm::vec4 Palette::DisabledBottom() { return Hex("#8f8f8f"); }
glm::vec4 Palette::Coin() { return Hex("#ffd23f"); }
glm::vec4 Palette::CoinRim() { return Hex("#c98a12"); }
glm::vec4 Palette::Diamond() { return Hex("#5ee7ff"); }
glm::vec4 Palette::DiamondFacet() { return Hex("#1d8fbf"); }
glm::vec4 Palette::Danger() { return Hex("#ff4040"); }

}  // namespace art
