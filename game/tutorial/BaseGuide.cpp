/*
 * Runs the common life of a tutorial step. OnEnable subscribes ShowGuide to the step's event; a
 * showing, usually the ShowLifted coroutine, darkens the screen, lifts the target, points the
 * finger, hooks the input and then blocks other presses. The hooked input calls OnClickListener,
 * where a step can call Complete, which records it and then calls Restore. Restore may come at any
 * point of a showing, so it undoes whatever has been set up so far; showing_ tells OnDisable
 * whether it is needed.
 */
#include "game/tutorial/BaseGuide.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventManager.h"
#include "game/tutorial/GuideFinger.h"
#include "game/tutorial/GuideRecord.h"

namespace {

void SetAnchored(engine::GameObject* object, glm::vec2 offset) {
  if (auto* rect = dynamic_cast<engine::RectTransform*>(object->transform())) rect->SetAnchoredPosition(offset);
}

}  // namespace

void BaseGuide::OnEnable() {
  if (showEvent_ == EventKey::EventNone) return;
  if (EventManager* bus = EventManager::Instance())
    bus->AddEvent(showEvent_, EventManager::CallBack::Of<BaseGuide>(this, &BaseGuide::ShowGuide));
}

void BaseGuide::OnDisable() {
  if (showEvent_ != EventKey::EventNone)
    if (EventManager* bus = EventManager::Instance())
      bus->DelEvent(showEvent_, EventManager::CallBack::Of<BaseGuide>(this, &BaseGuide::ShowGuide));
  if (showing_) Restore();
}

void BaseGuide::Disable() {
  if (backGround) backGround->gameObject()->SetActive(false);
}

void BaseGuide::OnTriggerGuide(GuideId guideId) {
  if (guideId == lastId) ShowGuide();
}

void BaseGuide::Darken(float alpha, float seconds) {
  if (!backGround) return;
  // A fade still running from an earlier showing would keep overwriting the colour set below.
  engine::Tween::Kill(backGround.get());
  backGround->gameObject()->SetActive(true);
  // Presses go through while it fades in: the darkening takes them only once the step is waiting.
  backGround->raycastTarget = false;
  // With seconds at 0 the final alpha is set here and no tween starts; 0.47 over 0.5 seconds
  // starts from alpha 0 instead.
  backGround->color = {0.0f, 0.0f, 0.0f, seconds > 0.0f ? 0.0f : alpha};
  if (seconds > 0.0f) engine::Tween::Fade(backGround.get(), alpha, seconds).SetUpdate(true);
}

void BaseGuide::LiftTarget() {
  Lift(target.get(), lifted_);
  lastTargetRoot = lifted_.root();
}

void BaseGuide::Lift(engine::GameObject* control, LiftedControl& place) {
  if (control && backGround) place.Lift(control, backGround->gameObject());
}

void BaseGuide::PointFinger(engine::GameObject* parent, glm::vec2 offset) {
  if (!GuideFinger || !parent) return;
  GuideFinger->SetParent(parent, false);
  SetAnchored(GuideFinger.get(), offset);
  GuideFinger->SetAsLastSibling();
  GuideFinger->SetActive(true);
  // The member GuideFinger hides the class of the same name, so the class keyword is needed to
  // name the type.
  if (auto* finger = GuideFinger->GetComponent<class GuideFinger>()) finger->Play();
}

void BaseGuide::ShowTip(glm::vec2 offset) {
  if (!tip) return;
  SetAnchored(tip.get(), offset);
  tip->SetActive(true);
}

void BaseGuide::Complete(int reportNumber, const std::string& reportName) {
  GuideRecord::Complete(id, reportNumber, reportName);
  Restore();
}

void BaseGuide::Restore() {
  // Stopped first, or a showing still in its fade would go on to lift the target after everything
  // was put back.
  StopCoroutine(showRoutine_);
  showing_ = false;
  if (tip) tip->SetActive(false);
  if (GuideFinger) {
    GuideFinger->SetActive(false);
    // The finger may be a child of the lifted target, so it moves out before PutBack returns the
    // target to its place.
    if (backGround) GuideFinger->SetParent(backGround->gameObject(), false);
  }
  lifted_.PutBack();
  UnhookClick();
  Disable();
}

void BaseGuide::StartShowing(engine::Routine routine) {
  StopCoroutine(showRoutine_);
  // Set here and not at the end of the routine, so a step disabled during the fade is restored
  // too.
  showing_ = true;
  showRoutine_ = StartCoroutine(std::move(routine));
}

engine::Routine BaseGuide::ShowLifted(float alpha, float seconds, glm::vec2 fingerAt) {
  co_await engine::NextFrame{};
  Darken(alpha, seconds);
  if (seconds > 0.0f) co_await engine::WaitForSecondsRealtime{seconds};
  LiftTarget();
  PointFinger(target.get(), fingerAt);
  Hook();
  Wait();
}

void BaseGuide::Hook() { HookClick(target.get()); }

void BaseGuide::Wait() {
  if (backGround) backGround->raycastTarget = true;
}

void BaseGuide::HookClick(engine::GameObject* control) {
  // Drops the earlier listener first, so hooking again does not leave two listeners for one click.
  UnhookClick();
  auto* button = control ? control->GetComponent<engine::Button>() : nullptr;
  if (!button) return;
  engine::Ref<BaseGuide> self(this);
  clickControl_ = control;
  clickListener_ = button->onClick.AddListener([self](engine::Button*) {
    if (self) self->OnClickListener();
  });
}

void BaseGuide::UnhookClick() {
  if (clickControl_ && clickListener_)
    if (auto* button = clickControl_->GetComponent<engine::Button>()) button->onClick.RemoveListener(clickListener_);
  clickControl_ = nullptr;
  clickListener_ = 0;
}

void BaseGuide::ListenForThrows(bool listen) {
  EventManager* bus = EventManager::Instance();
  if (!bus) return;
  const auto thrown = EventManager::CallBack::Of<BaseGuide>(this, &BaseGuide::OnClickListener);
  // Removed even when about to listen, so repeated calls with true do not pile up subscriptions.
  bus->DelEvent(EventKey::EventLaunchKnife, thrown);
  if (listen) bus->AddEvent(EventKey::EventLaunchKnife, thrown);
}

int BaseGuide::HookEntry(engine::GameObject* control, Entry type) {
  // 0 means nothing was hooked; Unhook reads it the same way.
  if (!control) return 0;
  auto* trigger = control->GetComponent<engine::EventTrigger>();
  if (!trigger) trigger = control->AddComponent<engine::EventTrigger>();
  engine::Ref<BaseGuide> self(this);
  return trigger->Add(type, [self] {
    if (self) self->OnClickListener();
  });
}

void BaseGuide::Unhook(engine::GameObject* control, int& entryId) {
  if (control && entryId)
    if (auto* trigger = control->GetComponent<engine::EventTrigger>()) trigger->Remove(entryId);
  entryId = 0;
}
