#pragma once
#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

// The desktop host's rewarded video in a window: a modal panel over the whole game that plays for kSeconds
// of real time with a count-down and a skip control. Watching it to the end is a success; skipping it is
// a failure. The panel is an interface canvas above every canvas of the game, so the interface pass draws
// it last.
class HostStandInOverlay {
 public:
  static constexpr float kSeconds = 5.0f;
  static constexpr int kSortingOrder = 30000;
  static constexpr const char* kViewName = "HostAdvert";

  HostStandInOverlay() = default;
  ~HostStandInOverlay();
  HostStandInOverlay(const HostStandInOverlay&) = delete;
  HostStandInOverlay& operator=(const HostStandInOverlay&) = delete;

  void Show();
  bool isShowing() const { return showing_; }
  // Whole seconds left, as the count-down shows them.
  int secondsLeft() const;
  // The panel's objects while it shows, else null.
  GameObject* view() const { return view_.get(); }

  // A press at this point of the game view (pixels, origin bottom left); true when it hit the skip control.
  bool Press(glm::vec2 screenPosition);
  // Advances the advert by real seconds; gives the result once it has ended.
  std::optional<bool> Tick(float realSeconds);
  // Ends the advert at once with no result.
  void Close();

  // The skip control as fractions of the game view: x, y, width, height from the bottom left.
  static glm::vec4 SkipArea();

 private:
  void BuildView();
  void CloseView();
  void RefreshView();

  bool showing_ = false;
  bool skipped_ = false;
  float remaining_ = 0.0f;
  Ref<GameObject> view_;
  Ref<Text> countDown_;
  Ref<Image> progress_;
};

}  // namespace engine
