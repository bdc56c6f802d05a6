#pragma once
#include "engine/core/Routine.h"
#include "game/assets/UnitPool.h"

// A meteorite of the scenery pool: each time it is handed out it picks a speed and a slant, flies down and
// away along its own axes, and parks itself in its pool after its flight time.
class MeteoriteMove : public UnitPool {
 public:
  static constexpr float kFlightSeconds = 5.0f;

  int id = 0;
  float speed = 10.0f;
  float angle = 0.5f;

  void OnStore() override;
  void Update() override;

 private:
  engine::Routine IPark();
};
