/*
 * Runs the timed show for a newly made knife level. OnShow puts every piece back to its starting
 * place and starts IShowNewPlane, which flies the two old knives together, reveals the new one and
 * then slides in its details. The steps lean on each other's timing: ShowNewKnife records the new
 * battle knife shortly before the end of the flight switches on KnifeSkillShow, which reads that
 * record. OnHide runs the level check and stops the preview, which otherwise would go on opening
 * fans.
 */
#include "game/workshop/MergeDlg.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/assets/SoundManager.h"
#include "game/config/ConfigManager.h"
#include "game/config/LocalizationManager.h"
#include "game/core/AppData.h"
#include "game/core/Economy.h"
#include "game/core/PlayerLevel.h"
#include "game/core/Utils.h"
#include "game/ui/UIMgr.h"
#include "game/workshop/AirportMainView.h"
#include "game/workshop/KnifeSkillShow.h"
#include "game/workshop/WorkshopView.h"

namespace {

using engine::Tween;

// Where the pieces start: the two knives apart, the two bars off to the right of the panel.
constexpr glm::vec3 kLeftKnife{-260.0f, 0.0f, 0.0f};
constexpr glm::vec3 kRightKnife{260.0f, 0.0f, 0.0f};
constexpr glm::vec3 kSpeedBarStart{800.0f, -373.0f, 0.0f};
constexpr glm::vec3 kProfitBarStart{800.0f, -443.0f, 0.0f};
constexpr glm::vec4 kCloseTextGrey{0.6f, 0.6f, 0.6f, 1.0f};
constexpr glm::vec4 kCloseTextWhite{1.0f};
constexpr float kFlyTogether = 0.2f;
constexpr float kSpeedBarSlide = 0.15f;
constexpr float kProfitBarSlide = 0.25f;
constexpr float kCloseTextFade = 1.0f;
// The bars are full at these knife levels.
constexpr float kFullSpeedLevel = 50.0f;
constexpr float kFullProfitLevel = 30.0f;
// The skill point of an even level leans a little, so the fans of neighbouring levels do not look alike.
constexpr float kEvenLevelLean = 6.0f;

// The object is activated before its state is played, because an effect may have been left
// inactive, as ShowInfo does with particle2.
void PlayEffect(const engine::Ref<engine::Animator>& effect) {
  if (!effect) return;
  effect->gameObject()->SetActive(true);
  effect->Play(MergeDlg::kEffectState);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

engine::Transform* ParentOf(const engine::Ref<engine::Slider>& slider) {
  return slider ? slider->transform()->parent() : nullptr;
}

engine::Text* TextOf(const engine::Ref<engine::GameObject>& object) {
  return object ? object->GetComponentInChildren<engine::Text>(true) : nullptr;
}

}  // namespace

double MergeDlg::ShownIncome(int level) { return double(Economy::ShopIncomeLabel(level)); }

void MergeDlg::OnShow(const DlgArg& obj) {
  BaseDlg::OnShow(obj);
  const int* merged = std::get_if<int>(&obj);
  if (!merged) engine::Log::Error("MergeDlg: opened without the level of the merged knives");
  // Without an argument the level is taken so that the reveal, at level + 1, is the best knife
  // made: best 7 gives 6 here and shows 7.
  int level = merged ? *merged : AppData::Instance().curMaxKnifeLevel - 1;

  // Undoes the end of an earlier show, which left both knives hidden at x = 0.
  for (auto [knife, at] : {std::pair{plane1.get(), kLeftKnife}, std::pair{plane2.get(), kRightKnife}}) {
    if (!knife) continue;
    knife->transform()->localPosition = at;
    knife->gameObject()->SetActive(true);
    knife->sprite = engine::SpriteLibrary::Get(Utils::KnifeSpriteName(level));
  }
  for (const auto* hidden : {&planeMsg, &aperture, &hide, &hideBg}) SetShown(*hidden, false);
  if (plane && plane->childCount() > 1) plane->GetChild(1)->SetActive(false);

  // A show still running from an earlier opening would go on moving the pieces just reset, so it
  // is stopped first.
  StopCoroutine(show_);
  show_ = StartCoroutine(IShowNewPlane(level));

  // These resets still come before the show's first step, since the routine begins by waiting a
  // frame.
  if (engine::Transform* bar = ParentOf(speed)) bar->localPosition = kSpeedBarStart;
  if (engine::Transform* bar = ParentOf(profit)) bar->localPosition = kProfitBarStart;
  if (engine::Text* label = TextOf(hide)) label->color = kCloseTextGrey;
}

// Waits are in game time. The flight starts at about 0.5 s and lasts 0.2 s; the second burst comes
// at 0.6 s, the new knife a frame later, and the details at about 0.7 s, as the flight ends.
engine::Routine MergeDlg::IShowNewPlane(int level) {
  co_await engine::NextFrame{};
  PlayEffect(particle1);
  SoundManager::PlaySound(MergeKnife);
  co_await engine::WaitForSeconds{0.5f};

  FlyTogether();
  co_await engine::WaitForSeconds{0.1f};

  PlayEffect(particle2);
  for (const auto& effect : particle3) PlayEffect(effect);
  co_await engine::NextFrame{};

  ShowNewKnife(level + 1);
  co_await engine::WaitForSeconds{0.1f};

  ShowInfo();
}

// The two knives meet in the middle; as the second arrives the skill preview starts.
void MergeDlg::FlyTogether() {
  if (plane1) {
    // The callback holds its own reference to the picture and tests it, not the dialog, so it does
    // not depend on the dialog still existing when the flight ends.
    engine::Ref<engine::Image> knife = plane1;
    Tween::LocalMoveX(knife->transform(), 0.0f, kFlyTogether).OnComplete([knife] {
      if (knife) knife->gameObject()->SetActive(false);
    });
  }
  if (plane2) {
    engine::Ref<engine::Image> knife = plane2;
    Tween::LocalMoveX(knife->transform(), 0.0f, kFlyTogether).OnComplete([knife] {
      if (knife) knife->gameObject()->SetActive(false);
      if (KnifeSkillShow* preview = KnifeSkillShow::Instance()) preview->isShow = true;
    });
  }
}

void MergeDlg::ShowNewKnife(int level) {
  // Must be set before the flight ends: the fan then starts and picks its preview knife by
  // curKnife.
  AppData::Instance().curKnife = level;
  const ConfigManager* config = ConfigManager::Instance();
  const KnifeInfo* info = config ? config->knifeConfig.GetTankInfo(level) : nullptr;
  if (!info) engine::Log::Error("MergeDlg: no knife row for level " + std::to_string(level));
  // With no knife row the level stands in for the id and the name stays empty, so the rest of the
  // show still goes on.
  int id = info ? info->id : level;
  if (namePlane) namePlane->text = info ? LocalizationManager::KnifeName(*info) : std::string();
  if (skillTip) skillTip->text = LocalizationManager::GetRunString(kSkillTip);
  // Level 15 fills 0.3 of the speed bar and 0.5 of the profit bar. Above level 50 or 30 the value
  // passed is more than 1.
  if (speed) speed->SetValue(float(id) / kFullSpeedLevel);
  if (profit) profit->SetValue(float(id) / kFullProfitLevel);
  if (pro) pro->text = Utils::SetNumGUI(ShownIncome(level)) + LocalizationManager::GetRunString("/second");

  AirportMainView* view = AirportMainView::Instance();
  if (view && view->airPortRotate) view->airPortRotate->SelectPlane(level);
  KnifeSkillShow* preview = KnifeSkillShow::Instance();
  if (preview && preview->skillPoint)
    preview->skillPoint->localRotation = engine::Transform::Euler({0.0f, 0.0f, level % 2 == 0 ? kEvenLevelLean : 0.0f});
  if (newPlane) newPlane->sprite = engine::SpriteLibrary::Get(Utils::KnifeSpriteName(level));
  if (plane && plane->childCount() > 1) plane->GetChild(1)->SetActive(true);
}

void MergeDlg::ShowInfo() {
  SetShown(planeMsg, true);
  // The sliders' parents move, not the sliders, from x = 800 to 0; their heights stay as OnShow
  // set them.
  if (engine::Transform* bar = ParentOf(speed)) Tween::LocalMoveX(bar, 0.0f, kSpeedBarSlide);
  if (engine::Transform* bar = ParentOf(profit)) Tween::LocalMoveX(bar, 0.0f, kProfitBarSlide);
  SetShown(hide, true);
  SetShown(hideBg, true);
  if (engine::Text* label = TextOf(hide)) Tween::Color(label, kCloseTextWhite, kCloseTextFade);
  if (particle2) particle2->gameObject()->SetActive(false);
}

void MergeDlg::OnBtnListener(const std::string& name) {
  SoundManager::PlaySound(UIBtn);
  if (name == "HideBtn") OnHide();
}

void MergeDlg::OnHide() {
  BaseDlg::OnHide();
  // The level check comes before the main screen's refresh, so that the screen is redrawn from the
  // experience and level left by the check.
  CheckPlayerLevel();
  if (WorkshopView* main = WorkshopView::Instance()) main->RefreshCurExp();
  if (KnifeSkillShow* preview = KnifeSkillShow::Instance()) {
    // Both steps are needed: clearing isShow keeps Update from opening another fan, while
    // PauseSkillShow ends the one in progress and lets game time run again.
    preview->isShow = false;
    preview->PauseSkillShow();
  }
}

// The experience of the merge that made the new knife counts only now; at most one level is gained.
void MergeDlg::CheckPlayerLevel() const {
  AppData& data = AppData::Instance();
  // The level has to be settled before the dialog opens, because UpgradeDlg reads playerLevel for
  // its slot and its rewards.
  if (!PlayerLevel::TryLevelUp(data.curLevelExp, data.playerLevel)) return;
  if (UIMgr* ui = UIMgr::Instance()) ui->ShowDlg(DlgUpgrade);
}
