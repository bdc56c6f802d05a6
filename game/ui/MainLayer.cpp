/*
 * Runs the main screen: the workshop and battle panels, switched by canvas group together with the
 * run's isAirportManager flag, and the labels, boosts and purchases around them. OnRefresh works
 * out income and the buy offer and rewrites the labels, while Update repeats just the balances
 * every frame. Rewards travel as pooled icons: CollectCoin splits the amount, FlyIcon books a
 * share and Land credits it. LandAll and SaveAsLanded also cover the recycle payout waiting in
 * pendingRecycle_, so any new way of delaying money must be added to both.
 */
#include "game/ui/MainLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/assets/BaseCoin.h"
#include "game/assets/BasePool.h"
#include "game/assets/PoolManager.h"
#include "game/assets/SoundManager.h"
#include "game/battle/ArenaThemes.h"
#include "game/battle/TargetManager.h"
#include "game/config/LocalizationManager.h"
#include "game/core/AppData.h"
#include "game/core/Boosts.h"
#include "game/core/DynamicData.h"
#include "game/core/Economy.h"
#include "game/core/EventManager.h"
#include "game/core/Purse.h"
#include "game/core/Utils.h"
#include "game/scenery/PlaneManager.h"
#include "game/sdk/AdScene.h"
#include "game/sdk/AdType.h"
#include "game/sdk/Analytics.h"
#include "game/sdk/SDKTool.h"
#include "game/tutorial/TutorialMode.h"
#include "game/ui/BattleResult.h"
#include "game/ui/IconFlight.h"
#include "game/ui/UIMgr.h"
#include "game/workshop/AirportMainView.h"
#include "game/workshop/AirportManager.h"
#include "game/workshop/DelArea.h"

namespace {

using engine::GameObject;
using engine::Tween;

constexpr const char* kFullGridTip = "武器栏已满，请先合成或回收武器";
constexpr const char* kAdFailedTip = "广告播放失败！";
constexpr const char* kSpeedUpTip = "加速翻倍";
constexpr float kAdvancedChance = 0.032f;
constexpr int kAdvancedFromLevel = 5;  // the offer needs a best knife above level 4
constexpr float kFastTimeScale = 0.3f;
constexpr float kSlowTimeScale = 0.7f;
constexpr float kRecycleDelay = 0.5f;
constexpr glm::vec3 kIconLift{0.0f, 0.0f, -50.0f};
constexpr float kLandPulse = 1.5f;
constexpr float kBeatPulse = 1.1f;
constexpr float kPulseHalf = 0.1f;

void ShowDlg(DlgId id, const DlgArg& arg = {}) {
  if (UIMgr* ui = UIMgr::Required()) ui->ShowDlg(id, arg);
}

// Raised while the first merge is still due. BuyPlane calls it on a full grid as well as after a
// purchase attempt, so the cue does not depend on a knife being bought.
void RaiseSynthesisCue() {
  if (!TutorialMode::FirstMergeDue()) return;
  if (EventManager* bus = EventManager::Instance()) bus->TriggerEvent(EventKey::EventSynthesis);
}

LayoutBox* Grid() {
  AirportManager* manager = AirportManager::Instance();
  return manager ? manager->layoutBoxes() : nullptr;
}

// Minutes do not roll over into hours: 125.7 seconds gives "02:05" and 3725 gives "62:05". The
// fraction is cut off, not rounded.
std::string Clock(float seconds) {
  const int whole = int(seconds);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, int(std::fmod(seconds, 60.0f)));
  return text;
}

void SetActive(const engine::Ref<GameObject>& object, bool active) {
  if (object && object->activeSelf() != active) object->SetActive(active);
}

}  // namespace

// --- showing and refreshing ----------------------------------------------------------------------------

void MainLayer::Awake() {
  // Registered under both types, so a lookup for the general workshop view finds this layer too.
  SceneLookup<MainLayer>::Become(this, this);
  SceneLookup<WorkshopView>::Become(this, this);
}

void MainLayer::OnShow(const std::any& obj) {
  BaseLayer::OnShow(obj);
  AddIconTemplates();
  RefreshStageLabel();
  if (OffLine_text) OffLine_text->SetText("#Off Line Erarns#");
  if (StartText) StartText->SetText("#Game Start#");
  if (ShopTip) ShopTip->SetText("#Weapon Store#");
  DynamicData::Instance().isAirportManager = true;
  AppData& data = AppData::Instance();
  // A boost with time left from before gets its countdown back, without the effect that QuickRate
  // and ProfitRate show for a new one.
  if (data.curQuickTime > 0.0f) StartQuickRoutine();
  if (data.ProfitRateTime > 0.0f) StartProfitRoutine();
  if (AirportManager* grid = AirportManager::Instance()) grid->LoadAirportInfo();
  StartCoroutine(IShowDlgOrder());
  PrepareBattle();
  SoundManager::PlaySound(MergeMain, true);
  SetActive(leftCenter, true);
  OnRefresh();
  RefreshCurExp();
}

// The arena and the level of the current level number stand ready for the start button.
void MainLayer::PrepareBattle() {
  if (PlaneManager* planes = PlaneManager::Instance()) planes->Init();
  if (TargetManager* level = TargetManager::Instance()) level->Init();
}

// The coin pool makes its flying icons from the layer's two template icons.
void MainLayer::AddIconTemplates() {
  PoolManager* pools = PoolManager::Instance();
  if (!pools) return;
  auto pool = pools->poolDic.find(PoolManager::CoinPool);
  if (pool == pools->poolDic.end() || !pool->second) return;
  for (const auto& icon : {coinObj, diamondObj})
    if (icon) pool->second->SetTemplate(icon.get());
}

engine::Routine MainLayer::IShowDlgOrder() {
  co_await engine::NextFrame{};
  AppData& data = AppData::Instance();
  // The first showing with isFirstSign set skips the offline dialog and clears the flag, so the
  // next showing opens it.
  if (!data.isFirstSign) ShowDlg(DlgOffline);
  data.isFirstSign = false;
}

void MainLayer::SetLabel(engine::Text* label, const std::string& text) {
  // Update reaches this every frame through RefreshBalances, so an unchanged label is left alone.
  if (label && label->text != text) label->text = text;
}

// Both screens' level labels follow the level number, also when a level is played straight on.
void MainLayer::RefreshStageLabel() {
  const std::string stage = BattleResult::LevelLabel(AppData::Instance().curLevel);
  for (LocalizationText* label : {curLevel.get(), synthesisCurLevel.get()})
    if (label && label->keyStr != stage) label->SetText(stage);
}

void MainLayer::OnRefresh() {
  // These two come first because the labels below use what MinimumCoinCost stores: costCoin for
  // the price and nowPlaneLevel for the knife's picture.
  AverageProfit();
  MinimumCoinCost();
  const AppData& data = AppData::Instance();
  const DynamicData& run = DynamicData::Instance();
  const std::string runCoins = Utils::SetNumGUI(double(run.hitCount));
  SetLabel(tempCoin.get(), runCoins);
  SetLabel(settmentCoin.get(), runCoins);
  RefreshBalances();
  RefreshStageLabel();
  SetLabel(curBuyCoin.get(), Utils::SetNumGUI(costCoin));
  const int64_t paid = Economy::PaidIncome(data.scabbardIds, data.planeProfitRate);
  SetLabel(avProfit.get(), Utils::SetNumGUI(double(paid)) + LocalizationManager::GetRunString("/S"));
  SetLabel(nowScore.get(), std::to_string(run.hitCount));
  if (curBuyPlane) curBuyPlane->sprite = engine::SpriteLibrary::Get(Utils::KnifeSpriteName(nowPlaneLevel));
  if (battleHud) battleHud->ShowCurKnife();
  if (skillRate) skillRate->fillAmount = run.skillRate;
}

// Every money counter of the layer, and whether the buy button's price can be paid.
void MainLayer::RefreshBalances() {
  const AppData& data = AppData::Instance();
  const std::string diamonds = Utils::SetNumGUI(data.diamonds);
  SetLabel(synthesisDiamonds.get(), diamonds);
  SetLabel(curDiamonds.get(), diamonds);
  SetLabel(synthesisCurCoin.get(), Utils::SetNumGUI(data.coinCount));
  buyPrice_.Bind(curBuyCoin.get());
  // Judged anew every frame, so the price reacts as soon as a landing icon or a purchase changes
  // the coins.
  buyPrice_.Show(data.coinCount >= costCoin);
}

// The experience as "current/needed" on the bar.
void MainLayer::RefreshCurExp() {
  const AppData& data = AppData::Instance();
  const float goal = Economy::LevelExperienceGoal(data.playerLevel);
  SetLabel(synthesisPlayerLevel.get(), std::to_string(data.playerLevel));
  SetLabel(synthesisCurLevelExp.get(), Utils::SetNumGUI(data.curLevelExp) + "/" + Utils::SetNumGUI(goal));
  if (synthesisCurLevelExpSlider) {
    // The goal is set before the value, so after a level-up the new experience is placed on the
    // new level's range and not on the old one.
    synthesisCurLevelExpSlider->SetMaxValue(goal);
    synthesisCurLevelExpSlider->SetValue(float(data.curLevelExp));
  }
}

engine::Transform* MainLayer::planeMergePoint() const {
  return synthesisPlayerLevel ? synthesisPlayerLevel->transform() : nullptr;
}

DelArea* MainLayer::recycleBin() const { return delArea ? delArea->gameObject()->GetComponent<DelArea>() : nullptr; }

void MainLayer::MinimumCoinCost() {
  const AppData& data = AppData::Instance();
  // The offer depends on the best knife level and on the purchase counts in coinRatesDic. The four
  // fields are a copy of it and go stale when either changes, until this runs again.
  const Economy::BuyOffer offer = Economy::MinimumCoinCost(data.curMaxKnifeLevel, data.coinRatesDic());
  minPlaneLevel = offer.minPlaneLevel;
  maxPlaneLevel = offer.maxPlaneLevel;
  nowPlaneLevel = offer.nowPlaneLevel;
  costCoin = offer.costCoin;
}

void MainLayer::AverageProfit() {
  AppData& data = AppData::Instance();
  // When ShownIncome has no figure to give, the last averageProfit stays.
  if (auto income = Economy::ShownIncome(data.scabbardIds, data.planeProfitRate)) data.averageProfit = *income;
}

// --- every frame ---------------------------------------------------------------------------------------

void MainLayer::Update() {
  const float dt = engine::Time::deltaTime;
  airdropTime += dt;
  if (airdropTime > kAirdropPeriod) {
    // The timer restarts even when the airdrop cannot show, because it is already up or the best
    // knife is level 4 or lower; the next try then comes a full period later.
    airdropTime = 0.0f;
    if (airdrop && !airdrop->activeSelf() && AppData::Instance().curMaxKnifeLevel > 4)
      ShowFor(airdrop.get(), kAirdropShown, airdropHide_);
  }
  DynamicData& run = DynamicData::Instance();
  // Only time outside the workshop counts towards the battle's duration, which SendEndPlay reports
  // and zeroes.
  if (!run.isAirportManager) run.duration += dt;
  RefreshBalances();  // every counter shows the balance of now, whoever changed it
}

void MainLayer::OnApplicationFocus(bool hasFocus) {
  // Landing also saves the record, but only if money was in the air or waiting; regaining the
  // focus does nothing.
  if (!hasFocus) LandAll();
}

void MainLayer::OnApplicationQuit() { LandAll(); }

// --- modes ---------------------------------------------------------------------------------------------

void MainLayer::SetPanel(engine::CanvasGroup* panel, bool shown) {
  if (!panel) return;
  // A hidden panel stays active: alpha takes it out of sight and the two flags keep it from
  // receiving or blocking touches.
  panel->alpha = shown ? 1.0f : 0.0f;
  panel->blocksRaycasts = shown;
  panel->interactable = shown;
}

void MainLayer::ShowWorkshopStage(bool shown) {
  AirportMainView* view = AirportMainView::Instance();
  if (view && view->stage) view->stage->SetActive(shown);
}

void MainLayer::ShowAirportManager() {
  // A paused battle keeps its inBattle mark while the workshop is shown; without a pause the
  // battle counts as over.
  if (battleHud && !DynamicData::Instance().isPause) battleHud->inBattle = false;
  RefreshStageLabel();
  SetPanel(airportManager.get(), true);
  SetPanel(BattlePanel.get(), false);
  DynamicData::Instance().isAirportManager = true;
  ShowWorkshopStage(true);
  SoundManager::PlaySound(MergeMain, true);
  SetActive(yuanhuan, true);
  SetActive(leftCenter, true);
  OnRefresh();
}

void MainLayer::HideAirportManager() {
  SetPanel(airportManager.get(), false);
  SetPanel(BattlePanel.get(), true);
  DynamicData::Instance().isAirportManager = false;
  ShowWorkshopStage(false);
  // Without a PlaneManager the music of theme 0 is asked for.
  PlayBattleMusic(PlaneManager::Instance() ? PlaneManager::Instance()->GetPlaneID() : 0);
  SetActive(yuanhuan, false);
  RefreshStageLabel();
  SetActive(quickEffect, false);
  SetActive(profitEffect, false);
}

void MainLayer::PlayBattleMusic(int themeId) {
  // The tutorial battle has its own music whatever the arena. Elsewhere an unknown theme, or one
  // without music, starts nothing and leaves the current sound alone.
  if (TutorialMode::BattleOn()) return SoundManager::PlaySound(SobeitMain, true);
  const ArenaThemeRow* theme = ArenaThemes::Of(themeId);
  if (theme && theme->music) SoundManager::PlaySound(*theme->music, true);
}

void MainLayer::ShowBattlePanel() { SetPanel(BattlePanel.get(), true); }

void MainLayer::HideBattlePanel() { SetPanel(BattlePanel.get(), false); }

void MainLayer::HideTopUI(int value) {
  if (!mainLayer) return;
  // Just the exact values 0 and 400 play an animation; every other value is ignored.
  if (value == 0)
    mainLayer->Play("TopDown");
  else if (value == 400)
    mainLayer->Play("TopUp");
}

// --- buttons -------------------------------------------------------------------------------------------

void MainLayer::OnBtnListener(const std::string& name) {
  // The click sounds before the name is looked at, so a name no branch knows still clicks and does
  // nothing more.
  SoundManager::PlaySound(UIBtn);
  DynamicData& run = DynamicData::Instance();
  if (name == "Airdrop") {
    SetActive(airdrop, false);
    ShowDlg(DlgAirdrop);
  } else if (name == "SynthesisBtn") {
    ShowAirportManager();
    HideBattlePanel();
  } else if (name == "BattleBtn") {
    HideAirportManager();
    ShowBattlePanel();
  } else if (name == "ListingBtn") {
    ShowDlg(DlgListing);
    GameObject* button = gameObject()->FindDeep(name, true);
    // Opening the menu hides the button's first child; the count is tested first because the
    // button may have none.
    if (button && button->childCount() > 0) button->GetChild(0)->SetActive(false);
  } else if (name == "LineBtn") {
    run.isGuideLine = !run.isGuideLine;
  } else if (name == "PauseBtn") {
    if (battleHud) battleHud->PauseBtn();
  } else if (name == "ReStartBtn") {
    if (battleHud) battleHud->Settment();
  } else if (name == "TimeBtn") {
    run.isTimeScale = !run.isTimeScale;
    run.timeScale = run.isTimeScale ? kFastTimeScale : kSlowTimeScale;
  } else if (name == "QuickUpgradeBtn") {
    QuickUpgradeByAd();
  } else if (name == "RankBtn") {
    ShowDlg(DlgRank);
  } else if (name == "ShopBtn") {
    ShowDlg(DlgKnifeShop);
  } else if (name == "PlaneBtn") {
    BuyPlane();
  } else if (name == "StartBtn") {
    if (battleHud) battleHud->StartBtn();
  }
}

void MainLayer::QuickUpgradeByAd() {
  if (isAd) return;
  isAd = true;
  Analytics::GetItem("加速", "双倍收益加速", 1, "广告视频").Send();
  SDKTool* sdk = SDKTool::Instance();
  if (!sdk) return;
  engine::Ref<MainLayer> self(this);
  // A failed advert grants nothing; the button stays inert until the next battle start clears isAd.
  sdk->ShowVideo(AdScene::kMain, [self] {
    if (!self) return;
    // The boost is granted before QuickRate starts the countdown, whose loop ends as soon as it
    // finds no time left.
    Boosts::GrantSpeedUp(AppData::Instance());
    ShowDlg(DlgSkillTip, std::string(kSpeedUpTip));
    self->QuickRate();
    self->isAd = false;
  });
}

// --- buying a knife ------------------------------------------------------------------------------------

void MainLayer::BuyPlane() {
  LayoutBox* grid = Grid();
  // A missing grid is handled like a full one. The check comes before the payment, so no coins are
  // taken for a knife that has no place.
  if (!grid || !grid->GetEmptyBox()) {
    ShowDlg(DlgTip, std::string(kFullGridTip));
    RaiseSynthesisCue();
    return;
  }
  // Works out the offer again right before paying, so the price charged and the level delivered
  // belong together.
  MinimumCoinCost();
  AppData& data = AppData::Instance();
  if (!Purse::TrySpend(Purse::Money::Coins, costCoin, "合成界面购买刀", Purse::Report::WholeNumbers32)) {
    ShowDlg(DlgGetCoin);
  } else {
    // Counts the purchase towards the price of later offers. costCoin and nowPlaneLevel still
    // describe the knife just paid for, until MinimumCoinCost runs again.
    data.coinRatesDic()[nowPlaneLevel] += 1;
    if (curBuyPlane) curBuyPlane->sprite = engine::SpriteLibrary::Get(Utils::KnifeSpriteName(nowPlaneLevel));
    SetLabel(curBuyCoin.get(), Utils::SetNumGUI(costCoin));
    SoundManager::PlaySound(BuyKnife);
    bool proc = false;
    // The 3.2% draw is made on every paid purchase, even while the best knife is below level 5 and
    // the offer cannot come up.
    Utils::GetPseudoRandom(kAdvancedChance, proc);
    if (proc && data.curMaxKnifeLevel >= kAdvancedFromLevel)
      OfferAdvanced();
    else if (AirportManager* manager = AirportManager::Instance())
      manager->CreatePlane(nowPlaneLevel);
  }
  RaiseSynthesisCue();
  // Brings the next offer and its price onto the button, now that the purchase count has grown.
  OnRefresh();
}

// The offer settles its purchase once, whatever the dialog does afterwards: one purchase, one knife.
void MainLayer::OfferAdvanced() {
  const AppData& data = AppData::Instance();
  // Copies of a std::function copy their captures; sharing the flag lets one settled copy stop all
  // the others.
  auto settled = std::make_shared<bool>(false);
  engine::Ref<MainLayer> self(this);
  // The bought level is captured by value, because an OnRefresh while the dialog is open can move
  // nowPlaneLevel to another knife.
  std::function<void(bool)> callback = [self, settled, bought = nowPlaneLevel](bool taken) {
    if (*settled || !self) return;
    *settled = true;
    self->SettleAdvanced(bought, taken);
  };
  // The second number is how many levels the offer lies above the purchase: a bought level 3 with
  // a best knife of 8 gives 5.
  ShowDlg(DlgAdvanced, AdvancedOffer{nowPlaneLevel, data.curMaxKnifeLevel - nowPlaneLevel, callback});
}

// Places the offered knife (taken) or the bought one; the offer closes itself.
void MainLayer::SettleAdvanced(int boughtLevel, bool taken) {
  if (!taken) ShowDlg(DlgTip, std::string(kAdFailedTip));
  // With a best knife of 9 and a bought level 5, a taken offer places a 9 and a refused one the 5,
  // so the player gets a knife for the coins either way.
  AirportManager::PlacePaidKnife(taken ? AppData::Instance().curMaxKnifeLevel : boughtLevel);
  OnRefresh();
}

// --- coin and diamond flights --------------------------------------------------------------------------

glm::vec3 MainLayer::FlightLocal(engine::Transform* object) const {
  if (!object || !coinObj || !coinObj->parent()) return glm::vec3(0.0f);
  // FlyIcon sets local positions under the template's parent, so a world position has to be
  // brought into that space first. With the object or the template missing, flights start from its
  // origin.
  return coinObj->parent()->transform()->InverseTransformPoint(object->position());
}

void MainLayer::CollectCoin(glm::vec3 startPos, engine::Transform* endPos, int count, double coin, int type) {
  // No icons or no counter to fly to: the amount is credited at once instead of being lost.
  if (count <= 0 || !endPos) return FlightBooks::Credit(coin, type);
  // The icons share a full circle evenly, so 8 of them leave 45 degrees apart.
  const float step = 2.0f * float(M_PI) / float(count);
  const std::vector<double> shares = FlightBooks::Shares(coin, count);
  for (int i = 0; i < count; ++i) FlyIcon(startPos, endPos, float(i) * step, shares[size_t(i)], type);
}

void MainLayer::FlyIcon(glm::vec3 startPos, engine::Transform* endPos, float angle, double share, int type) {
  const engine::Ref<GameObject>& model = type == BaseCoin::kDiamond ? diamondObj : coinObj;
  PoolManager* pools = PoolManager::Instance();
  // Coins and diamonds share one pool, so the unit is picked by its id; without a pool or a
  // template there is no icon.
  UnitPool* unit = pools && model ? pools->GetUnit(PoolManager::CoinPool,
                                                   [type](UnitPool* candidate) {
                                                     auto* icon = dynamic_cast<BaseCoin*>(candidate);
                                                     return icon && icon->id == type;
                                                   })
                                  : nullptr;
  auto* icon = dynamic_cast<BaseCoin*>(unit);
  if (!icon) return FlightBooks::Credit(share, type);  // no icon to show: the money still arrives
  GameObject* object = icon->gameObject();
  object->SetParent(model->parent(), false);
  engine::Transform* t = object->transform();
  const glm::vec3 scale = model->transform()->localScale;
  // A pooled icon can come back from an earlier flight in mid-spin or mid-pulse, so scale,
  // rotation and position are all set afresh.
  t->localScale = scale;
  t->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  t->localPosition = startPos + kIconLift;
  // Booked before the launch, so the share is already covered if everything has to be landed or
  // saved.
  books_.Add(object, share, type);

  engine::Ref<MainLayer> self(this);
  engine::Ref<BaseCoin> flying(icon);
  engine::Ref<engine::Transform> target(endPos);
  IconFlight{}.Launch(t, angle, *endPos, [self, flying, target] {
    if (self) self->Land(flying, target);
  });
}

void MainLayer::Land(engine::Ref<BaseCoin> icon, engine::Ref<engine::Transform> endPos) {
  // If LandAll has already paid this icon, the books no longer hold it and a late arrival stops
  // here.
  if (!icon || !books_.Land(icon->gameObject())) return;
  if (endPos && !isScaleCoin) Pulse(endPos.get(), kLandPulse);
  // The spin has no end of its own, so it must be killed before the icon goes back to the pool, or
  // it would keep turning there and into its next use.
  Tween::Kill(icon->transform());
  if (PoolManager* pools = PoolManager::Instance()) pools->SetUnit(icon.get());
  SoundManager::PlaySound(Coin);
  OnRefresh();
}

// Everything still on its way is credited now (the recycle payout too) and the record saved.
void MainLayer::LandAll() {
  if (pendingRecycle_ <= 0 && books_.empty()) return;
  // Stopped before the waiting payout is credited here; otherwise it would wake later and fly
  // icons worth nothing.
  StopCoroutine(delAreaPlane);
  FlightBooks::Credit(pendingRecycle_, BaseCoin::kCoin);
  pendingRecycle_ = 0;
  for (GameObject* icon : books_.LandAll()) {
    // Pooled icons are not destroyed, so their tweens must be ended by hand before the pool takes
    // them back.
    Tween::Kill(icon->transform());
    if (PoolManager* pools = PoolManager::Instance()) pools->SetUnit(icon->GetComponent<BaseCoin>());
  }
  AppData::Instance().SaveData();
  OnRefresh();
}

// Saves the balances as they will be once everything has landed, then puts the shown ones back
// while the icons fly on. With 100 coins, 30 in the air and 10 waiting to be paid for recycling,
// the record says 140 and the counter stays at 100.
void MainLayer::SaveAsLanded() {
  AppData& data = AppData::Instance();
  const double coins = data.coinCount;
  const double diamonds = data.diamonds;
  FlightBooks::Credit(pendingRecycle_, BaseCoin::kCoin);
  books_.CreditInAir();
  data.SaveData();
  data.coinCount = coins;
  data.diamonds = diamonds;
}

void MainLayer::Pulse(engine::Transform* counter, float scale) {
  // One flag covers every counter of the layer. Callers test it before calling, so two pulses
  // never pull at a counter's scale together.
  isScaleCoin = true;
  engine::Ref<MainLayer> self(this);
  engine::Sequence::Create()
      .Append(Tween::Scale(counter, scale, kPulseHalf))
      .Append(Tween::Scale(counter, 1.0f, kPulseHalf))
      .SetTarget(counter)
      .OnComplete([self] {
        if (self) self->isScaleCoin = false;
      });
}

void MainLayer::CoinCollect(double amount) {
  CollectCoin(glm::vec3(0.0f), coinTarget.get(), kFlightIcons, amount, BaseCoin::kCoin);
}

void MainLayer::DiamondsCollect(double amount) {
  CollectCoin(glm::vec3(0.0f), diamondTarget.get(), kFlightIcons, amount, BaseCoin::kDiamond);
}

void MainLayer::BattleCoinCollect(double amount) {
  CollectCoin(glm::vec3(0.0f), battleCoinImg.get(), kFlightIcons, amount, BaseCoin::kCoin);
}

void MainLayer::OfflineCoin(double amount) {
  // Starts from the coin template's own place, unlike the three collects above, which start from
  // the origin of its parent.
  const glm::vec3 start = coinObj ? coinObj->transform()->localPosition : glm::vec3(0.0f);
  CollectCoin(start, coinTarget.get(), kFlightIcons, amount, BaseCoin::kCoin);
}

// A payout still waiting when the next knife is sold is paid together with it.
void MainLayer::DelAreaPlane(double coin) {
  pendingRecycle_ += coin;
  // The half second starts over with every sale: knives sold for 40 and 60, 0.3 seconds apart, are
  // paid as one flight of 100, 0.8 seconds after the first.
  StopCoroutine(delAreaPlane);
  delAreaPlane = StartCoroutine(IDelAreaPlane());
}

engine::Routine MainLayer::IDelAreaPlane() {
  co_await engine::WaitForSeconds{kRecycleDelay};
  // Taken out of pendingRecycle_ before the flight starts. From then on the books answer for it,
  // and LandAll cannot pay it a second time.
  const double coin = pendingRecycle_;
  pendingRecycle_ = 0;
  CollectCoin(FlightLocal(delArea.get()), coinTarget.get(), kRecycleIcons, coin, BaseCoin::kCoin);
}

void MainLayer::CoinBeat() {
  if (coinTarget && !isScaleCoin) Pulse(coinTarget.get(), kBeatPulse);
}

// --- boosts (shown here, counted down by Boosts) --------------------------------------------------------

void MainLayer::QuickRate() {
  // Besides the countdown this shows the effect for a moment, which is why OnShow calls
  // StartQuickRoutine directly when it merely resumes a boost.
  StartQuickRoutine();
  ShowFor(quickEffect.get(), kBoostEffectSeconds, quickEffectHide_);
}

void MainLayer::ProfitRate() {
  StartProfitRoutine();
  ShowFor(profitEffect.get(), kBoostEffectSeconds, profitEffectHide_);
}

void MainLayer::StartQuickRoutine() {
  // Ends an earlier countdown, so that two loops do not both write the label and switch quickPoint
  // off.
  StopCoroutine(quickRateCor);
  quickRateCor = StartCoroutine(IQuickRate());
}

void MainLayer::StartProfitRoutine() {
  StopCoroutine(profitRateCor);
  profitRateCor = StartCoroutine(IProfitRate());
}

engine::Routine MainLayer::IQuickRate() {
  co_await engine::NextFrame{};
  SetActive(quickPoint, true);
  AppData& data = AppData::Instance();
  // The loop only reads the time left, so a boost extended meanwhile simply keeps it running.
  while (data.curQuickTime > 0.0f) {
    SetLabel(doubleTime.get(), Clock(data.curQuickTime));
    co_await engine::NextFrame{};
  }
  SetActive(quickPoint, false);
}

engine::Routine MainLayer::IProfitRate() {
  co_await engine::NextFrame{};
  SetActive(profitPoint, true);
  AppData& data = AppData::Instance();
  // Works as IQuickRate does, on the profit boost's own time, label and marker.
  while (data.ProfitRateTime > 0.0f) {
    SetLabel(fiveTime.get(), Clock(data.ProfitRateTime));
    co_await engine::NextFrame{};
  }
  SetActive(profitPoint, false);
}

void MainLayer::ShowFor(GameObject* object, float seconds, engine::RoutineHandle& handle) {
  if (!object) return;
  object->SetActive(true);
  // Restarts the hiding delay, so an object shown again stays for the full time and is not hidden
  // by the earlier call. Each object needs a handle of its own for this.
  StopCoroutine(handle);
  handle = StartCoroutine(IHideAfter(object, seconds));
}

engine::Routine MainLayer::IHideAfter(engine::Ref<GameObject> object, float seconds) {
  // The object is held as a Ref and tested by SetActive, so it may disappear during the wait.
  co_await engine::WaitForSeconds{seconds};
  SetActive(object, false);
}
