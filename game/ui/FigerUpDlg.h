#pragma once
#include <any>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "game/config/LocalizationText.h"
#include "game/ui/BaseDlg.h"
#include "game/ui/FlightBooks.h"

// The level is won: the battle's coins and 2 diamonds, or twice both after an advert, fly to the dialog's own
// counters; then the game returns to the workshop (the new level number is even, or the tutorial battle was
// won) or flies straight on to the next level (odd). Opened by the boss's clearance with no argument, after
// the level number has grown. The reward is the pending LevelWin's, so it is paid once whatever happens.
class FigerUpDlg : public BaseDlg {
 public:
  static constexpr int kFlightIcons = 20;
  static constexpr float kExitDelay = 1.5f;
  static constexpr float kLandingBound = 3.0f;
  static constexpr int kKnivesPerLevel = 5;

  engine::Ref<LocalizationText> curLevel;
  engine::Ref<LocalizationText> diamonds;
  engine::Ref<engine::Transform> diamondsImg;
  engine::Ref<engine::GameObject> coinObj;
  engine::Ref<engine::GameObject> diamondObj;
  engine::Ref<engine::Transform> coinImg;
  engine::Ref<LocalizationText> curCoin;
  engine::Ref<LocalizationText> curLevelCoin;
  engine::Ref<LocalizationText> tip;
  engine::Ref<LocalizationText> getText;
  engine::Ref<LocalizationText> doublegetText;
  engine::Ref<LocalizationText> CurLevelDiamondsCount;
  engine::Ref<engine::Image> hideBtn;
  engine::Ref<engine::Animator> anim;
  // The balances the icons fly to; the exit animation hides them, showing the dialog brings them back.
  engine::Ref<engine::GameObject> balances;
  bool isScaleCoin = false;
  // The doubling advert was asked for (no second request while set).
  bool isAd = false;
  // The advert was watched: only then is the reward doubled.
  bool isDoubled = false;

  void OnShow(const DlgArg& obj = {}) override;
  void OnHide() override;
  // Icons still flying are credited and the record saved again.
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override;
  void OnBtnListener(const std::string& name);
  // Back claims the plain reward, as the claim button does.
  void OnBack() override;

  // Flies count icons of type (BaseCoin::kCoin or kDiamond) from start to end, crediting amount in all as
  // they land, each icon its share (FlightBooks), so the balance grows by exactly amount.
  void CollectCoin(engine::GameObject* start, engine::Transform* end, int count, double amount, int type);
  int flyingIcons() const { return books_.flying(); }

 private:
  void Refresh();
  void Claim();
  void AskForDouble();
  void FlyIcon(engine::GameObject* model, engine::Transform* end, float angle, double share, int type);
  void Land(engine::Ref<engine::GameObject> icon, engine::Ref<engine::Transform> end);
  void LandAll();
  void FinishTutorial();
  void ReturnHome();
  void PlayOn();
  engine::Routine ShowWin();
  bool FlightsLanded() const;
  static engine::Routine BeginOnArrival();

  FlightBooks books_;
  bool claimed_ = false;
  engine::RoutineHandle showWin_;
};
