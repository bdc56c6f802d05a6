#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseDlg.h"

// Celebrates a new player level (already raised when it opens): opens one more grid slot while the grid is
// small and pays diamonds, and coins from level 10 on, through the main screen's flights; an advert doubles
// the reward. Takes no argument.
class UpgradeDlg : public BaseDlg {
 public:
  // The grid grows by one slot per player level up to this many slots, until this player level.
  static constexpr size_t kMaxSlots = 12;
  static constexpr int kLastSlotLevel = 9;

  engine::Ref<engine::Text> level;
  engine::Ref<engine::Text> coin;
  engine::Ref<engine::Text> diamonds;
  engine::Ref<engine::GameObject> parking;
  // The advert button; it shows spent (greyed) while its advert is pending or after it failed.
  engine::Ref<engine::Button> doubleBtn;
  bool isAd = false;

  void OnShow(const DlgArg& obj = {}) override;
  void OnBtnListener(const std::string& name);
  // Back claims the plain reward, as the claim button does: a level reached is never left unpaid.
  void OnBack() override;

 private:
  void OpenSlot() const;
  void Fill();
  void GetReward();
  void AdGetReward();
  void SetAdPending(bool pending);
  void SendRewardEvents(double factor, const std::string& method) const;
  void PayReward(double factor);

  double coinReward_ = 0;
  double diamondReward_ = 0;
};
