// Every dialog that has no screen of its own yet opens as a plain panel with its name and a close button,
// registered as a fallback: a dialog's real template replaces it whatever the order of registration.
#include "content/builders/ui/UiParts.h"
#include "engine/assets/Resources.h"
#include "game/ui/PlainDlg.h"
#include "game/ui/UIMgr.h"

namespace {

using engine::GameObject;

constexpr glm::vec2 kPanelSize{860.0f, 620.0f};

engine::Resources::Template PlainTemplate(DlgId id) {
  return [id](GameObject* parent) {
    std::string name = DlgClassName(id);
    UiParts::DlgFrame frame = UiParts::Dlg(name, parent, kPanelSize, name);
    auto* dlg = frame.root->AddComponent<PlainDlg>();
    dlg->id = id;
    dlg->popPanel = frame.panel;
    UiParts::LabelOnLight("Name", frame.panel->gameObject(), DlgIdName(id), {700, 120}, {0, -20}, engine::UiStyle::kLabelSize);
    engine::Ref<PlainDlg> owner(dlg);
    UiParts::CloseButton(frame.panel)->onClick.AddListener([owner](engine::Button* pressed) {
      if (owner) owner->OnBtnListener(pressed->gameObject()->name);
    });
    frame.root->SetActive(true);
    return frame.root;
  };
}

bool RegisterPlainDlgs() {
  for (int id = DlgNone + 1; id < kDlgIdCount; ++id)
    engine::Resources::Register(std::string(UIMgr::kDlgFolder) + "/" + DlgClassName(DlgId(id)), PlainTemplate(DlgId(id)), true);
  return true;
}

const bool registered = RegisterPlainDlgs();

}  // namespace
