#pragma once
#include <glm/vec4.hpp>

// The palette and the target kind of each arena theme (1 Sobeit, 2 Magma, 3 Swamp, 4 Snow, 5 the default
// look, 6 the tutorial's dusk meadow), drawn by the arena's builder; the rest of a theme is its row in ArenaThemes.
struct ArenaTheme {
  int id = 1;
  int targetKind = 1;
  glm::vec4 ground;
  glm::vec4 groundEdge;  // the ring path and the ground's rim
  glm::vec4 rock;
  glm::vec4 foliage;
  glm::vec4 accent;  // blossoms, glowing lava, crystals, rings
  glm::vec4 flag;
  glm::vec4 stand;
  glm::vec4 standTop;

  static ArenaTheme Of(int id);
};
