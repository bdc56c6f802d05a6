#pragma once
#include <glm/vec3.hpp>

// Where things stand in an arena, in the arena's own space: the ring of six stages around its centre, each
// turned to face the centre (the camera stands outside the ring and looks in), and inside each stage the
// knife stand's pivot, which is also the centre of the arc its targets are placed on.
class ArenaLayout {
 public:
  static constexpr int kStages = 6;
  static constexpr float kRingRadius = 9.74f;
  static constexpr float kStageHeight = -0.64f;  // the ground of every stage
  static constexpr float kStageTurn = 60.0f;
  // vector3s: the batch container and the stand, deep enough into the stage that the early levels' wide
  // targets (each filling its slice of the swing) and the bosses at their widest stay inside the portrait
  // view, under the top of the interface and clear of the sides.
  static constexpr glm::vec3 kPivot{0.0f, 0.5f, 0.6f};
  static constexpr float kGroundRadius = 22.0f;

  static glm::vec3 StagePosition(int index);
  // The stage's turn about y, so its +z looks at the arena centre.
  static glm::vec3 StageEuler(int index);
};
