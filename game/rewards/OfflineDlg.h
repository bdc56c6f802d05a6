#pragma once
#include <any>
#include <string>

#include "engine/core/Ref.h"
#include "game/config/LocalizationText.h"
#include "game/ui/BaseDlg.h"

// What the grid earned while the game was closed (at most 90 minutes of it), offered when the main
// screen starts: the plain amount, twice as much for an advert or three times for diamonds. Takes no
// argument. Leaving the dialog in any way but a payment takes the plain amount; so does the game losing focus
// or quitting with the offer open (the offer stays, and taking it then pays only the rest).
class OfflineDlg : public BaseDlg {
 public:
  static constexpr double kTripleDiamonds = 10;

  engine::Ref<LocalizationText> offlineCoin;
  double tempCoin = 0;
  bool isAd = false;
  // The labels of the triple and double offers.
  engine::Ref<LocalizationText> ErarnsText1;
  engine::Ref<LocalizationText> ErarnsText2;

  void OnShow(const DlgArg& obj = {}) override;
  void OnHide() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override;
  void OnBtnListener(const std::string& name);
  // Brings AppData.averageProfit up to date from the saved grid and computes tempCoin.
  void OfflineCoin();

 private:
  void TakePlain();
  void TakeTriple();
  void TakeDouble();
  void Pay(double coins);

  bool paid_ = false;
  // Credited already in this showing, when the game lost focus with the offer open.
  double settled_ = 0;
};
