#include "game/rewards/OfflineDlg.h"

#include "game/core/AppData.h"
#include "game/core/CoinLedger.h"
#include "game/core/Economy.h"
#include "game/core/Purse.h"
#include "game/core/Utils.h"
#include "game/rewards/DlgActions.h"
#include "game/sdk/AdScene.h"
#include "game/sdk/Analytics.h"
#include "game/sdk/SDKTool.h"

namespace {

constexpr const char* kNoDiamonds = "钻石不足";

void ReportCoins(double coins, const char* method) {
  Analytics::GetCoins(Analytics::kCoins, Analytics::Real(coins), method, Analytics::Real(AppData::Instance().coinCount))
      .Send();
}

}  // namespace

void OfflineDlg::OnShow(const DlgArg& obj) {
  std::string earns = DlgActions::Localized("Erarns");
  if (ErarnsText1) ErarnsText1->SetText(earns + "X3");
  if (ErarnsText2) ErarnsText2->SetText(earns + "X2");
  isAd = false;
  paid_ = false;
  settled_ = 0;
  OfflineCoin();
  if (offlineCoin) offlineCoin->SetText(Utils::SetNumGUI(tempCoin));
  BaseDlg::OnShow(obj);
}

// The back key closes the dialog too: then, as with its close button, the plain amount is taken.
void OfflineDlg::OnHide() {
  BaseDlg::OnHide();
  if (!paid_) TakePlain();
}

// The time away is counted only once: the record saved now must hold its plain amount, credited at once
// (there is no time for a flight) and saved.
void OfflineDlg::OnApplicationFocus(bool hasFocus) {
  if (hasFocus || paid_ || settled_ > 0 || !gameObject()->activeSelf()) return;
  settled_ = tempCoin;
  CoinLedger::Credit(CoinSource::TimeAway, settled_);
  Purse::Credit(Purse::Money::Coins, settled_);
  AppData::Instance().SaveData();
}

void OfflineDlg::OnApplicationQuit() { OnApplicationFocus(false); }

void OfflineDlg::OfflineCoin() {
  AppData& data = AppData::Instance();
  if (auto rate = Economy::OfflineIncomeRate(data.scabbardIds)) data.averageProfit = *rate;
  tempCoin = Economy::OfflineCoins(data.averageProfit, data.outSpanTime);
}

void OfflineDlg::OnBtnListener(const std::string& name) {
  DlgActions::PlayClick();
  if (name == "HideBtn") DlgActions::Close(this);
  if (name == "OfflineBtn") TakeTriple();
  if (name == "AdOfflineBtn") TakeDouble();
}

void OfflineDlg::TakePlain() {
  ReportCoins(tempCoin, "离线收益");
  Pay(tempCoin);
}

// The offer is reported when it is chosen, before the diamonds are counted.
void OfflineDlg::TakeTriple() {
  ReportCoins(tempCoin * 3, "离线收益-钻石购买");
  if (!Purse::TrySpend(Purse::Money::Diamonds, kTripleDiamonds, "离线收益翻三倍", Purse::Report::WholePrice)) {
    DlgActions::ShowTip(kNoDiamonds);
    return;
  }
  Pay(tempCoin * 3);
  DlgActions::Close(this);
}

// A failed advert pays nothing and leaves the advert button inert; the other two offers still stand. An
// answer that comes after the dialog was left some other way pays nothing either.
void OfflineDlg::TakeDouble() {
  if (isAd) return;
  isAd = true;
  ReportCoins(tempCoin * 2, "离线收益-广告2倍");
  engine::Ref<OfflineDlg> self(this);
  SDKTool::ShowVideo(AdScene::kCoins, [self] {
    if (!self || !self->isAd || self->paid_ || !self->gameObject()->activeSelf()) return;
    self->Pay(self->tempCoin * 2);
    DlgActions::Close(self.get());
  });
}

void OfflineDlg::Pay(double coins) {
  paid_ = true;
  const double rest = coins - settled_;
  if (rest <= 0) return;
  CoinLedger::Credit(CoinSource::TimeAway, rest);
  DlgActions::PayCoins(rest);
}
