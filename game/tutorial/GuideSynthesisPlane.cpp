#include "game/tutorial/GuideSynthesisPlane.h"

#include "game/core/AppData.h"
#include "game/tutorial/GuideRecord.h"

namespace {

constexpr glm::vec2 kFingerAt{-140.0f, -50.0f};

}  // namespace

void GuideSynthesisPlane::ShowGuide() { StartShowing(Show()); }

engine::Routine GuideSynthesisPlane::Show() {
  co_await engine::NextFrame{};
  Darken(kDim, kFade);
  co_await engine::WaitForSecondsRealtime{kFade};
  LiftTarget();
  Lift(target2.get(), lifted2_);
  PointFinger(target2.get(), kFingerAt);
  Wait();
}

void GuideSynthesisPlane::Update() {
  if (AppData::Instance().curMaxKnifeLevel > 1 && isEnd && !GuideRecord::IsDone(id)) {
    Complete(8, "合成飞刀");
    isEnd = false;
  }
  // Recorded while it showed (a restored record): nothing is left to wait for.
  if (isShowing() && GuideRecord::IsDone(id)) Restore();
}

// Each control goes back to its own place (the two need not share a parent).
void GuideSynthesisPlane::Restore() {
  BaseGuide::Restore();
  lifted2_.PutBack();
}
