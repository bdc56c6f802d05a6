#pragma once
#include <any>
#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/config/LocalizationText.h"
#include "game/rewards/DailyItem.h"
#include "game/ui/BaseDlg.h"

// The daily sign-in: once a day diamonds by a seven-day cycle (20, 30 ... 80), twice as many for an advert.
// Missing a day starts the cycle again at day 1. Needs a network connection unless the game runs in
// English. Takes no argument.
class SignDlg : public BaseDlg {
 public:
  static constexpr int kDays = 7;
  static constexpr std::array<int, kDays> kRewards = {20, 30, 40, 50, 60, 70, 80};

  // The day tiles in day order.
  std::vector<engine::Ref<DailyItem>> items;
  // The sign-in control; its first child carries its label.
  engine::Ref<engine::Button> signBtn;
  engine::Ref<engine::Graphic> signText;
  // The advert control: first child its film mark, second child its label; it pulses while it can be taken.
  engine::Ref<engine::Button> doubleBtn;
  engine::Ref<engine::Graphic> doubleImg;
  engine::Ref<LocalizationText> coinCount;
  engine::Ref<LocalizationText> diamonds;
  bool isDouble = false;
  bool isAd = false;
  std::array<DailyInfo, kDays> infos;

  SignDlg();
  void OnShow(const DlgArg& obj = {}) override;
  void OnHide() override;
  void OnRefresh();
  // The balances follow every change at once, like every counter on screen.
  void Update() override;
  void OnBtnListener(const std::string& name);
  // Pays the day's reward by AppData.dailyCount and saves the record.
  void ChestOpen();

  // The diamonds of a cycle position, doubled for the advert.
  static int Reward(int dailyCount, bool doubled);
  // Whether a run of days goes on, by days of the month.
  static bool SignedTheDayBefore(int lastDay, int today);
  // How many day tiles, from the first, show as taken.
  static int TilesTaken(int lastDay, int today, int awardIndex);

 private:
  void RefreshTiles();
  void RefreshBalances();
  void RefreshButtons(bool enabled);
  void SignIn(bool doubled);
  void SignInByAdvert();
  static bool CanReachServer();
};
