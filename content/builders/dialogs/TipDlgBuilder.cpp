// The tip: one line in a dark bubble in the middle of the screen, over any dialog; presses go through it.
#include "content/builders/dialogs/RewardParts.h"
#include "engine/assets/Resources.h"
#include "engine/ui/SpriteFactory.h"
#include "game/rewards/TipDlg.h"

namespace {

using engine::GameObject;
using engine::HexColor;
using engine::UiStyle;

constexpr glm::vec2 kBubble{860.0f, 140.0f};
constexpr float kBubbleY = 0.0f;

// The root stays inactive while the component, the text and the id are put in place, and is
// switched on only at the end. Keep new fields above that last activation.
GameObject* BuildTipDlg(GameObject* parent) {
  GameObject* root = RewardParts::NoticeRoot("TipDlg", parent);
  // A corner radius of half the height, 70 of 140, turns the short ends into half circles.
  auto sprite =
      engine::SpriteFactory::RoundedRect(int(kBubble.x), int(kBubble.y), kBubble.y * 0.5f, HexColor(0x3a2410, 0.96f),
                                         HexColor(0x22140a, 0.96f), HexColor(0xffd24a), 5.0f);
  engine::Image* bubble = DialogKit::Picture("Bubble", root, sprite, kBubble, {0.0f, kBubbleY});
  bubble->raycastTarget = false;
  auto* dlg = root->AddComponent<TipDlg>();
  // The line starts empty and gets 800 by 120 inside the bubble, clear of the round ends.
  LocalizationText* tip =
      DialogKit::Number("tip", bubble->gameObject(), "", kBubble - glm::vec2(60.0f, 20.0f), {}, UiStyle::kLabelSize);
  tip->resizeTextForBestFit = true;
  tip->resizeTextMaxSize = UiStyle::kLabelSize;
  tip->resizeTextMinSize = UiStyle::kSmallSize - 4;
  dlg->tip = tip;
  dlg->id = DlgTip;
  // The pop panel is the bubble, not the full-screen root.
  dlg->popPanel = bubble->rectTransform();
  root->SetActive(true);
  return root;
}

engine::TemplateRegistration tipDlg("Prefabs/UIs/Dlgs/TipDlg", BuildTipDlg);

}  // namespace
