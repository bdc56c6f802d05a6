// The new-knife dialog: the two merged knives meet, the new knife shows in a shine with the skill fan opening
// behind it, then its name, income, skill and two bars slide in, and the claim button lights up.
#include "content/builders/dialogs/ProgressionParts.h"
#include "content/builders/ui/DialogKit.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/SpriteFactory.h"
#include "game/core/Utils.h"
#include "game/workshop/KnifeSkillShow.h"
#include "game/workshop/MergeDlg.h"
#include "game/workshop/ShowKnifeSkillMove.h"

namespace {

using engine::GameObject;
using engine::HexColor;
using engine::UiStyle;

constexpr int kKnifeLevels = 30;
constexpr glm::vec2 kPanelSize{900.0f, 1340.0f};
constexpr glm::vec2 kKnifeArea{0.0f, 330.0f};
constexpr float kMergingKnife = 230.0f;
constexpr float kNewKnife = 330.0f;
constexpr float kPreviewKnife = 120.0f;
constexpr float kPreviewSpread = 70.0f;  // the fan's knives start this far out from the skill point
constexpr float kIconTipAngle = 45.0f;   // the painted knives point up and to the right
constexpr glm::vec2 kBarRowSize{760.0f, 60.0f};
constexpr glm::vec2 kBarSize{470.0f, 36.0f};
constexpr glm::vec4 kGold = HexColor(0xffd23f);
constexpr glm::vec4 kShine = HexColor(0xfff2b0, 0.85f);

// One knife of the fan: its holder flies towards its tip (its -up), the picture turned so the tip leads.
engine::Resources::Template PreviewKnife(int level) {
  return [level](GameObject* parent) {
    GameObject* root = DialogKit::Node("SkillKnife", parent, {0.0f, 0.0f})->gameObject();
    GameObject* holder =
        DialogKit::Node("Knife", root, {kPreviewKnife, kPreviewKnife}, {0.0f, -kPreviewSpread})->gameObject();
    holder->SetActive(false);
    auto* picture = ProgressionParts::KnifePicture("Picture", holder, kPreviewKnife, {0.0f, 0.0f}, level);
    picture->transform()->SetLocalEulerAngles({0.0f, 0.0f, -90.0f - kIconTipAngle});
    holder->AddComponent<engine::Rigidbody>()->useGravity = false;
    holder->AddComponent<ShowKnifeSkillMove>();
    holder->SetActive(true);
    return root;
  };
}

// The fan opens from the new knife and flies up the screen: the view is turned half round, so the knives'
// -up points upwards.
void BuildPreview(GameObject* parent) {
  GameObject* view = DialogKit::Node("KnifeSkillView", parent, {0.0f, 0.0f})->gameObject();
  view->transform()->SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
  view->SetActive(false);
  auto* preview = view->AddComponent<KnifeSkillShow>();
  preview->_isDestory = true;  // part of the dialog, not a scene root of its own
  preview->skillPoint = DialogKit::Node("skillPoint", view, {0.0f, 0.0f});
  for (int level = 1; level <= kKnifeLevels; ++level) preview->knifes.push_back(PreviewKnife(level));
  view->SetActive(true);
}

void BuildKnives(MergeDlg* dlg, GameObject* panel) {
  GameObject* plane = DialogKit::Node("plane", panel, {760.0f, 440.0f}, kKnifeArea)->gameObject();
  dlg->plane = plane;
  GameObject* merging = DialogKit::Node("Merging", plane, {760.0f, 440.0f})->gameObject();
  dlg->particle1 = ProgressionParts::Sparkles("particle1", merging, 260.0f, kGold);
  dlg->plane1 = ProgressionParts::KnifePicture("plane1", merging, kMergingKnife, {-260.0f, 0.0f});
  dlg->plane2 = ProgressionParts::KnifePicture("plane2", merging, kMergingKnife, {260.0f, 0.0f});

  GameObject* newKnife = DialogKit::Node("NewKnife", plane, {760.0f, 440.0f})->gameObject();
  ProgressionParts::Rays("Rays", newKnife, 620.0f, kShine);
  ProgressionParts::Glow("Glow", newKnife, {420.0f, 420.0f}, HexColor(0xffe27a, 0.9f));
  BuildPreview(newKnife);
  dlg->newPlane = ProgressionParts::KnifePicture("newPlane", newKnife, kNewKnife);
  dlg->aperture =
      ProgressionParts::Glow("aperture", newKnife, {520.0f, 520.0f}, HexColor(0xffffff, 0.6f))->gameObject();
  // The bursts of the new knife play before it shows, so they sit beside it, not in it.
  dlg->particle2 = ProgressionParts::Sparkles("particle2", plane, 320.0f, HexColor(0xffffff));
  for (int i = 0; i < 2; ++i)
    dlg->particle3.push_back(ProgressionParts::Sparkles(
        "particle3_" + std::to_string(i), plane, 220.0f + 120.0f * float(i), i == 0 ? kGold : UiStyle::kDiamond));
}

// One bar with its label, starting off to the right of the panel (the dialog slides it in).
engine::Slider* BuildBarRow(GameObject* parent, const std::string& name, const std::string& label, float y,
                            const engine::ButtonColors& colors) {
  GameObject* row = DialogKit::Node(name + "Row", parent, kBarRowSize, {0.0f, y})->gameObject();
  auto* text = DialogKit::Label("Label", row, label, {260.0f, kBarRowSize.y}, {-250.0f, 0.0f}, UiStyle::kBodySize);
  text->alignment = engine::TextAnchor::MiddleLeft;
  return ProgressionParts::Bar(name, row, kBarSize, {kBarRowSize.x * 0.5f - kBarSize.x * 0.5f, 0.0f}, colors);
}

// The information, in the panel's own coordinates: the bars' rows sit at y -373 and -443.
void BuildInfo(MergeDlg* dlg, GameObject* panel) {
  GameObject* info = DialogKit::Node("planeMsg", panel, kPanelSize)->gameObject();
  dlg->planeMsg = info;
  dlg->namePlane =
      ProgressionParts::Value("namePlane", info, {780.0f, 90.0f}, {0.0f, 60.0f}, UiStyle::kTitleSize, false);

  DialogKit::Inset("IncomeBack", info, {560.0f, 96.0f}, {0.0f, -50.0f});
  DialogKit::CoinIcon("CoinIcon", info, 62.0f, {-200.0f, -50.0f});
  dlg->pro = ProgressionParts::Value("pro", info, {380.0f, 80.0f}, {30.0f, -50.0f}, UiStyle::kTitleSize);

  dlg->skillTip =
      ProgressionParts::Value("skillTip", info, {780.0f, 110.0f}, {0.0f, -200.0f}, UiStyle::kBodySize, false);

  dlg->speed = BuildBarRow(info, "speed", "#Speed#", -373.0f, UiStyle::kSecondary);
  dlg->profit = BuildBarRow(info, "profit", "#Profit#", -443.0f, UiStyle::kPrimary);
}

void BuildClose(MergeDlg* dlg, GameObject* panel) {
  constexpr glm::vec2 at{0.0f, -570.0f};
  dlg->hideBg = ProgressionParts::Glow("hideBg", panel, {560.0f, 230.0f}, HexColor(0xffd24a, 0.6f), at)->gameObject();
  engine::Button* claim = DialogKit::PrimaryButton("HideBtn", panel, "#Claim#", at, {420.0f, 150.0f});
  dlg->hide = claim->gameObject();
}

GameObject* BuildMergeDlg(GameObject* parent) {
  DialogKit::Frame frame = DialogKit::Dialog("MergeDlg", parent, kPanelSize, "#New Knife#", false);
  auto* dlg = frame.root->AddComponent<MergeDlg>();
  GameObject* panel = frame.panel->gameObject();
  BuildKnives(dlg, panel);
  BuildInfo(dlg, panel);
  BuildClose(dlg, panel);
  return DialogKit::Finish(frame, dlg, DlgMerge);
}

engine::TemplateRegistration mergeDlg("Prefabs/UIs/Dlgs/MergeDlg", BuildMergeDlg);

}  // namespace
