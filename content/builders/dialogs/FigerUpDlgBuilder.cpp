// The win dialog: the balances at the top of the screen (the icons fly there), a glowing panel with the
// cleared level, the coins and diamonds won in an inset, the double-for-an-advert offer and the claim.
#include "content/builders/dialogs/RewardParts.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "game/ui/FigerUpDlg.h"

namespace {

using engine::GameObject;
using engine::UiStyle;

constexpr glm::vec2 kPanelSize{900.0f, 1000.0f};
constexpr float kBalanceY = 680.0f;  // under the main screen's top bar, over the ribbon
// Pills 400 wide at -230 and 230 leave 60 between them. The diamond icon hangs 48 over its pill's
// left edge, so 12 of that gap stays free.
constexpr float kBalanceX = 230.0f;
constexpr glm::vec2 kBalanceSize{400.0f, 110.0f};
constexpr float kBalanceIcon = 96.0f;
// Places in the panel, which stands in the middle of the screen: the flights start from the same places.
constexpr glm::vec2 kCoinRowAt{0.0f, 60.0f};
constexpr glm::vec2 kDiamondRowAt{0.0f, -70.0f};
// Shared by the icons in the rows and by FlyingIcon, which is what makes a flight start exactly on
// its row's icon.
constexpr float kRowIconX = -170.0f;
constexpr float kRowIcon = 100.0f;
constexpr float kFlyingIcon = 80.0f;
constexpr glm::vec2 kButtonSize{380.0f, 150.0f};
constexpr float kButtonsY = -330.0f;
constexpr float kButtonsX = 205.0f;
constexpr float kExitSeconds = 0.35f;

// A balance at the top: a pill with the icon the flights land on and the amount.
void Balance(const std::string& name, GameObject* parent, float x, bool coin, engine::Ref<engine::Transform>& icon,
             engine::Ref<LocalizationText>& amount, const std::string& amountName) {
  // Builds one pill and hands its icon and amount back through the two reference parameters, so
  // the same code fills the coin fields and the diamond fields of the dialog.
  engine::RectTransform* pill = DialogKit::Node(name, parent, kBalanceSize, {x, kBalanceY});
  RewardParts::Band("Band", pill->gameObject(), "", kBalanceSize, {0.0f, 0.0f});
  // The icon is centred on the pill's left edge, at x = -200, with half of it outside.
  engine::Image* image =
      coin ? DialogKit::CoinIcon(name + "Img", pill->gameObject(), kBalanceIcon, {-kBalanceSize.x * 0.5f, 0.0f})
           : DialogKit::DiamondIcon(name + "Img", pill->gameObject(), kBalanceIcon, {-kBalanceSize.x * 0.5f, 0.0f});
  icon = image->transform();
  // The text is 310 wide and moved 30 to the right, so it starts at -125 and stays clear of the
  // icon, which ends at -152.
  LocalizationText* text =
      DialogKit::Number(amountName, pill->gameObject(), "0", {kBalanceSize.x - 90.0f, kBalanceSize.y}, {30.0f, 0.0f},
                        UiStyle::kLabelSize);
  amount = text;
}

void BuildRewards(FigerUpDlg* dlg, GameObject* panel) {
  RewardParts::Icon("Glow", "UI/Yuanhuan", panel, 560.0f, {0.0f, 250.0f});
  dlg->curLevel = DialogKit::Label("curLevel", panel, "", {760.0f, 80.0f}, {0.0f, 330.0f}, UiStyle::kTitleSize);
  // The inset is centred at -5, halfway between the rows at 60 and -70, and is added before them
  // so they lie on top of it.
  DialogKit::Inset("Won", panel, {720.0f, 300.0f}, {0.0f, -5.0f});
  DialogKit::CoinIcon("CoinIcon", panel, kRowIcon, {kRowIconX, kCoinRowAt.y});
  dlg->curLevelCoin =
      DialogKit::Label("curLevelCoin", panel, "", {420.0f, 90.0f}, {70.0f, kCoinRowAt.y}, UiStyle::kTitleSize);
  DialogKit::DiamondIcon("DiamondIcon", panel, kRowIcon, {kRowIconX, kDiamondRowAt.y});
  dlg->CurLevelDiamondsCount = DialogKit::Label("CurLevelDiamondsCount", panel, "", {420.0f, 90.0f},
                                                {70.0f, kDiamondRowAt.y}, UiStyle::kTitleSize);
}

void BuildButtons(FigerUpDlg* dlg, GameObject* panel) {
  // Both buttons start without text; their labels are handed to the dialog in doublegetText and
  // getText. At 380 wide and 205 from the middle they stand 30 apart.
  engine::Button* twice = DialogKit::AdvertButton("AdBtn", panel, "", {-kButtonsX, kButtonsY}, kButtonSize);
  LocalizationText* twiceLabel = DialogKit::LabelOf(twice);
  twiceLabel->gameObject()->name = "doublegetText";
  dlg->doublegetText = twiceLabel;
  engine::Button* claim = DialogKit::PrimaryButton("HideBtn", panel, "", {kButtonsX, kButtonsY}, kButtonSize);
  LocalizationText* claimLabel = DialogKit::LabelOf(claim);
  claimLabel->gameObject()->name = "getText";
  dlg->getText = claimLabel;
  // The dialog keeps the claim button's image here, not the button itself.
  dlg->hideBtn = claim->gameObject()->GetComponent<engine::Image>();
}

// The flying icons are copies of these two, hidden where the won amounts stand.
GameObject* FlyingIcon(GameObject* parent, bool coin, glm::vec2 at) {
  const std::string name = coin ? "coinObj" : "diamondObj";
  // Captures by value, so the builder does not refer to this function's locals if it is run again
  // after the return.
  auto build = [name, coin, at](GameObject* p) -> GameObject* {
    engine::Image* icon = coin ? DialogKit::CoinIcon(name, p, kFlyingIcon, {kRowIconX, at.y})
                               : DialogKit::DiamondIcon(name, p, kFlyingIcon, {kRowIconX, at.y});
    // An icon in flight must not swallow a press on the buttons it passes over.
    icon->raycastTarget = false;
    return icon->gameObject();
  };
  // Goes through Prefab::Instantiate with a builder instead of calling it directly, because this
  // object serves as a template.
  GameObject* icon = engine::Prefab::Instantiate(build, parent);
  icon->SetActive(false);
  return icon;
}

// The panel swells to 1.06 by 0.1 s and shrinks to nothing by 0.35 s, while the root's alpha falls
// from the dim level to zero. The empty path means the animator's own object; "Panel" and "Top"
// are found by name, so renaming either node breaks its track. The balances vanish in one step at
// the end.
void AddExit(FigerUpDlg* dlg, GameObject* root) {
  auto* animator = root->AddComponent<engine::Animator>();
  animator->AddState("FigerUpDlg_Exit")
      .Scale("Panel", {{0.0f, glm::vec3(1.0f)}, {0.1f, glm::vec3(1.06f)}, {kExitSeconds, glm::vec3(0.0f)}})
      .Alpha("", {{0.0f, UiStyle::kDim.a}, {kExitSeconds, 0.0f}})
      .Active("Top", {{0.0f, true}, {kExitSeconds, false}});
  dlg->anim = animator;
}

GameObject* BuildFigerUpDlg(GameObject* parent) {
  DialogKit::Frame frame = DialogKit::Dialog("FigerUpDlg", parent, kPanelSize, "", false);
  auto* dlg = frame.root->AddComponent<FigerUpDlg>();
  frame.title->gameObject()->name = "tip";
  dlg->tip = frame.title;
  GameObject* panel = frame.panel->gameObject();
  BuildRewards(dlg, panel);
  BuildButtons(dlg, panel);
  // Both layers cover 1080 by 1920 and share the panel's centre, so the panel's coordinates can be
  // used in them unchanged. "Top" and then "Fly" are added after the panel, which puts the flying
  // icons in front of both.
  GameObject* top = DialogKit::Node("Top", frame.root, {1080.0f, 1920.0f})->gameObject();
  Balance("Coins", top, -kBalanceX, true, dlg->coinImg, dlg->curCoin, "curCoin");
  Balance("Diamonds", top, kBalanceX, false, dlg->diamondsImg, dlg->diamonds, "diamonds");
  dlg->balances = top;
  GameObject* fly = DialogKit::Node("Fly", frame.root, {1080.0f, 1920.0f})->gameObject();
  // The same row constants as in BuildRewards, so moving a row moves the start of its flight too.
  dlg->coinObj = FlyingIcon(fly, true, kCoinRowAt);
  dlg->diamondObj = FlyingIcon(fly, false, kDiamondRowAt);
  // Put on the root, since its tracks reach down to both the panel and the balances.
  AddExit(dlg, frame.root);
  return DialogKit::Finish(frame, dlg, DlgFigerUp);
}

engine::TemplateRegistration figerUpDlg("Prefabs/UIs/Dlgs/FigerUpDlg", BuildFigerUpDlg);

}  // namespace
