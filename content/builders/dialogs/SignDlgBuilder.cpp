// The daily sign-in: the balances at the top, seven day tiles (four, then three with the big seventh day),
// the caption band and the plain and advert sign-in buttons.
#include "content/builders/dialogs/RewardParts.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/rewards/SignDlg.h"

namespace {

using engine::GameObject;
using engine::HexColor;
using engine::UiStyle;

constexpr glm::vec2 kPanelSize{960.0f, 1300.0f};
// Four tiles and three gaps make 4 * 190 + 3 * 20 = 820, which leaves 70 on either side of the 960
// panel. The caption band below uses the same 820 width.
constexpr glm::vec2 kTile{190.0f, 240.0f};
constexpr float kTileGap = 20.0f;
constexpr float kFirstRowY = 240.0f;
// The rows are 260 apart: one tile height of 240 plus the 20 gap. A change to the tile height or
// the gap has to be carried into these two row positions by hand.
constexpr float kSecondRowY = -20.0f;
constexpr glm::vec2 kCounter{320.0f, 80.0f};
constexpr float kCounterY = 470.0f;
constexpr glm::vec2 kSignButton{380.0f, 150.0f};
constexpr float kButtonY = -440.0f;
constexpr glm::vec4 kTileTop = HexColor(0xfff9ec);
constexpr glm::vec4 kTileBottom = HexColor(0xffe3b3);
constexpr glm::vec4 kBigTileTop = HexColor(0xffe27a);
constexpr glm::vec4 kBigTileBottom = HexColor(0xffb84a);
constexpr glm::vec4 kTileBorder = HexColor(0xd99a4e);
constexpr glm::vec4 kMaskColor = HexColor(0x4a3420, 0.92f);  // covers the tile: the day is done

// A balance in its dark backing: icon, amount and, for the diamonds, the plus button.
LocalizationText* Counter(GameObject* panel, const std::string& name, bool coin, float x) {
  engine::Image* back =
      DialogKit::Picture(name + "Back", panel, engine::SpriteLibrary::Get("UI/CounterBack"), kCounter, {x, kCounterY});
  if (back->sprite) back->sprite->border = glm::vec4(36.0f);
  back->raycastTarget = false;
  DialogKit::AmountRow row = coin ? DialogKit::CoinRow("Row", back->gameObject(), "0", {-10.0f, 0.0f}, 260.0f, 44)
                                  : DialogKit::DiamondRow("Row", back->gameObject(), "0", {-10.0f, 0.0f}, 260.0f, 44);
  // The amount object takes the name of the dialog field it serves, since both balances are built
  // from a row called "Row".
  row.amount->gameObject()->name = name;
  return row.amount;
}

void BuildCounters(SignDlg* dlg, GameObject* panel) {
  dlg->coinCount = Counter(panel, "coinCount", true, -190.0f);
  dlg->diamonds = Counter(panel, "diamonds", false, 190.0f);  // no "+": the game sells no diamonds
}

// One day: its number, the diamonds it pays and the mask that marks it taken.
DailyItem* Tile(GameObject* panel, int day, glm::vec2 size, glm::vec2 position) {
  // Only the last day gets the golden colours and the larger icon here. Its double width comes
  // from the caller through size.
  bool big = day == SignDlg::kDays;
  auto sprite = engine::SpriteFactory::RoundedRect(int(size.x), int(size.y), 28.0f, big ? kBigTileTop : kTileTop,
                                                   big ? kBigTileBottom : kTileBottom, kTileBorder, 5.0f);
  engine::Image* tile = DialogKit::Picture("Day" + std::to_string(day), panel, sprite, size, position);
  tile->raycastTarget = false;
  GameObject* object = tile->gameObject();
  DialogKit::Label("Name", object, "#Day " + std::to_string(day) + "#", {size.x - 20.0f, 50.0f},
                   {0.0f, size.y * 0.5f - 36.0f}, UiStyle::kSmallSize);
  float icon = big ? 120.0f : 96.0f;
  DialogKit::DiamondIcon("Icon", object, icon, {0.0f, 6.0f});
  // Days are counted from 1 on the tile but from 0 in Reward, so day 1 asks for index 0.
  std::string amount = "\xC3\x97" + std::to_string(SignDlg::Reward(day - 1, false));  // ×20
  DialogKit::Number("Amount", object, amount, {size.x - 20.0f, 54.0f}, {0.0f, -size.y * 0.5f + 38.0f},
                    UiStyle::kLabelSize);

  // The mask is made after the name, icon and amount and has the tile's full size and the same
  // corner radius, so it covers them exactly. The tick and the claimed text are its children and
  // therefore show and hide with it.
  engine::Image* mask = DialogKit::Picture(
      "mask", object, engine::SpriteFactory::RoundedRect(int(size.x), int(size.y), 28.0f, kMaskColor, kMaskColor),
      size);
  mask->raycastTarget = false;
  RewardParts::Icon("Check", "UI/IconSignIn", mask->gameObject(), 100.0f, {0.0f, 16.0f});
  DialogKit::Number("Taken", mask->gameObject(), "#Claimed#", {size.x - 16.0f, 54.0f}, {0.0f, -size.y * 0.5f + 38.0f},
                    UiStyle::kSmallSize);
  // A new tile looks unclaimed until the dialog switches on the mask kept in its DailyItem.
  mask->gameObject()->SetActive(false);

  auto* item = object->AddComponent<DailyItem>();
  item->mask = mask->gameObject();
  return item;
}

// Tiles are appended in day order, so items[day - 1] belongs to that day. With a step of 210 days
// 1 to 4 stand at x -315, -105, 105 and 315, and days 5 and 6 at -315 and -105. The loops cover
// six days by hand and kDays supplies the last, so another number of days needs a new layout.
void BuildTiles(SignDlg* dlg, GameObject* panel) {
  float step = kTile.x + kTileGap;
  for (int day = 1; day <= 4; ++day)
    dlg->items.emplace_back(Tile(panel, day, kTile, {(float(day) - 2.5f) * step, kFirstRowY}));
  for (int day = 5; day <= 6; ++day)
    dlg->items.emplace_back(Tile(panel, day, kTile, {(float(day) - 6.5f) * step, kSecondRowY}));
  // The big tile spans two columns and the gap between them: 400 wide, centred at 210, it runs
  // from 10 to 410 and ends flush with day 4 above it.
  glm::vec2 big{kTile.x * 2.0f + kTileGap, kTile.y};
  dlg->items.emplace_back(Tile(panel, SignDlg::kDays, big, {step, kSecondRowY}));
}

// The advert button breathes while it can be taken.
void AddPulse(GameObject* button) {
  // The first and last keys are both scale 1, so the pulse repeats without a jump. At its peak of
  // 1.06 the 380 wide button grows by about 11 on each side, well within the 40 between the two
  // buttons.
  auto* animator = button->AddComponent<engine::Animator>();
  animator->useRealTime = true;
  animator->AddState("Pulse", true)
      .Scale("", {{0.0f, glm::vec3(1.0f)}, {0.45f, glm::vec3(1.06f)}, {0.9f, glm::vec3(1.0f)}},
             engine::Ease::InOutSine);
}

void BuildButtons(SignDlg* dlg, GameObject* panel) {
  dlg->signText = RewardParts::Band("signText", panel, "#Sign Tip#", {820.0f, 96.0f}, {0.0f, -235.0f});
  dlg->signBtn = DialogKit::PrimaryButton("SignBtn", panel, "#Claim#", {-210.0f, kButtonY}, kSignButton);
  engine::Button* twice =
      DialogKit::AdvertButton("DoubleBtn", panel, "#Double Reward#", {210.0f, kButtonY}, kSignButton);
  AddPulse(twice->gameObject());
  dlg->doubleBtn = twice;
  // This relies on the advert button's first child carrying the image the dialog wants. Putting
  // another child in front of it would hand the dialog the wrong one.
  dlg->doubleImg = twice->gameObject()->GetChild(0)->GetComponent<engine::Image>();
}

// The component goes on first because the three build steps write the controls they make straight
// into its fields. Finish comes last, when those fields are filled, and gets the dialog's id.
GameObject* BuildSignDlg(GameObject* parent) {
  DialogKit::Frame frame = DialogKit::Dialog("SignDlg", parent, kPanelSize, "#Daily Sign-in#");
  auto* dlg = frame.root->AddComponent<SignDlg>();
  GameObject* panel = frame.panel->gameObject();
  BuildCounters(dlg, panel);
  BuildTiles(dlg, panel);
  BuildButtons(dlg, panel);
  return DialogKit::Finish(frame, dlg, DlgSign);
}

// No code here calls the builder directly: this object ties it to the template path, so the path
// must match the one the dialog is asked for by.
engine::TemplateRegistration signDlg("Prefabs/UIs/Dlgs/SignDlg", BuildSignDlg);

}  // namespace
