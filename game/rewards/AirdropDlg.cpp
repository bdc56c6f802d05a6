/*
 * Offers one of two rewards and hands it over after a diamond payment or once the advert calls
 * back. OnShow settles the offer in isFourPlane, which the visible panel, ReportOffer and Grant
 * all read, so they agree throughout a showing. Both ways of buying end in Grant and a close, but
 * diamonds are reported after the payment and an advert when it is asked for.
 */
#include "game/rewards/AirdropDlg.h"

#include "engine/core/Random.h"
#include "game/core/AppData.h"
#include "game/core/Boosts.h"
#include "game/core/Purse.h"
#include "game/rewards/DlgActions.h"
#include "game/sdk/AdScene.h"
#include "game/sdk/Analytics.h"
#include "game/sdk/SDKTool.h"
#include "game/ui/MainLayer.h"
#include "game/ui/UIMgr.h"

namespace {

constexpr const char* kNoDiamonds = "钻石不足";
constexpr const char* kKnivesItem = "4把新刀";
constexpr const char* kBoostItem = "5倍收益60s";
constexpr const char* kBoostType = "收益";
constexpr const char* kMethod = "空投";

}  // namespace

void AirdropDlg::OnShow(const DlgArg& obj) {
  if (Airdrop) Airdrop->SetText(DlgActions::Localized("Super Supply"));
  if (Profit) Profit->SetText(DlgActions::Localized("5 times erarning for 60 seconds"));
  if (Free) Free->SetText(DlgActions::Localized("Free"));
  // Arms the advert button again. An advert answer left over from an earlier showing also finds
  // the flag false and grants nothing, unless a new advert has been requested since.
  isAd = false;
  if (engine::Random::Range(0, 2) == 0) isFourPlane = true;
  if (fourPlane) fourPlane->SetActive(isFourPlane);
  if (timeProfit) timeProfit->SetActive(!isFourPlane);
  BaseDlg::OnShow(obj);
}

void AirdropDlg::OnBtnListener(const std::string& name) {
  DlgActions::PlayClick();
  if (name == "HideBtn") DlgActions::Close(this);
  if (name == "ReceiveBtn") BuyWithDiamonds();
  if (name == "AdReceiveBtn") BuyWithAdvert();
}

void AirdropDlg::BuyWithDiamonds() {
  // Payment comes first: with too few diamonds nothing is reported or granted, and the dialog
  // stays open.
  if (!Purse::TrySpend(Purse::Money::Diamonds, kDiamondPrice, kMethod, Purse::Report::WholePrice)) {
    DlgActions::ShowTip(kNoDiamonds);
    return;
  }
  ReportOffer("钻石");
  Grant();
  DlgActions::Close(this);
}

// A failed advert grants nothing and leaves the advert button inert until the dialog opens again.
void AirdropDlg::BuyWithAdvert() {
  if (isAd) return;
  isAd = true;
  ReportOffer("广告");
  engine::Ref<AirdropDlg> self(this);
  SDKTool::ShowVideo(isFourPlane ? AdScene::kAirdropKnives : AdScene::kAirdropBoost, [self] {
    // The answer arrives later, when the dialog may be gone or hidden, so both are checked before
    // the reward is given.
    if (!self || !self->isAd || !self->gameObject()->activeSelf()) return;
    self->Grant();
    DlgActions::Close(self.get());
  });
}

void AirdropDlg::ReportOffer(const char* method) const {
  if (isFourPlane)
    Analytics::GetItem(kKnivesItem, kKnivesItem, kKnives, kMethod).Send();
  else
    Analytics::GetItem(kBoostType, kBoostItem, 1, kMethod).Send();
  Analytics::Airdrop(isFourPlane ? kKnivesItem : kBoostItem, method).Send();
}

void AirdropDlg::Grant() const {
  AppData& data = AppData::Instance();
  if (isFourPlane) {
    // Adds to what is still waiting: with 4 knives not yet placed, another drop makes 8.
    data.airdropCount += kKnives;
    DlgActions::ShowTip(kKnivesItem);
    return;
  }
  // The boost is granted before ProfitRate runs and does not depend on the main screen or the
  // dialog manager being there.
  Boosts::GrantProfit(data, kBoostSeconds);
  if (MainLayer* main = MainLayer::Instance()) main->ProfitRate();
  if (UIMgr* ui = UIMgr::Instance()) ui->ShowDlg(DlgSkillTip, std::string(kBoostItem));
}
