#include "game/ui/ReliveDlg.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/battle/BattleFlow.h"
#include "game/battle/TargetManager.h"
#include "game/config/ConfigManager.h"
#include "game/config/LocalizationManager.h"
#include "game/config/LocalizationText.h"
#include "game/core/Utils.h"
#include "game/rewards/DlgActions.h"
#include "game/sdk/AdScene.h"
#include "game/sdk/Analytics.h"
#include "game/sdk/SDKTool.h"
#include "game/ui/BattleResult.h"
#include "game/ui/MainLayer.h"
#include "game/ui/UIMgr.h"

namespace {

constexpr int kReviveKnives = 5;

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (!label) return;
  if (auto* localized = dynamic_cast<LocalizationText*>(label.get()))
    localized->SetText(text);
  else
    label->text = text;
}

// Half a second up and half a second down fill the one-second wait in TimeBack, so each pulse ends
// as the next begins.
void Pulse(engine::Transform* target, float scale) {
  if (!target) return;
  engine::Sequence pulse = engine::Sequence::Create();
  pulse.Append(engine::Tween::Scale(target, scale, 0.5f));
  pulse.Append(engine::Tween::Scale(target, 1.0f, 0.5f));
  pulse.SetTarget(target->gameObject());
}

}  // namespace

void ReliveDlg::OnShow(const DlgArg& obj) {
  BaseDlg::OnShow(obj);
  isAd = false;
  if (backTip) backTip->SetActive(false);
  StopCoroutine(backTipCor_);
  backTipCor_ = StartCoroutine(IShowBackTip());
  ConfigManager* configs = ConfigManager::Instance();
  // The revive knives are knife 30: its picture and its name.
  const KnifeInfo* knife = configs ? configs->knifeConfig.GetTankInfo(kReviveKnife) : nullptr;
  SetLabel(knifeName, knife ? LocalizationManager::KnifeName(*knife) : std::string());
  SetLabel(tip, "#30% to pass the Stage#");
  if (knifeImg) knifeImg->sprite = engine::SpriteLibrary::Get(Utils::KnifeSpriteName(kReviveKnife));
  StopCoroutine(timeCor);
  timeCor = StartCoroutine(TimeBack());
}

void ReliveDlg::OnHide() {
  // A count still running would otherwise reach GiveUp after the dialog was hidden.
  StopAllCoroutines();
  BaseDlg::OnHide();
}

engine::Routine ReliveDlg::IShowBackTip() {
  co_await engine::WaitForSeconds{kBackTipSeconds};
  if (backTip) backTip->SetActive(true);
}

// 9 down to 1, a second each; at 0 the offer is given up. While the exit dialog asks over the offer (the
// window was closed), the count waits for the answer: the offer never runs out behind the question. An exit
// question asked before the offer came stands under it and holds nothing.
engine::Routine ReliveDlg::TimeBack() {
  co_await engine::NextFrame{};
  for (int t = kCountdown; t >= 1; --t) {
    if (timeBack) timeBack->text = std::to_string(t);
    Pulse(timeBack ? timeBack->transform() : nullptr, kPulse);
    Pulse(timeBg ? timeBg->transform() : nullptr, kPulse);
    co_await engine::WaitForSeconds{1.0f};
    while (ExitAsked()) co_await engine::NextFrame{};
  }
  co_await engine::NextFrame{};
  GiveUp();
}

bool ReliveDlg::ExitAsked() const {
  const UIMgr* ui = UIMgr::Instance();
  return ui && ui->ShownAbove(DlgExit, this);
}

void ReliveDlg::OnBtnListener(const std::string& name) {
  DlgActions::PlayClick();
  if (name == "AdReceiveBtn")
    WatchAdvert();
  else
    GiveUp();
}

void ReliveDlg::OnBack() { GiveUp(); }

// A failed advert changes nothing: the count-down goes on and the button stays spent.
void ReliveDlg::WatchAdvert() {
  if (isAd) return;
  isAd = true;
  Analytics::Revive(BattleFlow::Instance().ReportedBattle()).Send();
  engine::Ref<ReliveDlg> self(this);
  SDKTool::ShowVideo(AdScene::kRevive, [self] {
    if (self && self->gameObject()->activeSelf()) self->Revive();
  });
}

void ReliveDlg::Revive() {
  BattleFlow::Instance().Revive(kReviveKnives);
  if (MainLayer* main = MainLayer::Instance()) main->HideRedKnife();
  DlgActions::Close(this);
  if (TargetManager* level = TargetManager::Instance()) level->ChangeKnife();
}

void ReliveDlg::GiveUp() {
  // Without this, a press during the count would let TimeBack give up a second time.
  StopAllCoroutines();
  DlgActions::Close(this);
  BattleResult::GiveUp();
}
