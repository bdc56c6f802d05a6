/*
 * Lifts the target under a darkening that stays clear, since its alpha is 0, and hangs the finger
 * on guideArea instead of on the target.
 */
#include "game/tutorial/GuidePointOne.h"

#include "engine/core/Log.h"

namespace {

constexpr glm::vec2 kFingerAt{-264.1f, -44.0f};
constexpr int kReport = 2;
constexpr const char* kReportName = "点击弹起";

}  // namespace

void GuidePointOne::ShowGuide() { StartShowing(Show()); }

engine::Routine GuidePointOne::Show() {
  co_await engine::NextFrame{};
  Darken(0.0f, 0.0f);
  LiftTarget();
  // Read only after LiftTarget, because lifting is what stores the target's former sibling
  // position.
  zIndex = lifted_.siblingIndex();
  PointFinger(guideArea.get(), kFingerAt);
  if (tip) tip->SetActive(true);
  Hook();
  Wait();
}

// The move entry stays on the target once hooked.
void GuidePointOne::Hook() {
  if (!moveEntry_) moveEntry_ = HookEntry(target.get(), Entry::Move);
}

void GuidePointOne::OnClickListener() {
  engine::Log::Info(std::to_string(kReport) + "..." + kReportName);
  Complete(kReport, kReportName);
}
