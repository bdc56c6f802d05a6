#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseDlg.h"

// The offer made now and then when a knife is bought: watch an advert and take a knife some levels higher
// instead. Takes an AdvancedOffer: the level bought, how many levels higher the offer is, and the callback
// told whether the offer was taken.
//
// One purchase yields one knife: the offer settles once, by whichever comes first: the advert's success
// (the callback with true), its failure (the callback with false, and the offer closes), or the offer
// closed by the player (the bought knife is placed here; the callback is not called).
class AdvancedDlg : public BaseDlg {
 public:
  using Callback = std::function<void(bool)>;

  // The decline control waits this long before it shows.
  static constexpr float kDeclineDelay = 1.0f;

  engine::Ref<engine::Image> nextTank;
  engine::Ref<engine::Image> curTank;
  engine::Ref<engine::Text> nextName;
  engine::Ref<engine::Text> curName;
  engine::Ref<engine::GameObject> hideBtn;
  engine::Ref<engine::Text> AdUpTip;
  engine::Ref<engine::Text> Free;
  int planeId = 1;
  int tempId = 1;
  Callback callback;
  bool isAd = false;

  void OnShow(const DlgArg& obj = {}) override;
  void OnHide() override;
  void OnBtnListener(const std::string& name);

 private:
  void ReadArgument(const DlgArg& obj);
  void ShowKnives();
  void AdReceive();
  // The advert's answer: watched (the better knife) or not.
  void AdAnswered(bool taken);
  // Closed without taking the offer: the bought knife is placed.
  void Decline();
  engine::Routine ShowDeclineLater();

  bool settled_ = true;  // no offer is waiting for its answer
};
