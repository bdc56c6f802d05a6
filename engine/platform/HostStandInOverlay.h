#pragma once
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

// The desktop host's rewarded video in a window: a modal panel that plays for kSeconds of real time with a
// count-down and a skip control. Watching it to the end is a success; skipping it is a failure.
class HostStandInOverlay {
 public:
  static constexpr float kSeconds = 5.0f;

  void Show();
  bool isShowing() const { return showing_; }
  // Whole seconds left, as the count-down shows them.
  int secondsLeft() const;

  // A press at this point of the game view (pixels, origin bottom left); true when it hit the skip control.
  bool Press(glm::vec2 screenPosition);
  // Advances the advert by real seconds; gives the result once it has ended.
  std::optional<bool> Tick(float realSeconds);

  // The skip control as fractions of the game view: x, y, width, height from the bottom left.
  static glm::vec4 SkipArea();

 private:
  bool showing_ = false;
  bool skipped_ = false;
  float remaining_ = 0.0f;
};

}  // namespace engine
