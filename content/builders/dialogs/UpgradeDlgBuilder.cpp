// The player level dialog: the new level in a big badge, the slot that opens, the reward and the two ways to
// take it (as it is, or doubled by an advert).
#include "content/builders/dialogs/ProgressionParts.h"
#include "content/builders/ui/DialogKit.h"
#include "content/builders/ui/LayerKit.h"
#include "engine/assets/Resources.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/SpriteFactory.h"
#include "game/workshop/KnifeShowRota.h"
#include "game/workshop/UpgradeDlg.h"

namespace {

using engine::GameObject;
using engine::HexColor;
using engine::SpriteFactory;
using engine::UiStyle;

constexpr glm::vec2 kPanelSize{860.0f, 1100.0f};
constexpr float kBadge = 250.0f;
constexpr float kStarTurn = 3.0f;  // degrees a frame
constexpr glm::vec2 kRewardSize{760.0f, 170.0f};
constexpr float kRewardRow = 330.0f;
constexpr glm::vec2 kButton{350.0f, 150.0f};

void BuildBadge(UpgradeDlg* dlg, GameObject* panel) {
  constexpr glm::vec2 at{0.0f, 300.0f};
  ProgressionParts::Rays("Rays", panel, 560.0f, HexColor(0xffe27a, 0.8f), at);
  auto badge = SpriteFactory::Circle(int(kBadge), HexColor(0xffb62e), HexColor(0xc46a10), 12.0f);
  engine::Image* back = DialogKit::Picture("Badge", panel, badge, {kBadge, kBadge}, at);
  back->type = engine::Image::Type::Simple;
  back->raycastTarget = false;
  // The star on the badge turns like a coin.
  engine::Image* star =
      LayerKit::Painted("Star", "UI/IconStar", back->gameObject(), {96.0f, 96.0f}, {0.0f, kBadge * 0.5f});
  star->gameObject()->AddComponent<KnifeShowRota>()->speed = kStarTurn;
  dlg->level = ProgressionParts::Value("level", back->gameObject(), {kBadge, kBadge * 0.6f}, {0.0f, -8.0f}, 120);
}

// The notice of the slot that opens: a slot tile and its text.
void BuildParking(UpgradeDlg* dlg, GameObject* body) {
  engine::Image* inset = DialogKit::Inset("parking", body, {660.0f, 130.0f});
  dlg->parking = inset->gameObject();
  engine::Image* slot = LayerKit::Painted("Slot", "UI/Slot", inset->gameObject(), {100.0f, 100.0f}, {-250.0f, 0.0f});
  LayerKit::Painted("Plus", "UI/IconPlus", slot->gameObject(), {64.0f, 64.0f});
  auto* text = DialogKit::Label("Text", inset->gameObject(), "#New Slot#", {460.0f, 110.0f}, {60.0f, 0.0f});
  text->resizeTextForBestFit = true;
  text->resizeTextMaxSize = UiStyle::kLabelSize;
}

// One reward: its icon and its amount, which the dialog fills in.
engine::Text* BuildLine(GameObject* lines, const std::string& name, bool coin) {
  constexpr float kIcon = 84.0f;
  GameObject* line = DialogKit::Node(name + "Line", lines, {kRewardRow, kIcon})->gameObject();
  glm::vec2 iconAt{-kRewardRow * 0.5f + kIcon * 0.5f, 0.0f};
  if (coin)
    DialogKit::CoinIcon("Icon", line, kIcon, iconAt);
  else
    DialogKit::DiamondIcon("Icon", line, kIcon, iconAt);
  float width = kRewardRow - kIcon - 14.0f;
  engine::Text* amount = ProgressionParts::Value(name, line, {width, kIcon}, {kRewardRow * 0.5f - width * 0.5f, 0.0f},
                                                 UiStyle::kButtonSize);
  amount->alignment = engine::TextAnchor::MiddleLeft;
  return amount;
}

// The reward lines side by side, centred whatever lines are shown.
void BuildReward(UpgradeDlg* dlg, GameObject* body) {
  GameObject* lines = DialogKit::Inset("Reward", body, kRewardSize)->gameObject();
  auto* layout = lines->AddComponent<engine::LayoutGroup>();
  layout->kind = engine::LayoutGroup::Kind::Horizontal;
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  layout->spacing = {20.0f, 0.0f};
  dlg->diamonds = BuildLine(lines, "diamonds", false);
  dlg->coin = BuildLine(lines, "coin", true);
}

void BuildButtons(UpgradeDlg* dlg, GameObject* panel) {
  dlg->doubleBtn = DialogKit::AdvertButton("AdGetBtn", panel, "#Double Reward#", {-190.0f, -400.0f}, kButton);
  DialogKit::PrimaryButton("GetBtn", panel, "#Claim#", {190.0f, -400.0f}, kButton);
}

GameObject* BuildUpgradeDlg(GameObject* parent) {
  DialogKit::Frame frame = DialogKit::Dialog("UpgradeDlg", parent, kPanelSize, "#Level Up#");
  auto* dlg = frame.root->AddComponent<UpgradeDlg>();
  GameObject* panel = frame.panel->gameObject();
  BuildBadge(dlg, panel);
  // The slot notice above the reward, the two centred together whether the notice shows or not.
  GameObject* body = DialogKit::Node("Body", panel, {kRewardSize.x, 340.0f}, {0.0f, -40.0f})->gameObject();
  auto* stack = body->AddComponent<engine::LayoutGroup>();
  stack->kind = engine::LayoutGroup::Kind::Vertical;
  stack->childAlignment = engine::TextAnchor::MiddleCenter;
  stack->spacing = {0.0f, 36.0f};
  BuildParking(dlg, body);
  BuildReward(dlg, body);
  BuildButtons(dlg, panel);
  return DialogKit::Finish(frame, dlg, DlgUpgrade);
}

engine::TemplateRegistration upgradeDlg("Prefabs/UIs/Dlgs/UpgradeDlg", BuildUpgradeDlg);

}  // namespace
