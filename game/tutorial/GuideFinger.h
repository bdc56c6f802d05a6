#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiBurst.h"

// The tutorial's finger marker: a hand that taps towards the point it marks, in real time (it keeps moving
// while the game's time is frozen), and a sparkle burst each time it is played.
class GuideFinger : public engine::Component {
 public:
  engine::Ref<engine::UiBurst> particle;
  // The moving hand, a child of the marker (its place is the point marked).
  engine::Ref<engine::Transform> hand;

  void Play();
  void OnEnable() override;
  void OnDisable() override;

 private:
  static constexpr float kTapReach = 22.0f;
  static constexpr float kTapSeconds = 0.45f;
};
