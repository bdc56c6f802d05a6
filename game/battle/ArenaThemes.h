#pragma once
#include <array>
#include <optional>
#include <vector>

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

class ArenaThemes {
 public:
  static constexpr int kLevelThemes = 5;
  static constexpr int kTutorialTheme = 6;

  static const std::vector<ArenaThemeRow>& Rows();
  // The row of that theme id, or null for an id with none.
  static const ArenaThemeRow* Of(int id);
};
