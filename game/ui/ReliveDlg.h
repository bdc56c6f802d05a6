#pragma once
#include <any>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseDlg.h"

// Knives used up for the first time: a 9-second offer to go on with five revive knives for an advert.
// Giving up (any other button, or the end of the count-down) takes the player home with the level unchanged.
class ReliveDlg : public BaseDlg {
 public:
  static constexpr int kCountdown = 9;
  static constexpr int kReviveKnife = 30;

  engine::Ref<engine::Text> knifeName;
  engine::Ref<engine::Text> tip;
  engine::Ref<engine::Text> timeBack;
  engine::Ref<engine::Image> knifeImg;
  engine::Ref<engine::GameObject> backTip;
  engine::Ref<engine::GameObject> timeBg;
  bool isAd = false;
  engine::RoutineHandle timeCor;

  void OnShow(const DlgArg& obj = {}) override;
  void OnHide() override;
  void OnBtnListener(const std::string& name);
  // Back gives the offer up, as the count-down's end does.
  void OnBack() override;

 private:
  static constexpr float kBackTipSeconds = 2.0f;
  static constexpr float kPulse = 1.15f;

  void WatchAdvert();
  void Revive();
  void GiveUp();
  engine::Routine TimeBack();
  bool ExitAsked() const;
  engine::Routine IShowBackTip();
  engine::RoutineHandle backTipCor_;
};
