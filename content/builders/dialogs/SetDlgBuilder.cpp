// The settings: a row per switch (icon, name, and the track with its knob), the knobs placed by the
// player's settings when the dialog is made.
#include "content/builders/dialogs/RewardParts.h"
#include "engine/assets/Resources.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/core/AppData.h"
#include "game/ui/SetDlg.h"

namespace {

using engine::GameObject;
using engine::UiStyle;

constexpr glm::vec2 kPanelSize{860.0f, 860.0f};
constexpr glm::vec2 kTrack{230.0f, 110.0f};  // the painted switch at 1.3 times its size
constexpr float kKnob = 104.0f;
constexpr float kKnobX = 58.0f;  // right of the track's centre: on
constexpr float kFirstRowY = 170.0f;
constexpr float kRowStep = 190.0f;

// One switch row; gives the knob, which is the row's button.
GameObject* Row(SetDlg* dlg, GameObject* panel, const char* knobName, const char* icon, float y, bool on,
                const char* labelName, engine::Ref<engine::Text>& label) {
  engine::Image* inset = DialogKit::Inset(std::string(knobName) + "Row", panel, {740.0f, 160.0f}, {0.0f, y});
  GameObject* row = inset->gameObject();
  RewardParts::Icon("Icon", icon, row, 110.0f, {-290.0f, 0.0f});
  LocalizationText* text = DialogKit::Label(labelName, row, "", {300.0f, 110.0f}, {-60.0f, 0.0f}, UiStyle::kLabelSize);
  text->alignment = engine::TextAnchor::MiddleLeft;
  label = text;
  engine::Image* track =
      DialogKit::Picture("Track", row, engine::SpriteLibrary::Get(SetDlg::kTrackOn), kTrack, {220.0f, 0.0f});
  track->type = engine::Image::Type::Simple;
  track->raycastTarget = false;
  engine::Image* knob = DialogKit::Picture(knobName, track->gameObject(), engine::SpriteLibrary::Get(SetDlg::kKnobOn),
                                           {kKnob, kKnob}, {on ? kKnobX : -kKnobX, 0.0f});
  knob->type = engine::Image::Type::Simple;
  knob->gameObject()->AddComponent<engine::Button>();
  if (!on) dlg->Close(knob->gameObject());
  return knob->gameObject();
}

GameObject* BuildSetDlg(GameObject* parent) {
  DialogKit::Frame frame = DialogKit::Dialog("SetDlg", parent, kPanelSize, "");
  auto* dlg = frame.root->AddComponent<SetDlg>();
  frame.title->gameObject()->name = "text1";
  dlg->text1 = frame.title;
  GameObject* panel = frame.panel->gameObject();
  const AppData& data = AppData::Instance();
  dlg->UpBtn = Row(dlg, panel, "UpBtn", "UI/IconSoundOn", kFirstRowY, data.isEffectOn, "text2", dlg->text2);
  dlg->MidBtn = Row(dlg, panel, "MidBtn", "UI/IconMusicOn", kFirstRowY - kRowStep, data.isMusicOn, "text3", dlg->text3);
  dlg->DownBtn =
      Row(dlg, panel, "DownBtn", "UI/IconVibrateOn", kFirstRowY - 2.0f * kRowStep, data.isShock, "text4", dlg->text4);
  return DialogKit::Finish(frame, dlg, DlgSet);
}

engine::TemplateRegistration setDlg("Prefabs/UIs/Dlgs/SetDlg", BuildSetDlg);

}  // namespace
