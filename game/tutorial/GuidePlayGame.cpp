/*
 * Lifts the target one frame into the short fade instead of waiting it out, and completes the step
 * from pointer entries on the target.
 */
#include "game/tutorial/GuidePlayGame.h"

namespace {

constexpr float kFadeSeconds = 0.1f;
constexpr glm::vec2 kFingerAt{-70.0f, 75.0f};  // the hand rises to the upper left, clear of the label

}  // namespace

void GuidePlayGame::ShowGuide() { StartShowing(Show()); }

engine::Routine GuidePlayGame::Show() {
  Darken(kDim, kFadeSeconds);
  co_await engine::NextFrame{};
  LiftTarget();
  PointFinger(target.get(), kFingerAt);
  if (tip) tip->SetActive(true);
  Hook();
  Wait();
}

void GuidePlayGame::Hook() {
  // Restore leaves these entries in place, so without the flag each showing would add another
  // pair.
  if (hooked_) return;
  hooked_ = HookEntry(target.get(), Entry::PointerDown) != 0;
  HookEntry(target.get(), Entry::PointerClick);
}

void GuidePlayGame::OnClickListener() { Complete(6, "飞刀通关"); }
