#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/config/LocalizationText.h"
#include "game/ui/BaseLayer.h"
#include "game/ui/BattleHud.h"
#include "game/ui/FlightBooks.h"
#include "game/ui/PriceLabel.h"
#include "game/workshop/WorkshopView.h"

class BaseCoin;

// The one game screen after loading: the workshop (grid, buy button, income, boosts) and the battle panel
// share the top bar. Money that is a reward (not slot income) reaches the balances only through the coin
// and diamond flights started here, credited piece by piece as the icons land. Labels with a language key
// are LocalizationTexts, so they follow the player's language.
class MainLayer : public BaseLayer, public WorkshopView, public SceneLookup<MainLayer> {
 public:
  // The main screen, or null before it has been created.
  using SceneLookup<MainLayer>::Instance;
  using SceneLookup<MainLayer>::Required;

  // Scene references (set by the layer's template).
  engine::Ref<LocalizationText> curLevel;
  engine::Ref<LocalizationText> synthesisCurLevel;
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
  engine::Ref<LocalizationText> OffLine_text;
  engine::Ref<LocalizationText> StartText;
  engine::Ref<LocalizationText> ShopTip;
  engine::Ref<engine::Animator> mainLayer;
  // The battle half of the screen (markers, pop-ups, input, count-downs).
  engine::Ref<BattleHud> battleHud;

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

  void Awake() override;
  void OnShow(const std::any& obj = {}) override;
  void OnRefresh() override;
  void Update() override;
  // Money still flying is credited at once before the record is saved, so leaving never loses it.
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override;
  // Every button of the layer reports its object's name here.
  void OnBtnListener(const std::string& name);

  void RefreshCurExp() override;
  void ShowAirportManager();
  void HideAirportManager();
  void ShowBattlePanel();
  void HideBattlePanel();
  // 0 plays "TopDown", 400 plays "TopUp"; other values do nothing.
  void HideTopUI(int value);
  engine::Transform* planeMergePoint() const override;
  DelArea* recycleBin() const override;
  // Sets nowPlaneLevel, costCoin and the candidate range from the record.
  void MinimumCoinCost();
  // Brings AppData.averageProfit up to date (unchanged while the grid holds no knife).
  void AverageProfit();

  // Flies count icons of type (BaseCoin::kCoin or kDiamond) from startPos (local to the flight layer) to endPos and
  // credits coin in total, each icon's share (FlightShares) as it lands.
  void CollectCoin(glm::vec3 startPos, engine::Transform* endPos, int count, double coin, int type);
  void CoinCollect(double amount) override;
  void DiamondsCollect(double amount) override;
  void BattleCoinCollect(double amount);
  void OfflineCoin(double amount);
  // Saves the record as it will be once everything flying has landed; the balances on screen keep rising
  // as the icons arrive.
  void SaveAsLanded();
  void DelAreaPlane(double coin) override;
  void CoinBeat() override;
  void QuickRate();
  void ProfitRate();

  // The knife marks go dark (the revive dialog's new knives).
  void HideRedKnife() {
    if (battleHud) battleHud->HideRedKnife();
  }

  // Icons flying now.
  int flyingIcons() const { return books_.flying(); }

 private:
  static constexpr float kAirdropPeriod = 60.0f;
  static constexpr float kAirdropShown = 30.0f;
  static constexpr float kBoostEffectSeconds = 5.0f;
  static constexpr int kFlightIcons = 20;
  static constexpr int kRecycleIcons = 10;

  void AddIconTemplates();
  void SetPanel(engine::CanvasGroup* panel, bool shown);
  void SetLabel(engine::Text* label, const std::string& text);
  void RefreshBalances();
  void RefreshStageLabel();
  void PrepareBattle();
  void PlayBattleMusic(int themeId);
  void ShowWorkshopStage(bool shown);
  void BuyPlane();
  void OfferAdvanced();
  void SettleAdvanced(int boughtLevel, bool taken);
  void QuickUpgradeByAd();
  void StartQuickRoutine();
  void StartProfitRoutine();
  glm::vec3 FlightLocal(engine::Transform* object) const;
  void FlyIcon(glm::vec3 startPos, engine::Transform* endPos, float angle, double share, int type);
  void Land(engine::Ref<BaseCoin> icon, engine::Ref<engine::Transform> endPos);
  void LandAll();
  void Pulse(engine::Transform* counter, float scale);
  void ShowFor(engine::GameObject* object, float seconds, engine::RoutineHandle& handle);

  engine::Routine IShowDlgOrder();
  engine::Routine IQuickRate();
  engine::Routine IProfitRate();
  engine::Routine IDelAreaPlane();
  engine::Routine IHideAfter(engine::Ref<engine::GameObject> object, float seconds);

  FlightBooks books_;
  PriceLabel buyPrice_;
  double pendingRecycle_ = 0;
  engine::RoutineHandle airdropHide_;
  engine::RoutineHandle quickEffectHide_;
  engine::RoutineHandle profitEffectHide_;
};
