// The level lost: its label on the ribbon, the verdict once in the panel, and the way home.
#include "content/builders/ui/DialogKit.h"
#include "engine/assets/Resources.h"
#include "game/ui/FailDlg.h"

namespace {

using engine::GameObject;
using engine::UiStyle;

constexpr glm::vec2 kPanelSize{820.0f, 700.0f};

GameObject* BuildFailDlg(GameObject* parent) {
  DialogKit::Frame frame = DialogKit::Dialog("FailDlg", parent, kPanelSize, "#Stage#1", false);
  auto* dlg = frame.root->AddComponent<FailDlg>();
  GameObject* panel = frame.panel->gameObject();
  frame.title->gameObject()->name = "curLevel";
  dlg->curLevel = frame.title;
  dlg->ChangeText =
      DialogKit::Label("ChangeText", panel, "#Challenge Fail#", {700.0f, 90.0f}, {0.0f, 90.0f}, UiStyle::kTitleSize);
  engine::Button* home = DialogKit::PrimaryButton("HideBtn", panel, "#Return Home#", {0.0f, -180.0f});
  dlg->ReturnText = DialogKit::LabelOf(home);
  return DialogKit::Finish(frame, dlg, DlgFail);
}

engine::TemplateRegistration failDlg("Prefabs/UIs/Dlgs/FailDlg", BuildFailDlg);

}  // namespace
