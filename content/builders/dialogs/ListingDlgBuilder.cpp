// The side menu: a tall panel that slides in from the left edge with a row per entry (icon and name), the
// red dot of the sign-in, and its close button. Only entries that lead somewhere are shown: the game has no
// tasks and no diamond shop.
#include "content/builders/dialogs/RewardParts.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "game/ui/ListingDlg.h"

namespace {

using engine::GameObject;
using engine::UiStyle;

constexpr glm::vec2 kPanelSize{500.0f, 800.0f};
constexpr float kShownX = -260.0f;   // the panel's centre when it is in, 30 px from the left edge
constexpr float kHiddenX = -820.0f;  // out of sight left of the screen
constexpr glm::vec2 kRow{400.0f, 150.0f};
constexpr float kFirstRowY = 190.0f;
constexpr float kRowStep = 190.0f;
constexpr float kEnterSeconds = 0.25f;
constexpr float kExitSeconds = 0.2f;

struct Entry {
  const char* button;
  const char* icon;
  const char* label;
  const char* dotName;  // the entry's red dot, if it has one
  engine::Ref<GameObject> ListingDlg::*dot = nullptr;
};

const Entry kEntries[] = {
    {"SignBtn", "UI/IconSignIn", "#Daily Sign-in#", "signDot", &ListingDlg::signDot},
    {"SetBtn", "UI/IconSettings", "#Game Setting#", nullptr},
    {"RankBtn", "UI/IconRank", "#Rank#", nullptr},
};

engine::RectTransform* RectOf(GameObject* object) { return static_cast<engine::RectTransform*>(object->transform()); }

engine::Button* Row(GameObject* panel, const Entry& entry, float y) {
  engine::Button* row = DialogKit::SecondaryButton(entry.button, panel, entry.label, {0.0f, y}, kRow);
  RewardParts::Icon("Icon", entry.icon, row->gameObject(), 100.0f, {-kRow.x * 0.5f + 76.0f, 6.0f});
  LocalizationText* label = DialogKit::LabelOf(row);
  label->rectTransform()->SetSizeDelta({kRow.x - 170.0f, kRow.y});
  label->rectTransform()->SetAnchoredPosition({50.0f, 6.0f});
  return row;
}

void AddSlide(ListingDlg* dlg, GameObject* root) {
  auto* animator = root->AddComponent<engine::Animator>();
  animator->useRealTime = true;
  float dim = UiStyle::kDim.a;
  animator->AddState(ListingDlg::kEnter)
      .Position("Panel", {{0.0f, {kHiddenX, 0.0f, 0.0f}}, {kEnterSeconds, {kShownX, 0.0f, 0.0f}}},
                engine::Ease::OutBack)
      .Alpha("", {{0.0f, 0.0f}, {kEnterSeconds, dim}});
  animator->AddState(ListingDlg::kExit)
      .Position("Panel", {{0.0f, {kShownX, 0.0f, 0.0f}}, {kExitSeconds, {kHiddenX, 0.0f, 0.0f}}}, engine::Ease::InQuad)
      .Alpha("", {{0.0f, dim}, {kExitSeconds, 0.0f}});
  dlg->animator = animator;
}

GameObject* BuildListingDlg(GameObject* parent) {
  DialogKit::Frame frame = DialogKit::Dialog("ListingDlg", parent, kPanelSize, "#Menu#");
  frame.panel->SetAnchoredPosition({kShownX, 0.0f});
  auto* dlg = frame.root->AddComponent<ListingDlg>();
  GameObject* panel = frame.panel->gameObject();
  for (size_t i = 0; i < std::size(kEntries); ++i) {
    const Entry& entry = kEntries[i];
    engine::Button* row = Row(panel, entry, kFirstRowY - float(i) * kRowStep);
    if (entry.dot) dlg->*entry.dot = DialogKit::RedDot(entry.dotName, RectOf(row->gameObject()))->gameObject();
  }
  // The menu's own dot sits by its title, clear of the close button.
  dlg->dot = DialogKit::RedDot("dot", RectOf(panel->Find("Ribbon/Title")))->gameObject();
  AddSlide(dlg, frame.root);
  DialogKit::Finish(frame, dlg, DlgListing);
  dlg->popPanel = nullptr;  // it slides in instead
  return frame.root;
}

engine::TemplateRegistration listingDlg("Prefabs/UIs/Dlgs/ListingDlg", BuildListingDlg);

}  // namespace
