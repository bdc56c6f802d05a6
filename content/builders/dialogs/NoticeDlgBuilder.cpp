// The notice board: the studio's welcome in an inset.
#include "content/builders/dialogs/RewardParts.h"
#include "engine/assets/Resources.h"
#include "game/ui/NoticeDlg.h"

namespace {

using engine::GameObject;
using engine::UiStyle;

// The registered build function takes a frame from DialogKit, adds fixed content and hands it to
// Finish; unlike dialogs with changing texts, no widget is stored in the component.
constexpr glm::vec2 kPanelSize{860.0f, 820.0f};

GameObject* BuildNoticeDlg(GameObject* parent) {
  DialogKit::Frame frame = DialogKit::Dialog("NoticeDlg", parent, kPanelSize, "#Notice#", false);
  auto* dlg = frame.root->AddComponent<NoticeDlg>();
  GameObject* panel = frame.panel->gameObject();
  engine::Image* inset = DialogKit::Inset("Board", panel, {720.0f, 520.0f}, {0.0f, 0.0f});
  // The star and the text are the inset's children, so they move with it: star y 90 to 230, text
  // -220 to 80, inside its half height of 260.
  RewardParts::Icon("Star", "UI/IconStar", inset->gameObject(), 140.0f, {0.0f, 160.0f});
  LocalizationText* body = DialogKit::Label("Body", inset->gameObject(), "#Notice Text#", {640.0f, 300.0f},
                                            {0.0f, -70.0f}, UiStyle::kBodySize);
  body->lineSpacing = 1.2f;
  DialogKit::PrimaryButton("HideBtn", panel, "#OK#", {0.0f, -330.0f}, {320.0f, 120.0f});
  return DialogKit::Finish(frame, dlg, DlgNotice);
}

engine::TemplateRegistration noticeDlg("Prefabs/UIs/Dlgs/NoticeDlg", BuildNoticeDlg);

}  // namespace
