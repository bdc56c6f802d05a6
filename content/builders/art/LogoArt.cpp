/*
 * Paints the logo at fixed pixel positions on a 760 by 460 canvas and registers it as one sprite.
 * AddTo stores the drawing function in the entry, so nothing is painted until that function is
 * called with a Painter. The order of the calls sets the depth: the knife lies at the back, then
 * come the words, the ribbon with its own text, and the sparkles on top.
 */
#include "content/builders/art/LogoArt.h"

#include "content/builders/art/KnifeDesign.h"
#include "content/builders/art/KnifeIcon.h"
#include "content/builders/art/Palette.h"

namespace art {
namespace {

constexpr int kWidth = 760, kHeight = 460;
constexpr int kLogoKnife = 26;

glm::vec4 H(const char* hex) { return Palette::Hex(hex); }

void Logo(Painter& p) {
  const KnifeDesign knife = KnifeDesign::ForLevel(kLogoKnife);
  const float middle = (knife.tip + knife.butt) / 2.0f;
  // The rightmost transform acts first: the knife slides until the midpoint between tip and butt
  // is at the origin, is mirrored, and is then mapped to pixels around (392, 222).
  KnifeIcon::Draw(p, knife,
                  Affine::DesignToPixels({392, 222}, 640, {1.0f, -0.62f}) * Affine::Scale({-1.0f, 1.0f}) *
                      Affine::Translate({0.0f, -middle}));
  const Paint title =
      Painter::Vertical(150, 290, {{0.0f, H("#fff7b0")}, {0.45f, Palette::PrimaryTop()}, {1.0f, H("#ff8a1f")}});
  p.Words("KNIFE", 150, {380, 200}, title, Palette::Ink(), 11.0f);
  p.Words("WORKSHOP", 96, {380, 318}, Painter::Vertical(280, 360, Palette::White(), H("#a8e4ff")), Palette::Ink(),
          9.0f);
  // The Chinese name on a small ribbon.
  const Shape ribbon = Shape::RoundedRect({250, 372}, {510, 436}, 18);
  p.Shadow(ribbon, {0, 4}, 5, 0.35f, 3);
  p.Body(ribbon, Painter::Vertical(372, 436, H("#ffb25a"), Palette::RibbonEdge()), Palette::Ink(), 4.0f);
  p.Gloss(ribbon, 0.4f, 0.5f);
  p.Words("飞刀工坊", 46, {380, 404}, Paint::Solid(Palette::White()), Palette::RibbonEdge(), 3.0f);
  for (glm::vec2 s : {glm::vec2(640, 70), glm::vec2(120, 330), glm::vec2(596, 250)}) p.Sparkle(s, 16);
}

}  // namespace

void LogoArt::AddTo(std::vector<SpriteEntry>& sprites) {
  sprites.push_back({"UI/Logo", kWidth, kHeight, "game logo on the loading screen", Logo});
}

}  // namespace art
