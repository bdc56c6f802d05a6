#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseLayer.h"

class BaseCoin;

// The one game screen after loading: the workshop (grid, buy button, income, boosts) and the battle panel
// share the top bar. Money that is a reward (not slot income) reaches the balances only through the coin
// and diamond flights started here, credited piece by piece as the icons land.
class MainLayer : public BaseLayer {
 public:
  // Icon kinds of the flights.
  static constexpr int kCoinIcon = 0;
  static constexpr int kDiamondIcon = 1;

  // Scene references (set by the layer's template).
  engine::Ref<engine::Text> curLevel;
  engine::Ref<engine::Text> synthesisCurLevel;
  engine::Ref<engine::Text> synthesisCurCoin;
  engine::Ref<engine::Text> synthesisDiamonds;
  engine::Ref<engine::Text> curDiamonds;
  engine::Ref<engine::Text> synthesisPlayerLevel;
  engine::Ref<engine::Text> synthesisCurLevelExp;
  engine::Ref<engine::Slider> synthesisCurLevelExpSlider;
  engine::Ref<engine::Image> curBuyPlane;
  engine::Ref<engine::Text> curBuyCoin;
  engine::Ref<engine::Text> avProfit;
  engine::Ref<engine::Text> tempCoin;
  engine::Ref<engine::Text> settmentCoin;
  engine::Ref<engine::Text> nowScore;
  engine::Ref<engine::Image> skillRate;
  engine::Ref<engine::CanvasGroup> airportManager;
  engine::Ref<engine::CanvasGroup> BattlePanel;
  engine::Ref<engine::GameObject> leftCenter;
  engine::Ref<engine::GameObject> yuanhuan;
  engine::Ref<engine::GameObject> airdrop;
  engine::Ref<engine::GameObject> quickEffect;
  engine::Ref<engine::GameObject> profitEffect;
  engine::Ref<engine::GameObject> quickPoint;
  engine::Ref<engine::GameObject> profitPoint;
  engine::Ref<engine::Text> doubleTime;
  engine::Ref<engine::Text> fiveTime;
  engine::Ref<engine::GameObject> coinObj;
  engine::Ref<engine::GameObject> diamondObj;
  engine::Ref<engine::Transform> coinTarget;
  engine::Ref<engine::Transform> diamondTarget;
  engine::Ref<engine::Transform> battleCoinImg;
  engine::Ref<engine::Transform> delArea;
  engine::Ref<engine::Text> OffLine_text;
  engine::Ref<engine::Text> StartText;
  engine::Ref<engine::Text> ShopTip;
  engine::Ref<engine::Animator> mainLayer;

  // State.
  float airdropTime = kAirdropPeriod;
  bool isRelive = false;
  bool isScaleCoin = false;
  bool isGuideTwo = false;
  bool isAd = false;
  double costCoin = 0;
  int minPlaneLevel = 1;
  int maxPlaneLevel = 1;
  int nowPlaneLevel = 1;
  engine::RoutineHandle delAreaPlane;
  engine::RoutineHandle profitRateCor;
  engine::RoutineHandle quickRateCor;
  engine::RoutineHandle mainSound;

  void OnShow(const std::any& obj = {}) override;
  void OnRefresh() override;
  void Update() override;
  // Every button of the layer reports its object's name here.
  void OnBtnListener(const std::string& name);

  void RefreshCurExp();
  void ShowAirportManager();
  void HideAirportManager();
  void ShowBattlePanel();
  void HideBattlePanel();
  // 0 plays "TopDown", 400 plays "TopUp"; other values do nothing.
  void HideTopUI(int value);
  void ShowRedDot() {}
  // Where merged knives fly: the player level display.
  engine::Transform* planeMergePoint() const;
  // Sets nowPlaneLevel, costCoin and the candidate range from the record.
  void MinimumCoinCost();
  // Brings AppData.averageProfit up to date (unchanged while the grid holds no knife).
  void AverageProfit();

  // Flies count icons of type from startPos (local to the flight layer) to endPos and credits coin in
  // total, coin / count as each icon lands.
  void CollectCoin(glm::vec3 startPos, engine::Transform* endPos, int count, double coin, int type);
  void CoinCollect(double amount);
  void DiamondsCollect(double amount);
  void BattleCoinCollect(double amount);
  void OfflineCoin(double amount);
  // Pays a recycled knife half a second later; a second recycle before then replaces the first payout.
  void DelAreaPlane(double coin);
  void CoinBeat();
  void QuickRate();
  void ProfitRate();

  // Icons flying now (for tests and the benchmark).
  int flyingIcons() const { return flyingIcons_; }

 private:
  static constexpr float kAirdropPeriod = 60.0f;
  static constexpr float kAirdropShown = 30.0f;
  static constexpr float kBoostEffectSeconds = 5.0f;
  static constexpr int kFlightIcons = 20;
  static constexpr int kRecycleIcons = 10;

  void SetPanel(engine::CanvasGroup* panel, bool shown);
  void RefreshStageLabel();
  void BuyPlane();
  void PlaceBoughtKnife();
  void OfferAdvanced();
  void QuickUpgradeByAd();
  void ShowDlgOrder();
  void FlyIcon(glm::vec3 startPos, engine::Transform* endPos, int index, int count, double share, int type);
  void Land(BaseCoin* icon, engine::Transform* endPos, double share, int type);
  void PulseCounter(engine::Transform* counter, float scale, bool& running);
  void ShowFor(engine::GameObject* object, float seconds);

  engine::Routine IShowDlgOrder();
  engine::Routine IQuickRate();
  engine::Routine IProfitRate();
  engine::Routine IDelAreaPlane(double coin);
  engine::Routine IHideAfter(engine::Ref<engine::GameObject> object, float seconds);

  bool isScaleTarget_ = false;
  int flyingIcons_ = 0;
  engine::RoutineHandle airdropHide_;
  engine::RoutineHandle quickEffectHide_;
  engine::RoutineHandle profitEffectHide_;
};
