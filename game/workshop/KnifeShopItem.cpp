/*
 * Fills one shop row from the player's record and carries out its purchases. OnRefresh derives
 * lock, currency and price from the row's level and the best level made, and keeps the price so
 * that ShowAffordable can judge the balance without working it out again. A tap enters at
 * OnBtnListener and goes on to a coin, diamond or advert purchase. The two paid ways test the
 * balance, then the grid, and only then spend and deliver; a completed purchase of either kind
 * ends in RefreshBalances, which has the enclosing dialog refresh.
 */
#include "game/workshop/KnifeShopItem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/assets/SoundManager.h"
#include "game/config/LocalizationManager.h"
#include "game/core/AppData.h"
#include "game/core/Economy.h"
#include "game/core/Purse.h"
#include "game/core/Utils.h"
#include "game/sdk/AdScene.h"
#include "game/sdk/AdType.h"
#include "game/sdk/Analytics.h"
#include "game/sdk/SDKTool.h"
#include "game/ui/UIMgr.h"
#include "game/workshop/AirportManager.h"
#include "game/workshop/KnifeShopDlg.h"

namespace {

constexpr const char* kShopMethod = "商城购买";
constexpr const char* kAdMethod = "广告获取";
constexpr glm::vec4 kUnknownKnife{0.0f, 0.0f, 0.0f, 1.0f};  // a level not made yet shows as a silhouette
constexpr glm::vec4 kKnownKnife{1.0f};

void ShowTip(const std::string& text) {
  if (UIMgr* ui = UIMgr::Instance()) ui->ShowDlg(DlgTip, text);
}

// Looks the level up without inserting it, so drawing a row adds nothing to the record; a level
// with no entry counts as 0.
int Bought(int level) {
  const auto& rates = AppData::Instance().coinRatesDic();
  auto found = rates.find(level);
  return found == rates.end() ? 0 : found->second;
}

}  // namespace

// With best level 10, levels 8 and 7 cost diamonds and the others coins. Level 1 is exempt, or it
// would cost diamonds while the best level is 3 or 4.
KnifeShopItem::Price KnifeShopItem::PriceOf(int level, int maxLevel) {
  bool justBelowTheTop = level == maxLevel - 2 || level == maxLevel - 3;
  return justBelowTheTop && level != 1 ? Price::Diamonds : Price::Coins;
}

// With best level 10, levels 10 and 9 are locked. Level 1 is exempt, so it can be bought even
// while the best level is 1 or 2.
KnifeShopItem::State KnifeShopItem::StateOf(int level, int maxLevel, bool made) {
  if (!made) return State::NotMade;
  bool topTwo = level == maxLevel || level == maxLevel - 1;
  return topTwo && level != 1 ? State::TopTwo : State::ForSale;
}

std::string KnifeShopItem::IncomeText(int level) {
  return Utils::SetNumGUI(double(Economy::ShopIncomeLabel(level))) + LocalizationManager::GetRunString("/second");
}

void KnifeShopItem::OnShow(const KnifeInfo& info) {
  _info = info;
  gameObject()->name = "KnifeShopItem" + std::to_string(info.id);  // a stable name per level for the driver
  isAd = false;
  OnRefresh();
  gameObject()->SetActive(true);
}

void KnifeShopItem::OnRefresh() {
  const AppData& data = AppData::Instance();
  const int level = _info.id;
  const int best = data.curMaxKnifeLevel;
  // True when the level is absent from the record of knives made, so StateOf gets its opposite.
  isLook = std::find(data.knifesIds.begin(), data.knifesIds.end(), level) == data.knifesIds.end();
  if (tankName) tankName->text = LocalizationManager::KnifeName(_info);
  if (tankLv) tankLv->text = "LV." + std::to_string(level);
  if (adBtn) adBtn->SetActive(best == level + 3);
  if (profit) profit->text = IncomeText(level);

  State state = StateOf(level, best, !isLook);
  if (tankImg) {
    tankImg->sprite = engine::SpriteLibrary::Get(Utils::KnifeSpriteName(level));
    tankImg->color = state == State::NotMade ? kUnknownKnife : kKnownKnife;
  }
  bool locked = state != State::ForSale;
  if (costLock) costLock->gameObject()->SetActive(locked);
  if (buyBtn) buyBtn->interactable = !locked;

  bool diamonds = PriceOf(level, best) == Price::Diamonds;
  if (costImg) costImg->sprite = diamonds ? diamImg : coinImg;
  double price = diamonds ? double(_info.knifeCost) : std::trunc(Economy::KnifeCoinPrice(level, Bought(level)));
  if (tankCost) tankCost->text = Utils::SetNumGUI(price);
  // Keeps the fraction that the label cuts off, because BuyForCoins charges the full value: a
  // price of 12.7 is passed to the label as 12, yet 12.2 coins do not count as enough.
  priceValue_ = diamonds ? price : Economy::KnifeCoinPrice(level, Bought(level));
  priceInDiamonds_ = diamonds;
  ShowAffordable();
}

void KnifeShopItem::ShowAffordable() {
  price_.Bind(tankCost.get());
  const AppData& data = AppData::Instance();
  price_.Show((priceInDiamonds_ ? data.diamonds : data.coinCount) >= priceValue_);
}

void KnifeShopItem::OnBtnListener(const std::string& name) {
  if (name == "AdBtn" && isAd) return;
  SoundManager::PlaySound(UIBtn);
  if (name == "BuyBtn")
    Buy();
  else if (name == "AdBtn")
    BuyByAd();
  OnRefresh();
}

// Works the currency out again from the present best level instead of reading priceInDiamonds_,
// which is only as fresh as the last OnRefresh.
void KnifeShopItem::Buy() {
  if (PriceOf(_info.id, AppData::Instance().curMaxKnifeLevel) == Price::Diamonds)
    BuyForDiamonds();
  else
    BuyForCoins();
}

void KnifeShopItem::BuyForDiamonds() {
  const int cost = _info.knifeCost;
  // Both refusals come before the spending. When diamonds and room are both lacking, only the
  // diamond tip shows.
  if (!Purse::CanAfford(Purse::Money::Diamonds, cost)) return ShowTip(kNoDiamondTip);
  if (!CheckGridRoom()) return;
  Purse::TrySpend(Purse::Money::Diamonds, cost, kShopMethod, Purse::Report::WholePrice);
  Analytics::ShopTrade(_info.name, Analytics::kDiamonds, Analytics::Integer(cost)).Send();
  Shake();
  Deliver();
}

// Charges the price that was tested (and shown) before; the next knife of this level then costs more.
void KnifeShopItem::BuyForCoins() {
  const double price = Economy::KnifeCoinPrice(_info.id, Bought(_info.id));
  if (!Purse::CanAfford(Purse::Money::Coins, price)) return ShowTip(kNoCoinTip);
  if (!CheckGridRoom()) return;
  Purse::TrySpend(Purse::Money::Coins, price, kShopMethod, Purse::Report::AsTheyAre);
  Analytics::ShopTrade(_info.name, Analytics::kCoins, Analytics::Real(price)).Send();
  Shake();
  // Counted after the old price was charged and before Deliver, whose refresh then shows the
  // raised price. A level without an entry starts from 0.
  AppData::Instance().coinRatesDic()[_info.id] += 1;
  Deliver();
}

// Call only after CheckGridRoom has passed: the grid is used here without a null test.
void KnifeShopItem::Deliver() const {
  AirportManager::Instance()->BuyPlaneGiftBox(_info.id);
  RefreshBalances();
}

// A missing grid or layout counts as full. The slot found is only a yes or no answer; it is not
// reserved.
bool KnifeShopItem::CheckGridRoom() const {
  AirportManager* grid = AirportManager::Instance();
  if (grid && grid->layoutBoxes() && grid->layoutBoxes()->GetEmptyBox()) return true;
  ShowTip(kFullGridTip);
  return false;
}

// The knife of an advert arrives through the grid's shop deliveries as soon as a slot is free, so the grid
// is not checked here; the delivery is kept in the record until then.
void KnifeShopItem::BuyByAd() {
  SDKTool* sdk = SDKTool::Instance();
  if (!sdk) return;
  isAd = true;
  Analytics::ShopTrade(_info.name, kAdMethod, Analytics::Integer(0)).Send();
  // The answer can come after the row is gone, so the callback tests its own reference. The level
  // is copied because the row may show another knife by then.
  engine::Ref<KnifeShopItem> self(this);
  const int level = _info.id;
  sdk->ShowVideo(AdScene::kKnifeShop, [self, level] {
    if (self) self->AdWatched(level);
  });
}

void KnifeShopItem::AdWatched(int level) {
  Shake();
  AirportManager::QueueShopDelivery(level);
  RefreshBalances();
  isAd = false;
}

void KnifeShopItem::Shake() {
  if (tankCoin) tankCoin->SetTrigger(kPriceTrigger);
  if (engine::Animator* picture = tankImg ? tankImg->GetComponent<engine::Animator>() : nullptr)
    picture->SetTrigger(kPictureTrigger);
}

void KnifeShopItem::RefreshBalances() const {
  if (KnifeShopDlg* shop = gameObject()->GetComponentInParent<KnifeShopDlg>()) shop->OnRefresh();
}
