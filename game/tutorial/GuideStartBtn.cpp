#include "game/tutorial/GuideStartBtn.h"

#include "engine/core/Log.h"
#include "game/tutorial/GuideRecord.h"

namespace {

constexpr float kDarkness = 0.6f;
constexpr glm::vec2 kFingerAt{-70.0f, 75.0f};  // the hand rises to the upper left, clear of the label

}  // namespace

void GuideStartBtn::OnEnable() {
  BaseGuide::OnEnable();
  const bool due = lastId == GuideId::None || GuideRecord::IsDone(lastId);
  if (!due || GuideRecord::IsDone(id)) return;
  engine::Log::Info("教学");
  ShowGuide();
}

void GuideStartBtn::ShowGuide() { StartShowing(ShowLifted(kDarkness, kFade, kFingerAt)); }

void GuideStartBtn::OnClickListener() { Complete(1, "开始游戏"); }
