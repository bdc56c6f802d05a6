#include "game/workshop/AdvancedDlg.h"

#include "engine/core/Log.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/assets/SoundManager.h"
#include "game/config/ConfigManager.h"
#include "game/config/LocalizationManager.h"
#include "game/core/Utils.h"
#include "game/sdk/AdScene.h"
#include "game/sdk/AdType.h"
#include "game/sdk/Analytics.h"
#include "game/sdk/SDKTool.h"
#include "game/workshop/AirportManager.h"

namespace {

// "LV:7 Jade Fang"
std::string KnifeTitle(int level) {
  std::string title = "LV:" + std::to_string(level);
  const ConfigManager* config = ConfigManager::Instance();
  const KnifeInfo* info = config ? config->knifeConfig.GetTankInfo(level) : nullptr;
  return info ? "LV:" + std::to_string(info->id) + " " + LocalizationManager::KnifeName(*info) : title;
}

}  // namespace

void AdvancedDlg::OnShow(const DlgArg& obj) {
  // An offer shown again before it settled (it cannot be, as it covers the screen) still places its knife.
  if (!settled_ && gameObject()->activeSelf()) Decline();
  BaseDlg::OnShow(obj);
  settled_ = false;
  isAd = false;
  if (AdUpTip) AdUpTip->text = LocalizationManager::GetRunString("Free Update");
  if (Free) Free->text = LocalizationManager::GetRunString("Free");
  ReadArgument(obj);
  if (hideBtn) hideBtn->SetActive(false);
  StartCoroutine(ShowDeclineLater());
  ShowKnives();
}

void AdvancedDlg::ReadArgument(const DlgArg& obj) {
  const AdvancedOffer* offer = std::get_if<AdvancedOffer>(&obj);
  if (!offer) {
    // No purchase came with it: there is no knife to place, whatever the player does.
    engine::Log::Error("AdvancedDlg: opened without the knife bought");
    settled_ = true;
  }
  const AdvancedOffer given = offer ? *offer : AdvancedOffer{};
  planeId = given.id;
  tempId = planeId + given.upgrade;
  callback = given.callback;
}

void AdvancedDlg::ShowKnives() {
  if (curTank) curTank->sprite = engine::SpriteLibrary::Get(Utils::KnifeSpriteName(planeId));
  if (nextTank) nextTank->sprite = engine::SpriteLibrary::Get(Utils::KnifeSpriteName(tempId));
  if (nextName) nextName->text = KnifeTitle(tempId);
  if (curName) curName->text = KnifeTitle(planeId);
}

engine::Routine AdvancedDlg::ShowDeclineLater() {
  co_await engine::WaitForSecondsRealtime{kDeclineDelay};
  if (hideBtn) hideBtn->SetActive(true);
}

void AdvancedDlg::OnHide() {
  if (!settled_) Decline();
  BaseDlg::OnHide();
}

// The grid may have filled while the offer was open (gift boxes and airdrops keep arriving): it then keeps
// the knife as a delivery, so nothing paid for is lost.
void AdvancedDlg::Decline() {
  settled_ = true;
  AirportManager::PlacePaidKnife(planeId);
}

void AdvancedDlg::OnBtnListener(const std::string& name) {
  SoundManager::PlaySound(UIBtn);
  if (name == "HideBtn")
    OnHide();
  else if (name == "AdReceiveBtn")
    AdReceive();
}

void AdvancedDlg::AdReceive() {
  if (isAd) return;
  SDKTool* sdk = SDKTool::Instance();
  if (!sdk) return;
  isAd = true;
  Analytics::GetItem("飞刀升阶", "飞刀升阶", 1, "视频广告飞刀升阶").Send();
  engine::Ref<AdvancedDlg> self(this);
  sdk->ShowVideo(
      AdScene::kKnifeAdvance,
      [self] {
        if (self) self->AdAnswered(true);
      },
      [self] {
        if (self) self->AdAnswered(false);
      });
}

// The offer settles once, whichever way it goes.
void AdvancedDlg::AdAnswered(bool taken) {
  if (settled_) return;
  settled_ = true;
  // The buy button's callback places the knife; an offer opened without one places it itself.
  if (callback)
    callback(taken);
  else
    AirportManager::PlacePaidKnife(taken ? tempId : planeId);
  if (gameObject()->activeSelf()) OnHide();
}
