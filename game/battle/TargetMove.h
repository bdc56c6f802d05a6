#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// The knock-back of a target that takes a knife: a short slide along its own -x that slows to a stop.
class TargetMove : public engine::Component {
 public:
  engine::RoutineHandle moveCor;

  // Restarts the knock-back; the direction does not change it.
  void Move(int dir);

 private:
  static constexpr float kSeconds = 0.5f;
  static constexpr float kStep = 0.03f;
  engine::Routine IMove();
};
