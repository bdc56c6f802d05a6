// The exit question: a short line, "Stay" (the dialog's close) and "Quit" side by side.
#include "content/builders/ui/DialogKit.h"
#include "engine/assets/Resources.h"
#include "game/ui/ExitDlg.h"

namespace {

using engine::GameObject;
using engine::UiStyle;

constexpr glm::vec2 kPanelSize{860.0f, 560.0f};
constexpr float kButtonsY = -150.0f;
constexpr float kButtonsX = 200.0f;

GameObject* BuildExitDlg(GameObject* parent) {
  // The last argument is false here and the builder makes its own "HideBtn" below.
  DialogKit::Frame frame = DialogKit::Dialog("ExitDlg", parent, kPanelSize, "#Exit Game#", false);
  auto* dlg = frame.root->AddComponent<ExitDlg>();
  GameObject* panel = frame.panel->gameObject();
  DialogKit::Label("Question", panel, "#Exit Tip#", {740.0f, 160.0f}, {0.0f, 60.0f}, UiStyle::kLabelSize);
  // The name matters more than the text: "HideBtn" is what the dialogs call their closing button,
  // so "Stay" needs no handle in ExitDlg.
  DialogKit::SecondaryButton("HideBtn", panel, "#Exit Stay#", {-kButtonsX, kButtonsY});
  DialogKit::PrimaryButton("QuitBtn", panel, "#Exit Quit#", {kButtonsX, kButtonsY});
  // Called after both buttons have been added to the panel.
  return DialogKit::Finish(frame, dlg, DlgExit);
}

engine::TemplateRegistration exitDlg("Prefabs/UIs/Dlgs/ExitDlg", BuildExitDlg);

}  // namespace
