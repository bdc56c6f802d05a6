#pragma once
#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

class Text;

// A colour written as 0xRRGGBB.
constexpr glm::vec4 HexColor(uint32_t rgb, float alpha = 1.0f) {
  return {float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f, float(rgb & 0xFF) / 255.0f, alpha};
}

// The colours of a pressable button: its face from top to bottom and the darker edge under it.
struct ButtonColors {
  glm::vec4 top;
  glm::vec4 bottom;
  glm::vec4 edge;
};

// The look of every screen in one place (ART.md): palette, type sizes and the measures panels and the
// workshop use, in reference pixels.
class UiStyle {
 public:
  static constexpr glm::vec4 kBackgroundTop = HexColor(0x27407a);
  static constexpr glm::vec4 kBackgroundBottom = HexColor(0x18264a);
  static constexpr glm::vec4 kPanelBody = HexColor(0xfff4df);
  static constexpr glm::vec4 kPanelBorder = HexColor(0xd99a4e);
  static constexpr glm::vec4 kRibbon = HexColor(0xff8a3d);
  static constexpr glm::vec4 kRibbonEdge = HexColor(0xb8521c);
  static constexpr ButtonColors kPrimary{HexColor(0xffd24a), HexColor(0xffa51f), HexColor(0xc46a10)};
  static constexpr ButtonColors kSecondary{HexColor(0x58c7ff), HexColor(0x2f8fe8), HexColor(0x1d5fa8)};
  static constexpr ButtonColors kAdvert{HexColor(0x8be04e), HexColor(0x4cb82c), HexColor(0x2f7d1a)};
  static constexpr ButtonColors kDisabled{HexColor(0xb9b9b9), HexColor(0x8f8f8f), HexColor(0x6e6e6e)};
  static constexpr ButtonColors kProgress{HexColor(0x8be04e), HexColor(0x4cb82c),
                                          HexColor(0x2f7d1a)};  // progress is green
  static constexpr glm::vec4 kDisabledText = HexColor(0xe8e8e8);
  static constexpr glm::vec4 kCoin = HexColor(0xffd23f);
  static constexpr glm::vec4 kCoinRim = HexColor(0xc98a12);
  static constexpr glm::vec4 kDiamond = HexColor(0x5ee7ff);
  static constexpr glm::vec4 kDiamondFacet = HexColor(0x1d8fbf);
  static constexpr glm::vec4 kTextOnLight = HexColor(0x5a3716);
  static constexpr glm::vec4 kTextOnDark = HexColor(0xffffff);
  static constexpr glm::vec4 kTextOutline = HexColor(0x2b1a0b);
  static constexpr glm::vec4 kRed = HexColor(0xff4040);
  static constexpr glm::vec4 kDim = HexColor(0x000000, 0.55f);

  static constexpr int kTitleSize = 64;
  static constexpr int kButtonSize = 48;
  static constexpr int kLabelSize = 40;
  static constexpr int kBodySize = 34;
  static constexpr int kSmallSize = 28;
  static constexpr float kOutlineSize = 4.0f;

  static constexpr float kPanelRadius = 36.0f;
  static constexpr float kPanelBorderWidth = 6.0f;
  static constexpr float kGridCell = 170.0f;
  static constexpr float kGridTile = 150.0f;

  // White with the dark outline: numbers and any text over pictures or the dark background.
  static void TextOnDark(Text& text, int size = kLabelSize);
  // Dark brown, no outline: text on panels.
  static void TextOnLight(Text& text, int size = kBodySize);
};

}  // namespace engine
