#include "game/tutorial/GuideSkill.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/BattleView.h"
#include "game/core/DynamicData.h"
#include "game/tutorial/GuidePointRwo.h"

namespace {

constexpr float kDarkness = 0.6f;
constexpr glm::vec2 kFingerAt{0.0f, -407.0f};

}  // namespace

void GuideSkill::ShowGuide() {
  DynamicData& run = DynamicData::Instance();
  if (run.isGuideSkilling) {
    engine::Log::Error("返回");
    return;
  }
  run.isGuideSkilling = true;
  StartShowing(Show());
}

// The finger stays under the darkening, only moved to its place over the button. The gauge is filled as the
// tip says ("Skill charged"), and the tap-to-shoot tip makes way for this one.
engine::Routine GuideSkill::Show() {
  co_await engine::NextFrame{};
  DynamicData& run = DynamicData::Instance();
  run.skillRate = std::max(run.skillRate, 1.0f);
  if (BattleView* view = BattleView::Instance()) view->Refresh();
  if (engine::GameObject* steps = gameObject()->parent())
    if (auto* shoot = steps->GetComponentInChildren<GuidePointRwo>(true)) shoot->StandAside();
  Darken(kDarkness, 0.0f);
  if (backGround) PointFinger(backGround->gameObject(), kFingerAt);
  DynamicData::Instance().skillRate = 1.0f;
  ListenForThrows(true);
  Wait();
  if (!skillBtn) co_return;
  skillBtn->SetActive(true);
  if (hooked_) co_return;
  hooked_ = HookEntry(skillBtn.get(), Entry::PointerDown) != 0;
  HookEntry(skillBtn.get(), Entry::PointerClick);
}

void GuideSkill::OnClickListener() { Complete(5, "释放大招"); }

void GuideSkill::Restore() {
  ListenForThrows(false);
  if (skillBtn) skillBtn->SetActive(false);
  BaseGuide::Restore();
}
