/*
 * Tells whether a theme's boss stage moves, and maps a level's batch count to a fixed point on the
 * ring.
 */
#include "game/bosses/BossStageMove.h"
#include "game/battle/ArenaThemes.h"

namespace {

// 8.435 and 4.87 are 9.74 times the sine and cosine of 60 degrees, so each place lies 9.74 from
// the centre.
constexpr float kRingX = 8.435f;
constexpr float kRingZ = 4.87f;
constexpr float kRingFar = 9.74f;
constexpr float kStageY = -0.64f;

}  // namespace

bool BossStageMove::Moves(int themeId) {
  const ArenaThemeRow* theme = ArenaThemes::Of(themeId);
  return theme && theme->bossStageMoves;
}

std::optional<glm::vec3> BossStageMove::RingPlace(int sumBatch) {
  switch (sumBatch) {
    case 3: return glm::vec3(kRingX, kStageY, kRingZ);
    case 4: return glm::vec3(0.0f, kStageY, kRingFar);
    case 5: return glm::vec3(-kRingX, kStageY, kRingZ);
    case 6: return glm::vec3(-kRingX, kStageY, -kRingZ);
    default: return std::nullopt;
  }
}
