#include "game/workshop/AdvancedDlg.h"

#include <map>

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

using Argument = std::map<std::string, std::any>;

template <class T>
T Entry(const Argument& argument, const std::string& key, T fallback) {
  auto found = argument.find(key);
  if (found == argument.end()) return fallback;
  if (const T* value = std::any_cast<T>(&found->second)) return *value;
  engine::Log::Error("AdvancedDlg: the entry \"" + key + "\" has the wrong type");
  return fallback;
}

// "LV:7 Jade Fang"
std::string KnifeTitle(int level) {
  std::string title = "LV:" + std::to_string(level);
  const ConfigManager* config = ConfigManager::Instance();
  const KnifeInfo* info = config ? config->knifeConfig.GetTankInfo(level) : nullptr;
  return info ? "LV:" + std::to_string(info->id) + " " + info->name : title;
}

}  // namespace

void AdvancedDlg::OnShow(const std::any& obj) {
  // An offer shown again before it settled (it cannot be, as it covers the screen) still places its knife.
  if (!settled_ && gameObject()->activeSelf()) Decline();
  BaseDlg::OnShow(obj);
  ++opening_;
  settled_ = false;
  isAd = false;
  if (AdUpTip) AdUpTip->text = LocalizationManager::GetRunString("Free Update");
  if (Free) Free->text = LocalizationManager::GetRunString("Free");
  ReadArgument(obj);
  if (hideBtn) hideBtn->SetActive(false);
  StartCoroutine(ShowDeclineLater());
  ShowKnives();
}

void AdvancedDlg::ReadArgument(const std::any& obj) {
  const Argument* argument = std::any_cast<Argument>(&obj);
  if (!argument || !argument->count("id")) {
    // No purchase came with it: there is no knife to place, whatever the player does.
    engine::Log::Error("AdvancedDlg: opened without the knife bought");
    settled_ = true;
  }
  const Argument none;
  const Argument& entries = argument ? *argument : none;
  planeId = Entry(entries, "id", 1);
  tempId = planeId + Entry(entries, "upgrade", 0);
  callback = Entry<Callback>(entries, "callback", nullptr);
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
  if (name == "HideBtn") OnHide();
  else if (name == "AdReceiveBtn") AdReceive();
}

void AdvancedDlg::AdReceive() {
  if (isAd) return;
  SDKTool* sdk = SDKTool::Instance();
  if (!sdk) return;
  isAd = true;
  Analytics::GetItem("飞刀升阶", "飞刀升阶", 1, "视频广告飞刀升阶").Send();
  engine::Ref<AdvancedDlg> self(this);
  int opening = opening_;
  sdk->Temp([self, opening] {
    if (self) self->AdAnswered(opening, false);
  });
  sdk->ShowAd(AdTypeName(AdType::Video), AdScene::kKnifeAdvance, [self, opening] {
    if (self) self->AdAnswered(opening, true);
  });
}

// A stale answer (the failure action stays stored after a success and may run for a later advert of
// another screen) finds the offer settled or opened anew, and does nothing.
void AdvancedDlg::AdAnswered(int opening, bool taken) {
  if (opening != opening_ || settled_) return;
  settled_ = true;
  // The buy button's callback places the knife; an offer opened without one places it itself.
  if (callback) callback(taken);
  else AirportManager::PlacePaidKnife(taken ? tempId : planeId);
  if (gameObject()->activeSelf()) OnHide();
}
