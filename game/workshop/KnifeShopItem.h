#pragma once
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/config/KnifeInfo.h"
#include "game/ui/PriceLabel.h"

// One row of the knife shop: a knife level with its picture, income and price. Old levels sell for coins,
// the two levels three and two below the best knife for diamonds (the lower one also for an advert); the
// best two and the levels not made yet are locked. A bought knife arrives as a delivery box on the grid.
class KnifeShopItem : public engine::Component {
 public:
  // How the row's knife is sold, with M the best knife level made and L the row's level.
  enum class Price { Coins, Diamonds };
  enum class State { NotMade, TopTwo, ForSale };
  static constexpr const char* kPriceTrigger = "Tank";
  static constexpr const char* kPictureTrigger = "Shock";
  static constexpr const char* kFullGridTip = "武器栏已满，请先合成或回收武器";
  static constexpr const char* kNoCoinTip = "Not Enough Coin";
  static constexpr const char* kNoDiamondTip = "Not Enough Diamond";

  engine::Ref<engine::Text> tankName;
  engine::Ref<engine::Image> tankImg;
  engine::Ref<engine::Text> profit;
  engine::Ref<engine::Text> tankCost;
  engine::Ref<engine::Image> costImg;
  engine::Ref<engine::Image> costLock;
  engine::Ref<engine::Text> tankLv;
  engine::Ref<engine::Animator> tankCoin;
  std::shared_ptr<engine::Sprite> diamImg;
  std::shared_ptr<engine::Sprite> coinImg;
  engine::Ref<engine::Button> buyBtn;
  engine::Ref<engine::GameObject> adBtn;
  KnifeInfo _info;
  bool isLook = false;
  bool isAd = false;

  void OnShow(const KnifeInfo& info);
  void OnRefresh();
  void OnBtnListener(const std::string& name);
  // The price turns red while the player cannot pay it.
  void ShowAffordable();

  static Price PriceOf(int level, int maxLevel);
  static State StateOf(int level, int maxLevel, bool made);
  // The income label: whole coins a second of one slot with this knife at normal rates.
  static std::string IncomeText(int level);

 private:
  void Buy();
  void BuyForDiamonds();
  void BuyForCoins();
  void BuyByAd();
  void AdWatched(int level);
  // Sends the row's knife to the grid as a delivery box and shows the new balances.
  void Deliver() const;
  // False, with the tip, when the grid has no empty slot: nothing is paid then.
  bool CheckGridRoom() const;
  void Shake();
  void RefreshBalances() const;

  PriceLabel price_;
  double priceValue_ = 0;
  bool priceInDiamonds_ = false;
};
