#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiBurst.h"

// The tutorial's finger marker: a hand that taps towards the point it marks, in real time (it keeps moving
// while the game's time is frozen), and a sparkle burst each time it is played. The hand comes from the
// side of the screen's centre, so it never leaves the screen at a control near an edge; its hint (if any)
// sits beside the hand.
class GuideFinger : public engine::Component {
 public:
  engine::Ref<engine::UiBurst> particle;
  // The moving hand, a child of the marker (its place is the point marked), drawn pointing up and left.
  engine::Ref<engine::Transform> hand;
  engine::Ref<engine::Transform> hint;
  glm::vec2 hintOffset{0.0f};  // with the hand pointing up and left

  void Play();
  void OnDisable() override;

 private:
  static constexpr float kTapReach = 22.0f;
  static constexpr float kTapSeconds = 0.45f;

  // +1 or -1 on each axis: -1 mirrors the hand on that axis.
  glm::vec2 Side() const;
  void PlaceHint(glm::vec2 side);
  void Tap(glm::vec2 side);
};
