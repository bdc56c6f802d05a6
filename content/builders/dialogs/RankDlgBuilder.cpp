// The ranking: a trophy and the word that it opens soon.
#include "content/builders/dialogs/RewardParts.h"
#include "engine/assets/Resources.h"
#include "game/ui/RankDlg.h"

namespace {

using engine::GameObject;
using engine::UiStyle;

// The inset board is 720 wide, so a panel of 860 leaves 70 free on each side.
constexpr glm::vec2 kPanelSize{860.0f, 820.0f};

// The glow is made before the trophy, so the trophy is drawn over it. Positions count from the
// inset, itself 40 below the panel's centre, which puts the trophy at 70 in the panel.
GameObject* BuildRankDlg(GameObject* parent) {
  DialogKit::Frame frame = DialogKit::Dialog("RankDlg", parent, kPanelSize, "#Rank#");
  auto* dlg = frame.root->AddComponent<RankDlg>();
  GameObject* panel = frame.panel->gameObject();
  engine::Image* inset = DialogKit::Inset("Board", panel, {720.0f, 560.0f}, {0.0f, -40.0f});
  RewardParts::Icon("Glow", "UI/Yuanhuan", inset->gameObject(), 440.0f, {0.0f, 30.0f});
  RewardParts::Icon("Trophy", "UI/IconRank", inset->gameObject(), 240.0f, {0.0f, 110.0f});
  DialogKit::Label("Soon", inset->gameObject(), "#Rank Soon#", {620.0f, 160.0f}, {0.0f, -150.0f}, UiStyle::kLabelSize);
  return DialogKit::Finish(frame, dlg, DlgRank);
}

engine::TemplateRegistration rankDlg("Prefabs/UIs/Dlgs/RankDlg", BuildRankDlg);

}  // namespace
