#pragma once
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "game/core/EventKey.h"
#include "game/core/GuideId.h"
#include "game/tutorial/LiftedControl.h"

// Base of the tutorial steps on the main screen. A step, when shown, darkens the screen with its full-screen
// background, lifts one control above the darkening so that it alone can be pressed, points at it with the
// finger marker, waits for the player to do that one thing, then records itself (once) and puts everything
// back. A step that stops being active while it shows (its screen hidden) puts everything back unrecorded, so
// no control is ever left lifted.
class BaseGuide : public engine::Component {
 public:
  using Entry = engine::EventTrigger::Type;

  GuideId id = GuideId::None;
  // The step that must be done before this one shows by itself; None: none.
  GuideId lastId = GuideId::None;
  engine::Ref<engine::Image> backGround;
  // The control the step lifts and the finger marker (its component GuideFinger).
  engine::Ref<engine::GameObject> target;
  engine::Ref<engine::GameObject> GuideFinger;
  // Where the target was when the step showed (filled at run time).
  engine::Ref<engine::GameObject> lastTargetRoot;
  // A tip shown with the finger (some steps); hidden again when the step ends.
  engine::Ref<engine::GameObject> tip;

  // Steps listen to their bus event (showEvent) while they are active.
  void OnEnable() override;
  void OnDisable() override;
  // Hides the darkening.
  virtual void Disable();
  virtual void OnClickListener() {}
  // Shows the step when the step named is the one it follows.
  virtual void OnTriggerGuide(GuideId guideId);
  virtual void ShowGuide() {}

  bool isShowing() const { return showing_; }

 protected:
  static constexpr float kDim = 0.47f;
  static constexpr float kFade = 0.5f;

  explicit BaseGuide(EventKey showEvent = EventKey::EventNone) : showEvent_(showEvent) {}

  // Shows the darkening from clear black to alpha over seconds (at once when seconds is 0).
  void Darken(float alpha, float seconds);
  // Lifts the target above the darkening and remembers its place in lastTargetRoot.
  void LiftTarget();
  void Lift(engine::GameObject* control, LiftedControl& place);
  // The finger under parent at offset from it, shown and playing.
  void PointFinger(engine::GameObject* parent, glm::vec2 offset);
  void ShowTip(glm::vec2 offset);
  // Records the step (the first time only, with its report) and puts everything back.
  void Complete(int reportNumber, const std::string& reportName);
  // Hides finger and tip, the finger back under the darkening, the lifted controls back, the darkening off.
  virtual void Restore();
  void StartShowing(engine::Routine routine);
  // The usual showing: one frame, the darkening faded in (and waited for), the target lifted, the finger at
  // fingerAt, then Hook.
  engine::Routine ShowLifted(float alpha, float seconds, glm::vec2 fingerAt);
  // What completes the step; by default a click on the target's button (taken off again by Restore).
  virtual void Hook();
  // The step is ready: from now on the darkening takes every press the lifted controls do not.
  void Wait();
  // Listeners that reach this step through a weak handle, so a step that is gone is never called.
  void HookClick(engine::GameObject* control);
  int HookEntry(engine::GameObject* control, Entry type);
  static void Unhook(engine::GameObject* control, int& entryId);
  // OnClickListener on every throw while listening, whatever raised it (a lit touch area, a press of the
  // battle area, Space).
  void ListenForThrows(bool listen);

  LiftedControl lifted_;
  engine::RoutineHandle showRoutine_;
  bool showing_ = false;

 private:
  void UnhookClick();

  EventKey showEvent_;
  engine::Ref<engine::GameObject> clickControl_;
  int clickListener_ = 0;
};
