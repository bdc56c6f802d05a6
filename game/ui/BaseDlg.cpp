/*
 * Opens, hides and leaves a dialog, swelling its panel from 0.8 to 1.05 and settling it at 1.0
 * over a quarter of a second.
 */
#include "game/ui/BaseDlg.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "game/ui/UIMgr.h"

namespace {

constexpr float kPopFrom = 0.8f;
constexpr float kPopOver = 1.05f;
constexpr float kPopGrow = 0.15f;
constexpr float kPopSettle = 0.1f;

}  // namespace

void BaseDlg::OnShow(const DlgArg& obj) {
  _param = obj;
  gameObject()->SetActive(true);
  PopIn();
}

void BaseDlg::OnHide() { gameObject()->SetActive(false); }

void BaseDlg::OnBack() {
  if (UIMgr* ui = UIMgr::Instance()) ui->DelDlg(DlgNone);
}

// Runs on real time, so a dialog opened while the game's time stands still still opens.
void BaseDlg::PopIn() {
  engine::Transform* panel = popPanel.get();
  if (!panel) return;
  // Reopening a dialog mid-pop would leave two sequences writing one scale, so the earlier one
  // goes first. SetTarget below ties the new sequence to the panel this call names.
  engine::Tween::Kill(panel);
  panel->localScale = glm::vec3(kPopFrom);
  engine::Sequence::Create()
      .Append(engine::Tween::Scale(panel, kPopOver, kPopGrow).SetEase(engine::Ease::OutQuad))
      .Append(engine::Tween::Scale(panel, 1.0f, kPopSettle).SetEase(engine::Ease::InOutQuad))
      .SetUpdate(true)
      .SetTarget(panel);
}
