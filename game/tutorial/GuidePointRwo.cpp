/*
 * Shows the shooting pointer in one go, without a coroutine, and ends it on the next throw.
 * ShowGuide therefore subscribes to throws and sets showing_ itself; OnClickListener, Update and
 * StandAside all end in Restore, which unsubscribes and switches the target off.
 */
#include "game/tutorial/GuidePointRwo.h"

#include "game/battle/TargetManager.h"
#include "game/core/DynamicData.h"
#include "game/tutorial/GuideRecord.h"

namespace {

constexpr glm::vec2 kFingerAt{300.0f, -420.0f};  // the hand rises to just under the tip, never over it
constexpr glm::vec2 kTipAt{205.0f, -195.0f};
constexpr const char* kReportName = "点击射击";

int CurrentBatch() {
  TargetManager* level = TargetManager::Instance();
  return level ? level->curBatch : -1;
}

}  // namespace

// Shown at once, every time the cue comes.
void GuidePointRwo::ShowGuide() {
  const DynamicData& run = DynamicData::Instance();
  if (run.isGuideLunch || !target) return;
  if (run.isGuideSkilling && !GuideRecord::IsDone(GuideId::Skill)) return;
  ListenForThrows(true);
  showing_ = true;
  Darken(0.0f, 0.0f);
  target->SetActive(true);
  LiftTarget();
  zIndex = lifted_.siblingIndex();
  PointFinger(target.get(), kFingerAt);
  ShowTip(kTipAt);
  Wait();
}

void GuidePointRwo::OnClickListener() {
  const bool done = GuideRecord::IsDone(id);
  // The result 0 means nothing to send; without a level the batch is -1, which gives 0 once the
  // step is done.
  const int report = GuideRecord::PointerTwoReport(done, CurrentBatch());
  if (!done) {
    GuideRecord::Complete(id, report, kReportName);
  } else if (report != 0) {
    GuideRecord::Report(report, kReportName);
  }
  Restore();
}

void GuidePointRwo::Update() {
  if (showing_ && DynamicData::Instance().isAirportManager) Restore();
}

void GuidePointRwo::StandAside() {
  if (isShowing()) Restore();
}

void GuidePointRwo::Restore() {
  BaseGuide::Restore();
  // Still subscribed, a later throw would run OnClickListener with no step on screen.
  ListenForThrows(false);
  if (target) target->SetActive(false);
}
