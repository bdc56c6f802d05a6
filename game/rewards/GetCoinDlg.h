#pragma once
#include <any>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/config/LocalizationText.h"
#include "game/ui/BaseDlg.h"

// The rescue offer when a knife is too dear: one hour of the grid's average income, for diamonds or for
// watching an advert. Takes no argument.
class GetCoinDlg : public BaseDlg {
 public:
  static constexpr double kDiamondPrice = 20;
  static constexpr int64_t kOfferSeconds = 3600;

  // The diamond purchase control.
  engine::Ref<engine::Button> rewardBtn;
  // The offered amount.
  engine::Ref<LocalizationText> coinNum;
  bool isAd = false;

  void OnShow(const DlgArg& obj = {}) override;
  void OnHide() override;
  void OnBtnListener(const std::string& name);

  // averageProfit x 3600.
  static double OfferCoins();

 private:
  void BuyWithDiamonds();
  void BuyWithAdvert();
};
