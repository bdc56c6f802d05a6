#pragma once
#include <glm/glm.hpp>

#include "game/battle/LevelShape.h"

// When and where the disco boss teleports: first 3 s after it starts, then every 3.5 s (real time), to a
// place drawn on an arc above its stand's centre as the targets are placed, never within 1.5 of where it is.
class DiscoTeleport {
 public:
  static constexpr float kFirstSeconds = 3.0f;
  static constexpr float kPeriod = 3.5f;
  static constexpr float kMinJump = 1.5f;
  static constexpr float kLift = 1.5f;

  // The arc of the draw (the boss template's values), as the targets' arcs.
  using Arc = LevelShape::Arc;

  float timer = kFirstSeconds;

  // Counts down by dt; true once per period, when a teleport is due.
  bool Tick(float dt);
  // One place on the arc (three draws of the game's random numbers), lifted by kLift.
  static glm::vec3 Draw(const Arc& arc);
  // Draws until a place lies more than kMinJump from `from`.
  static glm::vec3 NextPlace(const Arc& arc, const glm::vec3& from);
  // The head looks a little towards the side the boss stands on.
  static float HeadYaw(float localX) { return localX > 0.0f ? kHeadTurn : -kHeadTurn; }

 private:
  static constexpr float kHeadTurn = 15.0f;
  // More draws than this means the arc cannot leave `from` at all; the last draw is taken then.
  static constexpr int kMaxDraws = 256;
};
