/*
 * Creates the objects of the main layer's areas and, in the same pass, stores those the game
 * changes later in MainLayer's fields. TopBar, Workshop, Battle and FlyLayer each add one child to
 * the layer, and siblings draw in the order they are created, so the order of these calls decides
 * what covers what. The layer builder keeps the layer inactive until they have all run, so the
 * fields are filled before it is switched on. Pill, IconButton and Counter are the shared pieces
 * the areas are put together from.
 */
#include "content/builders/ui/MainLayerParts.h"

#include <algorithm>

#include "content/builders/ui/BattleHudParts.h"
#include "content/builders/ui/DialogKit.h"
#include "content/builders/ui/LayerKit.h"
#include "content/builders/workshop/WorkshopKit.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/assets/BaseCoin.h"
#include "game/ui/MainLayer.h"
#include "game/workshop/AirportManager.h"
#include "game/workshop/DelArea.h"
#include "game/workshop/DragOnPic.h"
#include "game/workshop/LayoutBox.h"

namespace {

using engine::GameObject;
using engine::HexColor;
using engine::UiStyle;

// The places below are offsets from the bar's centre, so x runs from -530 to 530 and y from -100
// to 100. The badge ends at x = -435 + 68 = -367 and the experience bar starts at -170 - 185 =
// -355, which leaves 12 pixels between them.
constexpr glm::vec2 kTopBarSize{1060.0f, 200.0f};
constexpr glm::vec2 kBadgeAt{-435.0f, 4.0f};
constexpr float kBadgeSize = 136.0f;
constexpr glm::vec2 kExpBarAt{-170.0f, 26.0f};
constexpr glm::vec2 kExpBarSize{370.0f, 56.0f};
constexpr float kExpBarInset = 16.0f;
// An offset inside the bar, though the label is a child of the workshop panel: Workshop adds
// kTopBarAt, which gives y = 852 - 42 = 810. Move the bar and the label follows, but the bar's
// slide animation does not carry it along.
constexpr glm::vec2 kStageLabelAt{-170.0f, -42.0f};
constexpr glm::vec2 kStageLabelSize{370.0f, 50.0f};
constexpr glm::vec2 kCounterSize{290.0f, 70.0f};
constexpr glm::vec2 kCoinsAt{345.0f, 46.0f};
constexpr glm::vec2 kDiamondsAt{345.0f, -38.0f};
constexpr float kCounterIcon = 84.0f;
constexpr float kFlyingIcon = 58.0f;
constexpr glm::vec4 kBarTop = HexColor(0x1d2f5e, 0.92f);
constexpr glm::vec4 kBarBottom = HexColor(0x121d3d, 0.92f);
constexpr glm::vec4 kBarBorder = HexColor(0x3a5a9a);

// A counter's backing with its icon (the object money flies to) and its amount, named after their fields.
void Counter(const std::string& name, GameObject* parent, glm::vec2 at, const std::string& icon,
             const std::string& target, engine::Ref<engine::Transform>& targetField, const std::string& amount,
             engine::Ref<engine::Text>& amountField) {
  GameObject* back = MainLayerParts::Pill(name, parent, kCounterSize, at);
  // The icon is a sibling of the backing, made after it so that it draws on top. Its centre lies
  // 145 - 8 = 137 pixels left of the backing's, so an 84 pixel icon sticks out 34 pixels past the
  // left end.
  targetField = LayerKit::Painted(target, icon, parent, glm::vec2(kCounterIcon),
                                  at - glm::vec2(kCounterSize.x * 0.5f - 8.0f, 0.0f))
                    ->transform();
  // The amount is 220 wide and shifted right by 22, so it starts at x = -88 in the backing, just
  // clear of the icon, whose right edge is at -137 + 42 = -95.
  amountField =
      WorkshopKit::Number(amount, back, "0", kCounterSize - glm::vec2(70.0f, 8.0f), {22.0f, 0.0f}, UiStyle::kLabelSize);
}

engine::Slider* ExpBar(GameObject* parent) {
  engine::Image* frame = DialogKit::Picture("synthesisCurLevelExpSlider", parent,
                                            engine::SpriteLibrary::Get("UI/ExpBarFrame"), kExpBarSize, kExpBarAt);
  // The fallback has to come before the border is set: a missing picture leaves the sprite null,
  // and the next line writes through it. Its radius of 28 is half the height, which makes round
  // ends.
  frame->sprite =
      frame->sprite ? frame->sprite : engine::SpriteFactory::RoundedRect(370, 56, 28, kBarBottom, kBarBottom);
  frame->sprite->border = glm::vec4(30.0f);
  frame->raycastTarget = false;
  return DialogKit::Gauge(frame, engine::SpriteLibrary::Get("UI/ExpBarFill"), kExpBarInset);
}

}  // namespace

void MainLayerParts::TopBar(MainLayer* main, GameObject* layer) {
  GameObject* bar = DialogKit::Picture("TopBar", layer,
                                       engine::SpriteFactory::RoundedRect(int(kTopBarSize.x), int(kTopBarSize.y), 44.0f,
                                                                          kBarTop, kBarBottom, kBarBorder, 4.0f),
                                       kTopBarSize, MainLayerParts::kTopBarAt)
                        ->gameObject();
  // The backing is only decoration, so presses on it go through to what lies below.
  bar->GetComponent<engine::Image>()->raycastTarget = false;
  engine::Image* badge = LayerKit::Painted("PlayerBadge", "UI/PlayerBadge", bar, glm::vec2(kBadgeSize), kBadgeAt);
  main->synthesisPlayerLevel = WorkshopKit::Number("synthesisPlayerLevel", badge->gameObject(), "1",
                                                   glm::vec2(kBadgeSize * 0.6f), {0.0f, 2.0f}, UiStyle::kButtonSize);
  // Stored before the amount is made, because the next statement reads this field to find its
  // parent.
  main->synthesisCurLevelExpSlider = ExpBar(bar);
  main->synthesisCurLevelExp =
      WorkshopKit::Number("synthesisCurLevelExp", main->synthesisCurLevelExpSlider->gameObject(), "0",
                          kExpBarSize - glm::vec2(30.0f, 10.0f), {0.0f, 2.0f}, UiStyle::kSmallSize);
  Counter("Coins", bar, kCoinsAt, "UI/Coin", "coinTarget", main->coinTarget, "synthesisCurCoin",
          main->synthesisCurCoin);
  Counter("Diamonds", bar, kDiamondsAt, "UI/Diamond", "diamondTarget", main->diamondTarget, "synthesisDiamonds",
          main->synthesisDiamonds);
}

namespace {

// Flying icons: pooled copies of these two templates, drawn above both panels.
GameObject* FlyingIcon(GameObject* parent, const std::string& sprite, int id) {
  // The object takes its name from the id: kCoin gives coinObj and any other value gives
  // diamondObj, matching the MainLayer field that FlyLayer stores it in.
  GameObject* icon =
      LayerKit::Painted(id == BaseCoin::kCoin ? "coinObj" : "diamondObj", sprite, parent, glm::vec2(kFlyingIcon))
          ->gameObject();
  // Switched off before BaseCoin is added, so the template itself stays out of sight and only
  // copies that are switched on show.
  icon->SetActive(false);
  auto* unit = icon->AddComponent<BaseCoin>();
  unit->poolType = PoolManager::CoinPool;
  unit->id = id;
  return icon;
}

}  // namespace

void MainLayerParts::FlyLayer(MainLayer* main, GameObject* layer) {
  GameObject* fly = LayerKit::FullScreen("FlyLayer", layer)->gameObject();
  // The lambdas capture nothing; sprite and id are fixed in their bodies, so they do not depend on
  // this call's locals if the engine runs them again for a copy.
  main->coinObj =
      engine::Prefab::Instantiate([](GameObject* p) { return FlyingIcon(p, "UI/Coin", BaseCoin::kCoin); }, fly);
  main->diamondObj =
      engine::Prefab::Instantiate([](GameObject* p) { return FlyingIcon(p, "UI/Diamond", BaseCoin::kDiamond); }, fly);
}

engine::Button* MainLayerParts::IconButton(const std::string& name, GameObject* parent,
                                           const engine::ButtonColors& colors, glm::vec2 size, glm::vec2 position,
                                           const std::string& icon, const std::string& label) {
  engine::Button* button = DialogKit::SecondaryButton(name, parent, label, position, size);
  // SecondaryButton supplies the structure, and the caller's colours are put on afterwards; that
  // is how the kAdvert buttons are made from it too.
  DialogKit::Paint(button, colors);
  // The shorter side sets the icon's size, so it fits a button of any shape. For 230 by 210 with a
  // caption the icon is 210 * 0.56 = 117.6, raised by 29.4; for 140 by 140 without one it is
  // 100.8, raised by 6.
  const float iconSize = std::min(size.x, size.y) * (label.empty() ? 0.72f : 0.56f);
  const float iconY = label.empty() ? 6.0f : size.y * 0.14f;
  LayerKit::Painted("Icon", icon, button->gameObject(), glm::vec2(iconSize), {0.0f, iconY});
  // The caption is laid out even when label is empty, and the pointer is used unchecked, so the
  // button must have a label object in both cases. At a height of 210 the caption is 63 high and
  // centred at y = -56.7.
  LocalizationText* caption = DialogKit::LabelOf(button);
  caption->rectTransform()->SetSizeDelta({size.x - 24.0f, size.y * 0.3f});
  caption->rectTransform()->SetAnchoredPosition({0.0f, -size.y * 0.27f});
  caption->resizeTextMaxSize = UiStyle::kBodySize;
  return button;
}

GameObject* MainLayerParts::Pill(const std::string& name, GameObject* parent, glm::vec2 size, glm::vec2 position) {
  engine::Image* pill = DialogKit::Picture(name, parent, engine::SpriteLibrary::Get("UI/CounterBack"), size, position);
  // Without the library's picture a capsule is drawn at the pill's own size. This also guarantees
  // a sprite for the border line below.
  if (!pill->sprite)
    pill->sprite = engine::SpriteFactory::RoundedRect(int(size.x), int(size.y), size.y * 0.5f, kBarBottom, kBarBottom);
  // The border must cover the round ends, or they stretch with the width. 36 is the radius of the
  // tallest pill made in this file, the income line: 72 * 0.5.
  pill->sprite->border = glm::vec4(36.0f);
  pill->raycastTarget = false;
  return pill->gameObject();
}

// --- workshop ------------------------------------------------------------------------------------------

namespace {

// The drop target spans y = 300 to 700 and the pedestal 220 to 420, so the pedestal reaches 120
// pixels into the target's lower part.
constexpr glm::vec2 kDisplayAt{0.0f, 500.0f};
constexpr glm::vec2 kDisplaySize{600.0f, 400.0f};
constexpr glm::vec2 kPedestalAt{0.0f, 320.0f};
constexpr glm::vec2 kPedestalSize{520.0f, 200.0f};
constexpr glm::vec2 kGridAt{0.0f, 170.0f};
constexpr float kEdgeX = 455.0f;
constexpr float kUpperRowY = 600.0f;
constexpr float kLowerRowY = 430.0f;
constexpr glm::vec2 kEdgeButton{140.0f, 140.0f};
constexpr glm::vec2 kTimerSize{150.0f, 54.0f};
// Measured between centres: a button reaches 70 below its own and a timer 27 above its own, so 100
// leaves a gap of 3 pixels.
constexpr float kTimerBelow = 100.0f;
constexpr glm::vec2 kIncomeAt{0.0f, -335.0f};
constexpr glm::vec2 kIncomeSize{460.0f, 72.0f};
constexpr glm::vec2 kRecycleAt{415.0f, -480.0f};
constexpr glm::vec2 kRankAt{-415.0f, -480.0f};
constexpr float kRecycleSize = 170.0f;
constexpr float kButtonRowY = -748.0f;
constexpr glm::vec2 kSideButton{230.0f, 210.0f};
// The buy button ends at x = 215 and a side button starts at 365 - 115 = 250, a gap of 35.
// Widening either means moving this too.
constexpr float kSideButtonX = 365.0f;
constexpr glm::vec2 kBuyButton{430.0f, 232.0f};
constexpr glm::vec4 kBoostGlow = HexColor(0xfff27a);

// A boost's count-down in its pill.
GameObject* Timer(const std::string& name, const std::string& timeName, GameObject* parent, glm::vec2 at,
                  engine::Ref<engine::Text>& time) {
  GameObject* pill = MainLayerParts::Pill(name, parent, kTimerSize, at);
  // The text goes out through the reference and the pill is returned, so the caller can show or
  // hide both by switching the pill.
  time = WorkshopKit::Number(timeName, pill, "00:00", kTimerSize - glm::vec2(16.0f, 6.0f), {0.0f, 0.0f},
                             UiStyle::kSmallSize);
  return pill;
}

// The 5-second glow round a boost's place when the boost starts, drawn behind it.
GameObject* BoostGlow(const std::string& name, GameObject* parent, glm::vec2 at) {
  GameObject* glow = WorkshopKit::Glow(name, parent, kEdgeButton.x * 1.6f, kBoostGlow, at)->gameObject();
  // First among its siblings means drawn before them, whenever it is created. For the profit glow
  // the parent is the whole workshop panel, so it ends up behind everything there.
  glow->SetAsFirstSibling();
  glow->SetActive(false);
  return glow;
}

void EdgeButtons(MainLayer* main, GameObject* panel) {
  // The listing and the speed boost share this parent, so leftCenter can switch both at once; the
  // airdrop and profit boost sit on the panel itself.
  GameObject* left = LayerKit::FullScreen("leftCenter", panel)->gameObject();
  main->leftCenter = left;
  // The listing's red dot is its first child: opening the listing hides it.
  engine::Button* listing = MainLayerParts::IconButton("ListingBtn", left, UiStyle::kSecondary, kEdgeButton,
                                                       {-kEdgeX, kUpperRowY}, "UI/IconMenu");
  DialogKit::RedDot("RedDot", WorkshopKit::RectOf(listing->gameObject()))->gameObject()->SetAsFirstSibling();
  const glm::vec2 quickAt{-kEdgeX, kLowerRowY};
  main->quickEffect = BoostGlow("quickEffect", left, quickAt);
  MainLayerParts::IconButton("QuickUpgradeBtn", left, UiStyle::kAdvert, kEdgeButton, quickAt, "UI/IconSpeedUp");
  main->quickPoint = Timer("quickPoint", "doubleTime", left, quickAt - glm::vec2(0.0f, kTimerBelow), main->doubleTime);
  // Only the count-down is hidden: the boost's button stays, unlike the profit boost below, where
  // the icon goes as well.
  main->quickPoint->SetActive(false);

  engine::Image* airdrop = LayerKit::Painted("Airdrop", "kongtou2", panel, kEdgeButton * 1.15f, {kEdgeX, kUpperRowY});
  // Painted turns presses off, so they have to be turned on again for the button added next.
  airdrop->raycastTarget = true;
  airdrop->gameObject()->AddComponent<engine::Button>();
  airdrop->gameObject()->SetActive(false);
  main->airdrop = airdrop->gameObject();
  // The profit boost shows only while it runs: its icon over its count-down.
  const glm::vec2 profitAt{kEdgeX, kLowerRowY};
  // Kept outside profitPoint, so the glow can end while the icon and count-down stay.
  main->profitEffect = BoostGlow("profitEffect", panel, profitAt);
  GameObject* profit = DialogKit::Node("profitPoint", panel, kEdgeButton, profitAt)->gameObject();
  LayerKit::Painted("Icon", "UI/IconProfit", profit, kEdgeButton * 0.9f);
  // The returned pill is not needed here: the timer is a child of profit and shows and hides with
  // it.
  Timer("fiveTimer", "fiveTime", profit, {0.0f, -kTimerBelow}, main->fiveTime);
  profit->SetActive(false);
  main->profitPoint = profit;
}

// The display's drop target over the 3D knife, and the glowing pedestal under it.
void KnifeDisplay(MainLayer* main, GameObject* panel) {
  // Made before the drop target, so the pedestal draws under it where they overlap, and being a
  // painted picture it takes no presses from it.
  main->yuanhuan = LayerKit::Painted("yuanhuan", "UI/Yuanhuan", panel, kPedestalSize, kPedestalAt)->gameObject();
  WorkshopKit::Target("AirportMain", panel, kDisplaySize, kDisplayAt, DragOnPic::kAirportMainTag);
}

void Grid(GameObject* panel) {
  GameObject* grid = DialogKit::Node("Grid", panel, {0.0f, 0.0f}, kGridAt)->gameObject();
  GameObject* slots = DialogKit::Node("Slots", grid, {0.0f, 0.0f})->gameObject();
  auto* layout = slots->AddComponent<LayoutBox>();
  auto* manager = grid->AddComponent<AirportManager>();
  manager->layoutBox = layout;
  // The template box hangs under Grid and not under Slots, which keeps it out of the children of
  // the object that LayoutBox sits on. A template must be registered under this name, with a Box
  // on its root, since GetComponent's result is stored unchecked.
  GameObject* item = engine::Resources::Instantiate("UIPrefabs/Box", grid);
  item->name = "BoxItem";
  item->SetActive(false);
  manager->boxItem = item->GetComponent<Box>();
}

void IncomeLine(MainLayer* main, GameObject* panel) {
  GameObject* pill = MainLayerParts::Pill("Income", panel, kIncomeSize, kIncomeAt);
  // Across the 460 wide pill the caption covers x = -220 to 10, the coin 14 to 66 and the amount
  // 60 to 220. The caption therefore shrinks to fit, as a longer translation would run into the
  // coin.
  main->OffLine_text = DialogKit::Number("OffLine_text", pill, "#Off Line Erarns#", {230.0f, 60.0f}, {-105.0f, 0.0f},
                                         UiStyle::kSmallSize);
  main->OffLine_text->resizeTextForBestFit = true;
  main->OffLine_text->resizeTextMaxSize = UiStyle::kSmallSize;
  LayerKit::Painted("CoinIcon", "UI/Coin", pill, glm::vec2(52.0f), {40.0f, 0.0f});
  main->avProfit = WorkshopKit::Number("avProfit", pill, "0/S", {160.0f, 60.0f}, {140.0f, 0.0f}, UiStyle::kBodySize);
  main->avProfit->color = UiStyle::kCoin;
}

void RecycleArea(MainLayer* main, GameObject* panel) {
  engine::Image* area = DialogKit::Picture("DelArea", panel, engine::SpriteLibrary::Get("UI/RecycleArea"),
                                           glm::vec2(kRecycleSize), kRecycleAt);
  area->type = engine::Image::Type::Simple;
  area->color.a = 0.7f;
  GameObject* object = area->gameObject();
  // The tag comes from DragOnPic's own constant, as the display's target does, so both sides keep
  // using the same string.
  object->tag = DragOnPic::kDelAreaTag;
  object->transform()->localScale = glm::vec3(0.95f);
  // The puff of a sale: the area's first child.
  engine::Image* cloud = WorkshopKit::Glow("Cloud", object, kRecycleSize, HexColor(0xffffff, 0.9f));
  // Invisible at rest. The state below starts at alpha 0.9 and ends at 0 after half a second, so
  // the cloud finishes as it began; its empty path means the animator's own object.
  cloud->color.a = 0.0f;
  cloud->gameObject()
      ->AddComponent<engine::Animator>()
      ->AddState(DelArea::kCloudAnim)
      .Scale("", {{0.0f, {0.5f, 0.5f, 1}}, {0.5f, {1.5f, 1.5f, 1}}}, engine::Ease::OutQuad)
      .Alpha("", {{0.0f, 0.9f}, {0.5f, 0.0f}});
  auto* bin = object->AddComponent<DelArea>();
  // Stands above the area: the centre is at 85 + 30 = 115 and the box is 56 high, so its lower
  // edge at 87 just clears the area's top at 85.
  bin->price = WorkshopKit::Number("salePrice", object, "+0", {200.0f, 56.0f}, {0.0f, kRecycleSize * 0.5f + 30.0f},
                                   UiStyle::kLabelSize);
  bin->price->color = UiStyle::kCoin;
  bin->price->gameObject()->SetActive(false);
  main->delArea = object->transform();
}

void BuyRow(MainLayer* main, GameObject* panel) {
  MainLayerParts::IconButton("RankBtn", panel, UiStyle::kSecondary, kEdgeButton, kRankAt, "UI/IconRank");
  engine::Button* shop = MainLayerParts::IconButton("ShopBtn", panel, UiStyle::kSecondary, kSideButton,
                                                    {-kSideButtonX, kButtonRowY}, "UI/IconShop", "#Weapon Store#");
  // IconButton made this caption; it is kept in a field and renamed after it, since the game's
  // text for it changes through MainLayer.
  main->ShopTip = DialogKit::LabelOf(shop);
  main->ShopTip->gameObject()->name = "ShopTip";
  engine::Button* start = MainLayerParts::IconButton("StartBtn", panel, UiStyle::kAdvert, kSideButton,
                                                     {kSideButtonX, kButtonRowY}, "UI/IconBattle", "#Game Start#");
  main->StartText = DialogKit::LabelOf(start);
  main->StartText->gameObject()->name = "StartText";

  // No label of its own, because the knife, the coin and the price fill the face. The knife covers
  // x = -200 to -40 and the coin -38 to 22.
  engine::Button* buy = DialogKit::PrimaryButton("PlaneBtn", panel, "", {0.0f, kButtonRowY}, kBuyButton);
  GameObject* face = buy->gameObject();
  main->curBuyPlane = LayerKit::Painted("curBuyPlane", "KnifeUI/Knife01", face, glm::vec2(160.0f), {-120.0f, 10.0f});
  LayerKit::Painted("CoinIcon", "UI/Coin", face, glm::vec2(60.0f), {-8.0f, 8.0f});
  // The price starts right of the coin (which ends at x = 22) and shrinks to fit, however long it is.
  main->curBuyCoin =
      WorkshopKit::Number("curBuyCoin", face, "100", {176.0f, 90.0f}, {120.0f, 8.0f}, UiStyle::kTitleSize);
}

}  // namespace

void MainLayerParts::Workshop(MainLayer* main, GameObject* layer) {
  GameObject* panel = LayerKit::FullScreen("airportManager", layer)->gameObject();
  // One group over the whole panel lets the workshop be faded or blocked as a unit, the
  // counterpart of the group in Battle.
  main->airportManager = panel->AddComponent<engine::CanvasGroup>();
  // The workshop's stage label sits in the top bar's place for it; the battle shows its own.
  main->synthesisCurLevel = DialogKit::Number("synthesisCurLevel", panel, "#Stage#1", kStageLabelSize,
                                              kTopBarAt + kStageLabelAt, UiStyle::kBodySize);
  // The display comes first and the edge buttons last, so where pieces overlap the later ones lie
  // on top.
  KnifeDisplay(main, panel);
  Grid(panel);
  IncomeLine(main, panel);
  RecycleArea(main, panel);
  BuyRow(main, panel);
  EdgeButtons(main, panel);
}

// --- battle --------------------------------------------------------------------------------------------

namespace {

// The label is 90 high, so its top is at 747, just under the top bar's lower edge at 852 - 100 =
// 752.
constexpr glm::vec2 kBattleStageAt{0.0f, 702.0f};
constexpr glm::vec2 kRunCoinsAt{0.0f, 628.0f};
constexpr glm::vec2 kRunCoinsSize{260.0f, 66.0f};

}  // namespace

// The stage label, the coins of the run, and the battle's heads-up display.
void MainLayerParts::Battle(MainLayer* main, GameObject* layer) {
  GameObject* panel = LayerKit::FullScreen("BattlePanel", layer)->gameObject();
  auto* group = panel->AddComponent<engine::CanvasGroup>();
  // The battle starts hidden. It lies over the workshop and fills the same screen, so besides
  // being transparent it must not catch presses meant for the panel below.
  group->alpha = 0.0f;
  group->blocksRaycasts = false;
  group->interactable = false;
  main->BattlePanel = group;
  main->curLevel =
      DialogKit::Number("curLevel", panel, "#Stage#1", {600.0f, 90.0f}, kBattleStageAt, UiStyle::kTitleSize);
  GameObject* coins = Pill("RunCoins", panel, kRunCoinsSize, kRunCoinsAt);
  // Centred at x = -130 + 36 = -94, the coin ends at -62, and the amount's box starts at 30 - 85 =
  // -55.
  main->battleCoinImg =
      LayerKit::Painted("battleCoinImg", "UI/Coin", coins, glm::vec2(64.0f), {-kRunCoinsSize.x * 0.5f + 36.0f, 0.0f})
          ->transform();
  main->tempCoin = WorkshopKit::Number("tempCoin", coins, "0", {170.0f, 58.0f}, {30.0f, 0.0f}, UiStyle::kLabelSize);
  BattleHudParts::Build(main, panel);
  // Has to follow Build: battleHud is dereferenced here, and nothing earlier in this method fills
  // it.
  main->battleHud->coinPoint = coins;
}
