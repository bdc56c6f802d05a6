#pragma once
#include <array>
#include <optional>

#include <glm/glm.hpp>

#include "game/assets/SoundId.h"

// One row per arena theme: everything the game asks of a theme, in one place. What the arena looks like in
// 3D (its palette, target art, scenery) is its builder's, in content/ (ArenaTheme, ArenaScenery), and its
// boss is the template registered under ArenaBuilder::BossPath(id). A new theme is a row here plus its
// builder; themes 1 to kLevelThemes follow one another with the levels, the last row is the tutorial's.
struct ArenaThemeRow {
  using Sky = std::array<glm::vec4, 3>;  // top, middle, bottom of the gradient

  int id = 0;
  std::optional<SoundId> music;  // while its battle is played (the tutorial's comes with the tutorial)
  SoundId nextMusic;             // what plays when the game flies on from it to the next arena
  SoundId bossMiss;              // a knife that misses its boss
  // The boss stage moves along the ring while the level is played (to bossPath, by the level's batch count
  // 3 to 6), and on its batch the knife swings -30..90 degrees instead of 0..180.
  bool bossStageMoves = false;
  std::array<glm::vec2, 4> bossPath{};  // x and z
  Sky sky;
  glm::vec4 fog;
  float fogDistance = 0.0f;
};

// An opaque colour of the table.
constexpr glm::vec4 ThemeColour(float r, float g, float b) { return {r, g, b, 1.0f}; }

class ArenaThemes {
 public:
  // By id, 1 up; the last one is the tutorial's.
  static constexpr auto kRows = std::to_array<ArenaThemeRow>({
      {1,
       SoundMain,
       SobeitMain,
       BossMiss2,
       true,
       {glm::vec2{8.8f, 4.24f}, {0.72f, 9.65f}, {-8.06f, 5.51f}, {-8.79f, -4.25f}},
       {ThemeColour(0.0f, 0.3491f, 0.4905f), ThemeColour(0.9716f, 0.5815f, 0.5637f),
        ThemeColour(1.0f, 0.5675f, 0.4666f)},
       ThemeColour(0.9905f, 0.7148f, 0.8062f),
       36.0f},
      {2,
       SobeitMain,
       MagmaMain,
       BossMiss1,
       false,
       {},
       {ThemeColour(0.1585f, 0.0516f, 0.2547f), ThemeColour(1.0f, 0.7339f, 0.6084f),
        ThemeColour(0.1953f, 0.3188f, 0.5377f)},
       ThemeColour(0.8666f, 0.7411f, 0.8448f),
       35.0f},
      {3,
       MagmaMain,
       SwampMain,
       BossMiss3,
       true,
       {glm::vec2{8.98f, 3.92f}, {1.09f, 9.74f}, {-7.89f, 5.82f}, {-8.96f, -3.96f}},
       {ThemeColour(0.0f, 0.5094f, 0.5094f), ThemeColour(0.9528f, 0.6876f, 0.7196f),
        ThemeColour(0.1953f, 0.3188f, 0.5377f)},
       ThemeColour(0.7554f, 0.486f, 0.8113f),
       45.0f},
      {4,
       SwampMain,
       SnowMain,
       BossMiss4,
       false,
       {},
       {ThemeColour(0.2747f, 0.5232f, 0.9245f), ThemeColour(0.7783f, 0.9522f, 1.0f), ThemeColour(0.0f, 0.9375f, 1.0f)},
       ThemeColour(0.759f, 0.7411f, 0.8666f),
       50.0f},
      {5,
       SnowMain,
       SoundMain,
       BossMiss5,
       false,
       {},
       {ThemeColour(0.0f, 0.3529f, 0.4745f), ThemeColour(1.0f, 0.7764f, 0.9215f), ThemeColour(1.0f, 0.4666f, 0.6549f)},
       ThemeColour(0.8679f, 0.741f, 0.8306f),
       52.0f},
      {6,
       std::nullopt,
       SoundMain,
       BossMiss6,
       false,
       {},
       {glm::vec4{0.105f, 0.2207f, 0.3773f, 1.0f}, glm::vec4{0.5094f, 0.3916f, 0.4309f, 1.0f},
        glm::vec4{1.0f, 0.4666f, 0.6549f, 1.0f}},
       glm::vec4{0.7225f, 0.6f, 0.745f, 1.0f},
       36.0f},
  });
  static constexpr int kTutorialTheme = int(kRows.size());
  static constexpr int kLevelThemes = kTutorialTheme - 1;

  // The row of that theme id, or null for an id with none.
  static const ArenaThemeRow* Of(int id);
};
