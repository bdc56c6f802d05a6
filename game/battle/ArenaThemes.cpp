#include "game/battle/ArenaThemes.h"

namespace {

constexpr glm::vec4 C(float r, float g, float b) { return {r, g, b, 1.0f}; }

constexpr ArenaThemeRow::Sky kBlueSky = {C(0.2747f, 0.5232f, 0.9245f), C(0.7783f, 0.9522f, 1.0f),
                                         C(0.0f, 0.9375f, 1.0f)};
constexpr glm::vec4 kBlueFog = C(0.759f, 0.7411f, 0.8666f);

}  // namespace

const std::vector<ArenaThemeRow>& ArenaThemes::Rows() {
  static const std::vector<ArenaThemeRow> rows = {
      {1,
       SoundMain,
       SobeitMain,
       BossMiss2,
       true,
       {glm::vec2{8.8f, 4.24f}, {0.72f, 9.65f}, {-8.06f, 5.51f}, {-8.79f, -4.25f}},
       {C(0.0f, 0.3491f, 0.4905f), C(0.9716f, 0.5815f, 0.5637f), C(1.0f, 0.5675f, 0.4666f)},
       C(0.9905f, 0.7148f, 0.8062f),
       36.0f},
      {2,
       SobeitMain,
       MagmaMain,
       BossMiss1,
       false,
       {},
       {C(0.1585f, 0.0516f, 0.2547f), C(1.0f, 0.7339f, 0.6084f), C(0.1953f, 0.3188f, 0.5377f)},
       C(0.8666f, 0.7411f, 0.8448f),
       35.0f},
      {3,
       MagmaMain,
       SwampMain,
       BossMiss3,
       true,
       {glm::vec2{8.98f, 3.92f}, {1.09f, 9.74f}, {-7.89f, 5.82f}, {-8.96f, -3.96f}},
       {C(0.0f, 0.5094f, 0.5094f), C(0.9528f, 0.6876f, 0.7196f), C(0.1953f, 0.3188f, 0.5377f)},
       C(0.7554f, 0.486f, 0.8113f),
       45.0f},
      {4, SwampMain, SnowMain, BossMiss4, false, {}, kBlueSky, kBlueFog, 50.0f},
      {5,
       SnowMain,
       SoundMain,
       BossMiss5,
       false,
       {},
       {C(0.0f, 0.3529f, 0.4745f), C(1.0f, 0.7764f, 0.9215f), C(1.0f, 0.4666f, 0.6549f)},
       C(0.8679f, 0.741f, 0.8306f),
       52.0f},
      {kTutorialTheme,
       std::nullopt,
       SoundMain,
       BossMiss6,
       false,
       {},
       {glm::vec4{0.105f, 0.2207f, 0.3773f, 1.0f}, glm::vec4{0.5094f, 0.3916f, 0.4309f, 1.0f},
        glm::vec4{1.0f, 0.4666f, 0.6549f, 1.0f}},
       glm::vec4{0.7225f, 0.6f, 0.745f, 1.0f},
       36.0f},
  };
  return rows;
}

const ArenaThemeRow* ArenaThemes::Of(int id) {
  for (const ArenaThemeRow& row : Rows())
    if (row.id == id) return &row;
  return nullptr;
}
