/*
 * Celebrates a player level already gained: opens a grid slot where one is due, shows the rewards
 * and pays them once or doubled. OnShow fixes the amounts in Fill, and both the events and the
 * payment use those stored values. The plain way sends the events, pays and closes at once; the
 * advert way pays and closes in the video's callback. isAd ties that callback to the opening that
 * asked for it, so OnShow must clear it.
 */
#include "game/workshop/UpgradeDlg.h"

#include <cmath>

#include "engine/core/Log.h"
#include "game/assets/SoundManager.h"
#include "game/config/LocalizationManager.h"
#include "game/core/AppData.h"
#include "game/core/CoinLedger.h"
#include "game/core/Economy.h"
#include "game/core/Utils.h"
#include "game/sdk/AdScene.h"
#include "game/sdk/AdType.h"
#include "game/sdk/Analytics.h"
#include "game/sdk/SDKTool.h"
#include "game/ui/UIMgr.h"
#include "game/workshop/AirportManager.h"
#include "game/workshop/WorkshopView.h"

namespace {

constexpr const char* kMethod = "人物升级";
constexpr const char* kAdMethod = "人物升级-视频广告";
constexpr double kAdFactor = 2.0;

// "Coins +400K": the sheet's label (its trailing space dropped), a plus and the amount.
std::string RewardText(const std::string& key, double amount) {
  std::string label = LocalizationManager::GetRunString(key);
  while (!label.empty() && label.back() == ' ') label.pop_back();
  return label + " +" + Utils::SetNumGUI(amount);
}

// A reward line is the amount's parent: its icon and its text.
void ShowLine(engine::Text& amount, bool shown) {
  engine::GameObject* line = amount.gameObject()->parent();
  (line ? line : amount.gameObject())->SetActive(shown);
}

}  // namespace

void UpgradeDlg::OnShow(const DlgArg& obj) {
  BaseDlg::OnShow(obj);
  SetAdPending(false);
  OpenSlot();
  SoundManager::PlaySound(LevelUp);
  Fill();
  const AppData& data = AppData::Instance();
  // playerLevel was raised before this dialog opened, so the level left behind is one less.
  Analytics::LevelUp(data.playerLevel - 1, data.playerLevel, data.curMaxKnifeLevel).Send();
}

// One more empty slot at the end of the grid, laid out with the others.
void UpgradeDlg::OpenSlot() const {
  AppData& data = AppData::Instance();
  if (data.playerLevel > kLastSlotLevel || data.scabbardIds.size() >= kMaxSlots) return;
  // The record grows first, so the slot is kept even with no grid on screen. Going from 5 slots to
  // 6, the box fetched below is index 5.
  data.scabbardIds.push_back(Box::kEmpty);
  AirportManager* grid = AirportManager::Instance();
  if (!grid) {
    engine::Log::Error("UpgradeDlg: no grid on screen; the new slot shows with the next start");
    return;
  }
  Box* box = grid->GetAirport(int(data.scabbardIds.size()) - 1);
  box->gameObject()->SetActive(true);
  box->SetId(Box::kEmpty);
  // Comes after the box is activated, because the layout places active slots only.
  if (LayoutBox* layout = grid->layoutBoxes()) layout->RefreshLayout();
}

void UpgradeDlg::Fill() {
  const AppData& data = AppData::Instance();
  coinReward_ = Economy::LevelUpCoins(data.playerLevel);
  diamondReward_ = Economy::LevelUpDiamonds(data.playerLevel);
  if (parking) parking->SetActive(data.playerLevel <= kLastSlotLevel);
  if (level) level->text = std::to_string(data.playerLevel);
  if (diamonds) {
    diamonds->text = RewardText("Diamond", diamondReward_);
    ShowLine(*diamonds, true);
  }
  if (coin) {
    coin->text = RewardText("Coin", coinReward_);
    // The same level test guards the coin event and the coin payment, so a hidden line means no
    // coins are reported or paid.
    ShowLine(*coin, data.playerLevel >= Economy::kFirstCoinLevel);
  }
}

void UpgradeDlg::OnBtnListener(const std::string& name) {
  SoundManager::PlaySound(UIBtn);
  if (name == "GetBtn")
    GetReward();
  else if (name == "AdGetBtn")
    AdGetReward();
  else if (name == "HideBtn")
    OnHide();
}

// Going back takes the plain reward instead of leaving it behind.
void UpgradeDlg::OnBack() { GetReward(); }

void UpgradeDlg::GetReward() {
  // The events go first because they carry the balances, which are meant to be those before this
  // reward.
  SendRewardEvents(1.0, kMethod);
  PayReward(1.0);
  OnHide();
}

// The doubled reward is paid only when the advert was watched, and only once: an answer that comes after
// the dialog was closed (or opened again for the next level) pays nothing.
void UpgradeDlg::AdGetReward() {
  if (isAd) return;
  SetAdPending(true);
  SendRewardEvents(kAdFactor, kAdMethod);
  SDKTool* sdk = SDKTool::Instance();
  if (!sdk) return;
  engine::Ref<UpgradeDlg> self(this);
  sdk->ShowVideo(AdScene::kPlayerUpgrade, [self] {
    UpgradeDlg* dlg = self.get();
    // A destroyed dialog leaves self null, a closed one is inactive, and one opened again has had
    // isAd cleared by OnShow.
    if (!dlg || !dlg->isAd || !dlg->gameObject()->activeSelf()) return;
    dlg->PayReward(kAdFactor);
    dlg->OnHide();
  });
}

// Changes the flag and the button together, so the advert button cannot be pressed while an answer
// is awaited.
void UpgradeDlg::SetAdPending(bool pending) {
  isAd = pending;
  if (doubleBtn) doubleBtn->interactable = !pending;
}

void UpgradeDlg::SendRewardEvents(double factor, const std::string& method) const {
  const AppData& data = AppData::Instance();
  if (data.playerLevel >= Economy::kFirstCoinLevel)
    Analytics::GetCoins(Analytics::kCoins, Analytics::Real(coinReward_ * factor), method,
                        Analytics::Real(data.coinCount))
        .Send();
  Analytics::GetCoins(Analytics::kDiamonds, Analytics::Real(diamondReward_ * factor), method,
                      Analytics::Real(data.diamonds))
      .Send();
}

// Without the main screen nothing is paid, neither coins nor diamonds. The factor scales both: at
// 2.0, a reward of 400 coins and 5 diamonds becomes 800 and 10.
void UpgradeDlg::PayReward(double factor) {
  WorkshopView* main = WorkshopView::Instance();
  if (!main) {
    engine::Log::Error("UpgradeDlg: no main screen to fly the reward to");
    return;
  }
  if (AppData::Instance().playerLevel >= Economy::kFirstCoinLevel) {
    CoinLedger::Credit(CoinSource::Rewards, coinReward_ * factor);
    main->CoinCollect(coinReward_ * factor);
  }
  main->DiamondsCollect(diamondReward_ * factor);
}
