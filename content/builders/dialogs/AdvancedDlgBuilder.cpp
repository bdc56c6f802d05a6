// The advanced offer: the knife just bought, an arrow, the better knife in a shine with its "free" tag, and
// the advert button that takes it. The close button (decline) shows after a second.
#include "content/builders/dialogs/ProgressionParts.h"
#include "content/builders/ui/DialogKit.h"
#include "engine/assets/Resources.h"
#include "engine/ui/SpriteFactory.h"
#include "game/workshop/AdvancedDlg.h"

namespace {

using engine::GameObject;
using engine::HexColor;
using engine::SpriteFactory;
using engine::UiStyle;

constexpr glm::vec2 kPanelSize{900.0f, 880.0f};
// Both places are measured from the panel's centre. The names hang 185 and 195 below them, so 110
// - 185 and 120 - 195 both give -75 and the two names share one line. Move one place in y and its
// offset has to follow.
constexpr glm::vec2 kCurrentAt{-250.0f, 110.0f};
constexpr glm::vec2 kNextAt{180.0f, 120.0f};
constexpr glm::vec4 kArrow = HexColor(0x4cb82c);

void BuildCurrent(AdvancedDlg* dlg, GameObject* panel) {
  engine::Image* card = DialogKit::Inset("CurrentCard", panel, {250.0f, 250.0f}, kCurrentAt);
  // The picture is a child of the card, while the name below belongs to the panel because it lies
  // outside the card.
  dlg->curTank = ProgressionParts::KnifePicture("curTank", card->gameObject(), 210.0f);
  dlg->curName = ProgressionParts::Value("curName", panel, {300.0f, 90.0f}, kCurrentAt + glm::vec2(0.0f, -185.0f),
                                         UiStyle::kBodySize, false);
}

// A chevron of two green bars pointing to the better knife.
void BuildArrow(GameObject* panel) {
  constexpr glm::vec2 bar{90.0f, 30.0f};
  GameObject* arrow = DialogKit::Node("Arrow", panel, {100.0f, 100.0f}, {-40.0f, kCurrentAt.y})->gameObject();
  // The upper stroke sits at y = 26 and turns -40 degrees, the lower one at -26 and turns 40.
  // Their right ends meet near the middle line and their left ends spread apart, which makes the
  // point face right.
  for (float side : {1.0f, -1.0f}) {
    auto sprite = SpriteFactory::RoundedRect(int(bar.x), int(bar.y), bar.y * 0.5f, HexColor(0x8be04e), kArrow);
    engine::Image* stroke = DialogKit::Picture("Stroke", arrow, sprite, bar, {0.0f, side * 26.0f});
    stroke->raycastTarget = false;
    stroke->transform()->SetLocalEulerAngles({0.0f, 0.0f, -side * 40.0f});
  }
}

// The order matters: rays, glow, knife and tag are stacked as they are added, so the shine lies
// behind the knife and the tag in front of it.
void BuildNext(AdvancedDlg* dlg, GameObject* panel) {
  ProgressionParts::Rays("Rays", panel, 460.0f, HexColor(0xfff2b0, 0.85f), kNextAt);
  ProgressionParts::Glow("Glow", panel, {380.0f, 380.0f}, HexColor(0xffe27a, 0.9f), kNextAt);
  dlg->nextTank = ProgressionParts::KnifePicture("nextTank", panel, 320.0f, kNextAt);
  dlg->nextName = ProgressionParts::Value("nextName", panel, {420.0f, 90.0f}, kNextAt + glm::vec2(0.0f, -195.0f),
                                          UiStyle::kLabelSize, false);
  // The "free" tag on the better knife's corner.
  constexpr glm::vec2 tagSize{170.0f, 70.0f};
  auto sprite =
      SpriteFactory::Button(int(tagSize.x), int(tagSize.y), {UiStyle::kRed, HexColor(0xd92b2b), HexColor(0x8f1414)});
  // The tag's centre lands at (330, 270) in the panel. The text is a child of the tag and so tilts
  // with it.
  engine::Image* tag = DialogKit::Picture("FreeTag", panel, sprite, tagSize, kNextAt + glm::vec2(150.0f, 150.0f));
  // Decoration must not catch presses meant for what lies under it.
  tag->raycastTarget = false;
  tag->transform()->SetLocalEulerAngles({0.0f, 0.0f, -12.0f});
  dlg->Free = ProgressionParts::Value("Free", tag->gameObject(), tagSize - glm::vec2(20.0f, 10.0f), {0.0f, 4.0f},
                                      UiStyle::kBodySize);
}

void BuildOffer(AdvancedDlg* dlg, GameObject* panel) {
  // The button starts with an empty label; dlg->AdUpTip is the handle through which the dialog can
  // fill it.
  engine::Button* take = DialogKit::AdvertButton("AdReceiveBtn", panel, "", {0.0f, -270.0f}, {540.0f, 160.0f});
  dlg->AdUpTip = DialogKit::LabelOf(take);
  dlg->AdUpTip->gameObject()->name = "AdUpTip";
  // Nothing in this builder makes a "HideBtn", so the lookup relies on the frame DialogKit::Dialog
  // has already built. The dialog keeps the object in order to show it late.
  dlg->hideBtn = panel->Find("HideBtn");
}

// The component is added before the parts because each of the helpers that take dlg stores its
// handles in it. Finish comes last, when the buttons exist.
GameObject* BuildAdvancedDlg(GameObject* parent) {
  DialogKit::Frame frame = DialogKit::Dialog("AdvancedDlg", parent, kPanelSize, "#Knife Upgrade#");
  auto* dlg = frame.root->AddComponent<AdvancedDlg>();
  GameObject* panel = frame.panel->gameObject();
  BuildCurrent(dlg, panel);
  BuildArrow(panel);
  BuildNext(dlg, panel);
  BuildOffer(dlg, panel);
  return DialogKit::Finish(frame, dlg, DlgAdvanced);
}

engine::TemplateRegistration advancedDlg("Prefabs/UIs/Dlgs/AdvancedDlg", BuildAdvancedDlg);

}  // namespace
