/*
 * Supplies the fixed palette and target kind for a theme id. Of builds a new value on each call
 * and keeps no state. The scenery code later branches on the id inside that value, so the colours
 * and the choice of props stay in step.
 */
#include "content/builders/battle/ArenaTheme.h"

#include "content/builders/battle/TargetArt.h"

namespace {

// Palette colours are opaque; Shade later changes their brightness and keeps this alpha.
constexpr glm::vec4 C(float r, float g, float b) { return {r, g, b, 1.0f}; }

}  // namespace

ArenaTheme ArenaTheme::Of(int id) {
  switch (id) {
    case 1:
      // The values follow the order of the struct's fields: ground, groundEdge, rock, foliage,
      // accent, flag, stand, standTop. The eight share one type, so a swapped pair still compiles.
      return {1,
              TargetArt::WoodRound,
              C(0.56f, 0.86f, 0.62f),
              C(0.98f, 0.86f, 0.72f),
              C(0.72f, 0.66f, 0.86f),
              C(0.36f, 0.74f, 0.5f),
              C(1.0f, 0.62f, 0.78f),
              C(1.0f, 0.4f, 0.6f),
              C(0.62f, 0.45f, 0.7f),
              C(1.0f, 0.86f, 0.5f)};
    case 2:
      return {2,
              TargetArt::Barrel,
              C(0.36f, 0.27f, 0.33f),
              C(0.52f, 0.36f, 0.36f),
              C(0.25f, 0.2f, 0.26f),
              C(0.45f, 0.3f, 0.3f),
              C(1.0f, 0.5f, 0.12f),
              C(1.0f, 0.55f, 0.1f),
              C(0.3f, 0.28f, 0.34f),
              C(1.0f, 0.62f, 0.2f)};
    case 3:
      return {3,
              TargetArt::Pumpkin,
              C(0.36f, 0.5f, 0.32f),
              C(0.45f, 0.38f, 0.3f),
              C(0.42f, 0.4f, 0.5f),
              C(0.25f, 0.42f, 0.3f),
              C(0.72f, 0.95f, 0.45f),
              C(0.6f, 0.9f, 0.3f),
              C(0.4f, 0.32f, 0.28f),
              C(0.7f, 0.9f, 0.4f)};
    case 4:
      return {4,
              TargetArt::Crystal,
              C(0.92f, 0.96f, 1.0f),
              C(0.78f, 0.86f, 0.98f),
              C(0.62f, 0.7f, 0.86f),
              C(0.25f, 0.55f, 0.55f),
              C(0.55f, 0.9f, 1.0f),
              C(0.3f, 0.6f, 1.0f),
              C(0.55f, 0.66f, 0.85f),
              C(0.85f, 0.95f, 1.0f)};
    case 6:
      return {6,
              TargetArt::Bullseye,
              C(0.42f, 0.62f, 0.55f),
              C(0.86f, 0.72f, 0.7f),
              C(0.5f, 0.46f, 0.62f),
              C(0.26f, 0.5f, 0.44f),
              C(1.0f, 0.85f, 0.45f),
              C(1.0f, 0.45f, 0.45f),
              C(0.5f, 0.4f, 0.55f),
              C(1.0f, 0.85f, 0.5f)};
    // An unknown id comes back as 5, not as the number asked for. Asking for 9 thus gives the
    // default look and the same cached scenery mesh as 5.
    default:
      return {5,
              TargetArt::Melon,
              C(0.6f, 0.86f, 0.4f),
              C(1.0f, 0.9f, 0.62f),
              C(0.86f, 0.78f, 0.62f),
              C(0.3f, 0.7f, 0.35f),
              C(1.0f, 0.9f, 0.35f),
              C(1.0f, 0.8f, 0.2f),
              C(0.5f, 0.62f, 0.9f),
              C(1.0f, 0.92f, 0.5f)};
  }
}
