// The tutorial's tip after the first stage: the Tyrannosaurus in its glow, the promise under it and one
// button that goes on with the battle.
#include "content/builders/dialogs/RewardParts.h"
#include "engine/assets/Resources.h"
#include "game/ui/GuideTipDlg.h"

namespace {

using engine::GameObject;
using engine::UiStyle;

// A static registration ties the template path to the build function, which takes a frame from
// DialogKit, fills its panel, gives the GuideTipDlg component its two texts and leaves the rest to
// Finish.
constexpr glm::vec2 kPanelSize{880.0f, 860.0f};
constexpr float kKnifeSize = 340.0f;
constexpr glm::vec2 kKnifeAt{0.0f, 150.0f};
constexpr glm::vec2 kTipSize{760.0f, 150.0f};
// With centred boxes the tip spans y -185 to -35, between the knife's lower edge at -20 and the
// button's top at -230.
constexpr glm::vec2 kTipAt{0.0f, -110.0f};
constexpr glm::vec2 kButtonAt{0.0f, -300.0f};
constexpr glm::vec2 kButtonSize{420.0f, 140.0f};

GameObject* BuildGuideTipDlg(GameObject* parent) {
  DialogKit::Frame frame = DialogKit::Dialog("GuideTipDlg", parent, kPanelSize, "#Tutorial Stage#", false);
  auto* dlg = frame.root->AddComponent<GuideTipDlg>();
  GameObject* panel = frame.panel->gameObject();
  // Same centre as the knife but 408 against 340 across, so 34 shows on each side.
  RewardParts::Icon("Glow", "UI/Yuanhuan", panel, kKnifeSize * 1.2f, kKnifeAt);
  RewardParts::Icon("Knife", "KnifeUI/Knife030", panel, kKnifeSize, kKnifeAt);
  LocalizationText* tip = DialogKit::Label("Tip", panel, GuideTipDlg::kTipKey, kTipSize, kTipAt, UiStyle::kLabelSize);
  // A long translation may shrink from kLabelSize down to kSmallSize to fit the box.
  tip->resizeTextForBestFit = true;
  tip->resizeTextMaxSize = UiStyle::kLabelSize;
  tip->resizeTextMinSize = UiStyle::kSmallSize;
  dlg->Tip = tip;
  engine::Button* go = DialogKit::PrimaryButton("HideBtn", panel, GuideTipDlg::kHideKey, kButtonAt, kButtonSize);
  LocalizationText* label = DialogKit::LabelOf(go);
  label->gameObject()->name = "HideText";
  dlg->HideText = label;
  return DialogKit::Finish(frame, dlg, DlgGuideTip);
}

engine::TemplateRegistration guideTipDlg("Prefabs/UIs/Dlgs/GuideTipDlg", BuildGuideTipDlg);

}  // namespace
