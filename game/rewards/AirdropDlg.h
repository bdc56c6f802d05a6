#pragma once
#include <any>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/config/LocalizationText.h"
#include "game/ui/BaseDlg.h"

// The supply drop: four new knives (they wait in AppData.airdropCount until the grid has room) or five
// times the grid income for 60 seconds, for diamonds or for watching an advert. Takes no argument.
class AirdropDlg : public BaseDlg {
 public:
  static constexpr double kDiamondPrice = 4;
  static constexpr int kKnives = 4;
  static constexpr float kBoostSeconds = 60.0f;

  engine::Ref<engine::GameObject> fourPlane;
  engine::Ref<engine::GameObject> timeProfit;
  engine::Ref<LocalizationText> Airdrop;
  engine::Ref<LocalizationText> Profit;
  engine::Ref<LocalizationText> Free;
  // Once a draw picks the knives, this dialog offers them from then on.
  bool isFourPlane = false;
  bool isAd = false;

  void OnShow(const DlgArg& obj = {}) override;
  void OnBtnListener(const std::string& name);

 private:
  void BuyWithDiamonds();
  void BuyWithAdvert();
  void ReportOffer(const char* method) const;
  void Grant() const;
};
