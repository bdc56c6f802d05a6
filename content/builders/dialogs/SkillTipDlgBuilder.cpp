// The boost notice: the painted picture of the boost, large over the upper half; presses go through it.
#include "content/builders/dialogs/RewardParts.h"
#include "engine/assets/Resources.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/rewards/SkillTipDlg.h"

namespace {

using engine::GameObject;

constexpr glm::vec2 kPicture{704.0f, 272.0f};  // the painted notices at 1.6 times their size
constexpr float kPictureY = 300.0f;

GameObject* BuildSkillTipDlg(GameObject* parent) {
  GameObject* root = RewardParts::NoticeRoot("SkillTipDlg", parent);
  auto* dlg = root->AddComponent<SkillTipDlg>();
  dlg->tips = {engine::SpriteLibrary::Get("UI/TipSpeedUp"), engine::SpriteLibrary::Get("UI/TipProfit")};
  engine::Image* tip = DialogKit::Picture("tip", root, dlg->tips[0], kPicture, {0.0f, kPictureY});
  tip->type = engine::Image::Type::Simple;
  tip->preserveAspect = true;
  tip->raycastTarget = false;
  dlg->tip = tip;
  dlg->id = DlgSkillTip;
  dlg->popPanel = tip->rectTransform();
  root->SetActive(true);
  return root;
}

engine::TemplateRegistration skillTipDlg("Prefabs/UIs/Dlgs/SkillTipDlg", BuildSkillTipDlg);

}  // namespace
