#pragma once
#include <string_view>

#include <glm/vec4.hpp>

namespace art {

// The game's colours in one place (straight alpha, 0..1), and the few colour sums the painters use.
class Palette {
 public:
  // "#rrggbb" to a colour; anything else is a painter's typo and shows as magenta.
  static glm::vec4 Hex(std::string_view hex, float alpha = 1.0f);
  static glm::vec4 Mix(const glm::vec4& a, const glm::vec4& b, float t);
  static glm::vec4 Lighter(const glm::vec4& c, float amount);  // towards white
  static glm::vec4 Darker(const glm::vec4& c, float amount);   // towards black
  static glm::vec4 WithAlpha(const glm::vec4& c, float alpha);

  // The look of the whole game.
  static glm::vec4 Ink();  // the dark outline of every drawn thing and of numbers
  static glm::vec4 White();
  static glm::vec4 Shadow();  // drop shadows, used with a low alpha
  static glm::vec4 WorkshopTop();
  static glm::vec4 WorkshopBottom();
  static glm::vec4 PanelBody();
  static glm::vec4 PanelBorder();
  static glm::vec4 Ribbon();
  static glm::vec4 RibbonEdge();
  static glm::vec4 PrimaryTop();
  static glm::vec4 PrimaryBottom();
  static glm::vec4 PrimaryEdge();
  static glm::vec4 SecondaryTop();
  static glm::vec4 SecondaryBottom();
  static glm::vec4 SecondaryEdge();
  static glm::vec4 AdvertTop();
  static glm::vec4 AdvertBottom();
  static glm::vec4 AdvertEdge();
  static glm::vec4 DisabledTop();
  static glm::vec4 DisabledBottom();
  static glm::vec4 Coin();
  static glm::vec4 CoinRim();
  static glm::vec4 Diamond();
  static glm::vec4 DiamondFacet();
  static glm::vec4 Danger();  // red dot and close button
};

}  // namespace art
