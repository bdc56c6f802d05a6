/*
 * Stage 0 stands at -z; index 1 turns 60 degrees towards +x, and the opposite yaw keeps +z facing
 * the centre.
 */
#include "content/builders/battle/ArenaLayout.h"

#include <cmath>

#include <glm/glm.hpp>

glm::vec3 ArenaLayout::StagePosition(int index) {
  const float a = glm::radians(kStageTurn * float(index));
  return {kRingRadius * std::sin(a), kStageHeight, -kRingRadius * std::cos(a)};
}

glm::vec3 ArenaLayout::StageEuler(int index) { return {0.0f, -kStageTurn * float(index), 0.0f}; }
