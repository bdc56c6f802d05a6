// Every dialog that has no screen of its own yet opens as a plain panel with its name and a close button,
// registered as a fallback: a dialog's real template replaces it whatever the order of registration.
#include "content/builders/ui/DialogKit.h"
#include "engine/assets/Resources.h"
#include "game/ui/PlainDlg.h"
#include "game/ui/UIMgr.h"

namespace {

using engine::GameObject;

constexpr glm::vec2 kPanelSize{860.0f, 620.0f};

engine::Resources::Template PlainTemplate(DlgId id) {
  return [id](GameObject* parent) {
    DialogKit::Frame frame = DialogKit::Dialog(DlgClassName(id), parent, kPanelSize, DlgClassName(id));
    auto* dlg = frame.root->AddComponent<PlainDlg>();
    DialogKit::Label("Name", frame.panel->gameObject(), DlgIdName(id), {700, 120}, {0, -20});
    return DialogKit::Finish(frame, dlg, id);
  };
}

bool RegisterPlainDlgs() {
  for (int id = DlgNone + 1; id < kDlgIdCount; ++id)
    engine::Resources::Register(std::string(UIMgr::kDlgFolder) + "/" + DlgClassName(DlgId(id)),
                                PlainTemplate(DlgId(id)), true);
  return true;
}

const bool registered = RegisterPlainDlgs();

}  // namespace
