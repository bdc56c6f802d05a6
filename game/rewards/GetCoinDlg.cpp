#include "game/rewards/GetCoinDlg.h"

#include "game/core/AppData.h"
#include "game/core/CoinLedger.h"
#include "game/core/Purse.h"
#include "game/core/Utils.h"
#include "game/rewards/DlgActions.h"
#include "game/sdk/AdScene.h"
#include "game/sdk/Analytics.h"
#include "game/sdk/SDKTool.h"

namespace {

constexpr const char* kNoDiamonds = "钻石不足";

}  // namespace

double GetCoinDlg::OfferCoins() { return double(AppData::Instance().averageProfit * kOfferSeconds); }

void GetCoinDlg::OnShow(const DlgArg& obj) {
  isAd = false;
  if (coinNum) coinNum->SetText(Utils::SetNumGUI(OfferCoins()));
  BaseDlg::OnShow(obj);
}

void GetCoinDlg::OnHide() {
  BaseDlg::OnHide();
  if (rewardBtn) rewardBtn->interactable = true;
}

void GetCoinDlg::OnBtnListener(const std::string& name) {
  DlgActions::PlayClick();
  if (name == "HideBtn") DlgActions::Close(this);
  if (name == "ReceiveBtn") BuyWithDiamonds();
  if (name == "AdReceiveBtn") BuyWithAdvert();
}

// No second press until the dialog is opened again, also when the diamonds were too few.
void GetCoinDlg::BuyWithDiamonds() {
  if (rewardBtn) rewardBtn->interactable = false;
  if (!Purse::TrySpend(Purse::Money::Diamonds, kDiamondPrice, "金币购买", Purse::Report::WholePrice)) {
    DlgActions::ShowTip(kNoDiamonds);
    return;
  }
  CoinLedger::Credit(CoinSource::Rewards, OfferCoins());
  DlgActions::PayCoins(OfferCoins());
  DlgActions::Close(this);
}

// The amount is fixed when the advert is asked for; a failed advert pays nothing and leaves the advert
// button inert until the dialog opens again.
void GetCoinDlg::BuyWithAdvert() {
  if (isAd) return;
  isAd = true;
  double coins = OfferCoins();
  Analytics::CostCoins(Analytics::kCoins, Analytics::Integer(int64_t(coins)), "一小时收益视频广告",
                       Analytics::Real(AppData::Instance().coinCount))
      .Send();
  engine::Ref<GetCoinDlg> self(this);
  SDKTool::ShowVideo(AdScene::kCoins, [self, coins] {
    if (!self || !self->isAd || !self->gameObject()->activeSelf()) return;
    CoinLedger::Credit(CoinSource::Rewards, coins);
    DlgActions::PayCoins(coins);
    DlgActions::Close(self.get());
  });
}
