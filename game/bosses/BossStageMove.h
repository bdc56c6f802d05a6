#pragma once
#include <optional>

#include <glm/glm.hpp>

// The arenas of the themes that say so (ArenaThemes; 1 and 3) shift their boss stage along the ring while the level is
// played; the clearance brings it back to the regular ring place of the last stage for the level's batch count.
class BossStageMove {
 public:
  static bool Moves(int themeId);
  // The ring place for sumBatch batches (3 to 6); none for any other count (the stage stays where it is).
  static std::optional<glm::vec3> RingPlace(int sumBatch);
};
