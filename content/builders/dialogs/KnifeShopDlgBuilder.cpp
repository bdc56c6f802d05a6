// The knife shop: the balances under the title and the scrolling list of every knife level, each row with
// its picture, name, income and price button (locked on the levels that are not for sale).
#include "content/builders/dialogs/ProgressionParts.h"
#include "content/builders/ui/DialogKit.h"
#include "content/builders/ui/LayerKit.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/workshop/KnifeShopDlg.h"

namespace {

using engine::GameObject;
using engine::HexColor;
using engine::SpriteFactory;
using engine::UiStyle;

constexpr glm::vec2 kPanelSize{980.0f, 1620.0f};
constexpr glm::vec2 kRowSize{900.0f, 205.0f};
constexpr glm::vec2 kListSize{920.0f, 1300.0f};
constexpr float kListY = -90.0f;
// The row's parts fit side by side from the left: picture tile -443 to -267, texts -250 to 0,
// advert button 8 to 208, price button 216 to 436, inside a row that ends at 450. Widening one
// part means moving its neighbours.
constexpr glm::vec2 kBuySize{220.0f, 124.0f};
constexpr glm::vec2 kBuyAt{326.0f, -6.0f};
constexpr glm::vec2 kAdSize{200.0f, 110.0f};
constexpr glm::vec2 kAdAt{108.0f, -6.0f};
constexpr float kTextColumn = -125.0f;  // centre of the name and income column
constexpr float kTextWidth = 250.0f;
constexpr float kExitSeconds = 0.22f;

// The price pulses when the knife is bought ("Tank"); the picture shakes ("Shock").
engine::Animator* PriceAnimator(GameObject* price) {
  // The pulse swells quickly to 1.25 and is back at 1 after 0.2 s, so it leaves no lasting change
  // in size.
  auto* animator = price->AddComponent<engine::Animator>();
  // Runs on real time instead of game time, like the other animators of this dialog.
  animator->useRealTime = true;
  animator->AddState(KnifeShopItem::kPriceTrigger)
      .Scale("", {{0.0f, glm::vec3(1.0f)}, {0.08f, glm::vec3(1.25f)}, {0.2f, glm::vec3(1.0f)}}, engine::Ease::OutQuad);
  // One constant names both the state and what starts it, which is why it is passed twice.
  animator->AddTransition(KnifeShopItem::kPriceTrigger, KnifeShopItem::kPriceTrigger);
  return animator;
}

// The swing dies away, 12, -10, 6 and then 0 degrees, while the size peaks at 0.1 s. Both tracks
// end at the rest pose.
void ShakeAnimator(GameObject* picture) {
  auto* animator = picture->AddComponent<engine::Animator>();
  animator->useRealTime = true;
  animator->AddState(KnifeShopItem::kPictureTrigger)
      .Rotation("", {{0.0f, glm::vec3(0.0f)},
                     {0.05f, glm::vec3(0, 0, 12)},
                     {0.1f, glm::vec3(0, 0, -10)},
                     {0.15f, glm::vec3(0, 0, 6)},
                     {0.2f, glm::vec3(0.0f)}})
      .Scale("", {{0.0f, glm::vec3(1.0f)}, {0.1f, glm::vec3(1.15f)}, {0.2f, glm::vec3(1.0f)}});
  animator->AddTransition(KnifeShopItem::kPictureTrigger, KnifeShopItem::kPictureTrigger);
}

void BuildKnife(KnifeShopItem* item, GameObject* row) {
  constexpr glm::vec2 at{-355.0f, 0.0f};
  // Light enough that the black picture of a knife not made yet reads on it.
  auto tile =
      SpriteFactory::RoundedRect(176, 176, 30.0f, HexColor(0x8fb0ea), HexColor(0x5676bc), HexColor(0x34508c), 5.0f);
  engine::Image* back = DialogKit::Picture("KnifeBack", row, tile, {176.0f, 176.0f}, at);
  back->raycastTarget = false;
  item->tankImg = ProgressionParts::KnifePicture("tankImg", back->gameObject(), 160.0f);
  // The animator is on the picture alone; the tile and the level tag are not its children and stay
  // still during the shake.
  ShakeAnimator(item->tankImg->gameObject());
  auto tag = SpriteFactory::RoundedRect(104, 46, 18.0f, UiStyle::kRibbon, UiStyle::kRibbon, UiStyle::kRibbonEdge, 3.0f);
  // Sits over the tile's upper left corner: it reaches from -98 to 6 across and from 49 to 95 up,
  // slightly past the tile's edge at 88.
  engine::Image* lv = DialogKit::Picture("LvTag", back->gameObject(), tag, {104.0f, 46.0f}, {-46.0f, 72.0f});
  lv->raycastTarget = false;
  item->tankLv = ProgressionParts::Value("tankLv", lv->gameObject(), {94.0f, 42.0f}, {}, UiStyle::kSmallSize);
}

void BuildTexts(KnifeShopItem* item, GameObject* row) {
  item->tankName =
      ProgressionParts::Value("tankName", row, {kTextWidth, 70.0f}, {kTextColumn, 40.0f}, UiStyle::kLabelSize, false);
  item->tankName->alignment = engine::TextAnchor::MiddleLeft;
  // The left edge is -125 - 125 = -250. The icon, 44 wide, is centred at -228 and so starts on
  // that edge; the income text runs from -194 to 0 and ends where the name's box ends.
  float left = kTextColumn - kTextWidth * 0.5f;
  DialogKit::CoinIcon("IncomeIcon", row, 44.0f, {left + 22.0f, -38.0f});
  item->profit = ProgressionParts::Value("profit", row, {kTextWidth - 56.0f, 60.0f}, {kTextColumn + 28.0f, -38.0f},
                                         UiStyle::kBodySize, false);
  item->profit->alignment = engine::TextAnchor::MiddleLeft;
}

void BuildPrice(KnifeShopItem* item, GameObject* row) {
  item->buyBtn = DialogKit::PrimaryButton("BuyBtn", row, "", kBuyAt, kBuySize);
  GameObject* button = item->buyBtn->gameObject();
  // The icon and the cost sit in a node of their own inside the button, so the pulse scales them
  // and leaves the button's shape alone.
  GameObject* price = DialogKit::Node("Price", button, {kBuySize.x - 24.0f, 70.0f}, {0.0f, 6.0f})->gameObject();
  item->tankCoin = PriceAnimator(price);
  // Both currency pictures are stored in the row so that costImg, which starts as a coin, can be
  // switched to the one the price needs.
  item->coinImg = engine::SpriteLibrary::Get("UI/Coin");
  item->diamImg = engine::SpriteLibrary::Get("UI/Diamond");
  item->costImg = LayerKit::Painted("costImg", "UI/Coin", price, {56.0f, 56.0f}, {-70.0f, 0.0f});
  item->tankCost = ProgressionParts::Value("tankCost", price, {136.0f, 64.0f}, {32.0f, 0.0f}, UiStyle::kLabelSize);
  item->tankCost->alignment = engine::TextAnchor::MiddleLeft;
  // The lock covers the price button, so a row that is not for sale takes no press.
  auto cover = SpriteFactory::RoundedRect(int(kBuySize.x), int(kBuySize.y), 40.0f, UiStyle::kDisabled.top,
                                          UiStyle::kDisabled.bottom, UiStyle::kDisabled.edge, 5.0f);
  // The cover has the button's exact size and place but is its sibling, added after it and
  // therefore in front. Hiding costLock is enough to uncover the button.
  item->costLock = DialogKit::Picture("costLock", row, cover, kBuySize, kBuyAt);
  LayerKit::Painted("Lock", "UI/IconLock", item->costLock->gameObject(), {86.0f, 86.0f});
}

void BuildAdvert(KnifeShopItem* item, GameObject* row) {
  engine::Button* advert = DialogKit::AdvertButton("AdBtn", row, "#Free#", kAdAt, kAdSize);
  DialogKit::LabelOf(advert)->resizeTextMaxSize = UiStyle::kBodySize;  // one line beside the film mark
  // Kept as a whole object, so the offer can be hidden together with its label and film mark.
  item->adBtn = advert->gameObject();
}

// Assembles one row from its four parts. The row is switched off first, so its components do not
// start working while the item's fields are still empty, and on again when it is complete.
GameObject* BuildRow(GameObject* parent) {
  GameObject* row = DialogKit::Node("KnifeShopItem", parent, kRowSize)->gameObject();
  row->SetActive(false);
  DialogKit::Inset("Back", row, kRowSize);
  auto* item = row->AddComponent<KnifeShopItem>();
  BuildKnife(item, row);
  BuildTexts(item, row);
  BuildAdvert(item, row);
  BuildPrice(item, row);
  // Has to come after BuildAdvert and BuildPrice, since the buttons must exist before the item can
  // listen to them.
  DialogKit::Listen(row, item);
  row->SetActive(true);
  return row;
}

void BuildBalances(KnifeShopDlg* dlg, GameObject* panel) {
  // The panel's top edge is at 810, so the counters stand at 660.
  constexpr float y = kPanelSize.y * 0.5f - 150.0f;
  // The name serves twice: with "Back" added it names the pill, and alone it names the amount.
  for (auto [name, coin, x] : {std::tuple{"coin", true, -220.0f}, std::tuple{"diamonds", false, 220.0f}}) {
    auto back =
        SpriteFactory::RoundedRect(360, 84, 42.0f, HexColor(0x2b3f73), HexColor(0x1c2b55), HexColor(0x0f1833), 4.0f);
    engine::Image* counter = DialogKit::Picture(std::string(name) + "Back", panel, back, {360.0f, 84.0f}, {x, y});
    counter->raycastTarget = false;
    glm::vec2 iconAt{-150.0f, 0.0f};
    if (coin)
      DialogKit::CoinIcon("Icon", counter->gameObject(), 76.0f, iconAt);
    else
      DialogKit::DiamondIcon("Icon", counter->gameObject(), 76.0f, iconAt);
    // The statement below uses the choice as an assignment target: coin picks which of the
    // dialog's two fields receives this text.
    engine::Text* amount = ProgressionParts::Value(name, counter->gameObject(), {250.0f, 70.0f}, {30.0f, 0.0f});
    (coin ? dlg->coin : dlg->diamonds) = amount;
  }
}

// The list scrolls inside its view; rows stack down from its top, one every KnifeShopDlg::kRowHeight.
void BuildList(KnifeShopDlg* dlg, GameObject* panel) {
  engine::Image* view = DialogKit::Picture("List", panel, nullptr, kListSize);
  view->color = glm::vec4(0.0f);  // catches drags between the rows
  // Pivot on the top edge: the content's local y is how far the list is scrolled.
  view->rectTransform()->SetPivot({0.5f, 1.0f});
  // With the pivot on the top edge, y is that edge: -90 + 650 = 560. The list thus runs from 560
  // down to -740, below the counters, which end at 618.
  view->rectTransform()->SetAnchoredPosition({0.0f, kListY + kListSize.y * 0.5f});
  view->gameObject()->AddComponent<engine::RectMask2D>();
  engine::RectTransform* content = DialogKit::Node("content", view->gameObject(), {kListSize.x, 0.0f});
  // Anchored across the view's top edge, so a size delta of zero means the view's full width and
  // no height of its own yet.
  content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  content->SetPivot({0.5f, 1.0f});
  content->SetSizeDelta({0.0f, 0.0f});
  content->SetAnchoredPosition({0.0f, 0.0f});
  auto* layout = content->gameObject()->AddComponent<engine::LayoutGroup>();
  layout->kind = engine::LayoutGroup::Kind::Vertical;
  layout->childAlignment = engine::TextAnchor::UpperCenter;
  // The gap fills each row up to the pitch, and half of it goes on top. The first centre is then
  // half a pitch down, and row n, counted from 0, has its centre at (n + 0.5) * kRowHeight. This
  // holds while kRowHeight is at least the row's 205.
  layout->spacing = {0.0f, KnifeShopDlg::kRowHeight - kRowSize.y};
  layout->padding.top = (KnifeShopDlg::kRowHeight - kRowSize.y) * 0.5f;
  // Lets the content's height follow the rows, starting from the zero set above; the scroll range
  // depends on that height.
  layout->fitToContent = true;
  auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
  scroll->SetContent(content);
  dlg->content = content;

  // BuildRow leaves its row active, so the template has to be switched off again here or it would
  // show as an extra row in the list.
  GameObject* row = engine::Prefab::Instantiate(BuildRow, content->gameObject());
  row->SetActive(false);  // the template: the rows are copies of it
  dlg->item = row->GetComponent<KnifeShopItem>();
}

// Leaving: the panel shrinks away, then the dialog closes.
void BuildExit(KnifeShopDlg* dlg, GameObject* root) {
  // The panel swells to 1.05 at about 0.08 s, then shrinks to 0.2. The event sits on the last key,
  // so kExitEnded is raised when the shrinking is done. The animator belongs to the root because
  // it finds "Panel" by name below it.
  auto* animator = root->AddComponent<engine::Animator>();
  animator->useRealTime = true;
  animator->AddState(KnifeShopDlg::kExitState)
      .Scale("Panel",
             {{0.0f, glm::vec3(1.0f)}, {kExitSeconds * 0.35f, glm::vec3(1.05f)}, {kExitSeconds, glm::vec3(0.2f)}},
             engine::Ease::InQuad)
      .AddEvent(kExitSeconds, KnifeShopDlg::kExitEnded);
  dlg->animator = animator;
}

// The component exists before the helpers run, as they store the counters, the list, the row
// template and the animator in it. Finish is called on the completed dialog.
GameObject* BuildKnifeShopDlg(GameObject* parent) {
  DialogKit::Frame frame = DialogKit::Dialog("KnifeShopDlg", parent, kPanelSize, "#Weapon Store#");
  auto* dlg = frame.root->AddComponent<KnifeShopDlg>();
  dlg->ShopTip = frame.title;
  GameObject* panel = frame.panel->gameObject();
  BuildBalances(dlg, panel);
  BuildList(dlg, panel);
  BuildExit(dlg, frame.root);
  return DialogKit::Finish(frame, dlg, DlgKnifeShop);
}

// The path is the key under which this builder is registered, so it has to match the one used to
// open the shop.
engine::TemplateRegistration knifeShopDlg("Prefabs/UIs/Dlgs/KnifeShopDlg", BuildKnifeShopDlg);

}  // namespace
