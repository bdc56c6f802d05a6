// The revive offer: the revive knife in a golden inset, the seconds left in a ring, the advert button, and
// a quiet "no thanks" that shows after two seconds.
#include "content/builders/ui/DialogKit.h"
#include "engine/assets/Resources.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/core/Utils.h"
#include "game/ui/ReliveDlg.h"

namespace {

using engine::GameObject;
using engine::HexColor;
using engine::UiStyle;

constexpr glm::vec2 kPanelSize{860.0f, 1060.0f};
constexpr glm::vec2 kInsetSize{720.0f, 420.0f};
constexpr float kInsetY = 130.0f;
constexpr float kRing = 150.0f;
// Counted from the inset's centre. The inset's top edge is at 210 and the ring spans y 175 to 325,
// so it sits across that edge with most of it above.
constexpr glm::vec2 kRingAt{250.0f, 250.0f};
constexpr glm::vec2 kAdvertSize{520.0f, 160.0f};
constexpr float kAdvertY = -300.0f;
constexpr glm::vec2 kNoThanksSize{300.0f, 80.0f};
constexpr float kNoThanksY = -450.0f;

void CountdownRing(ReliveDlg* dlg, GameObject* inset) {
  // A corner radius of half the side turns the rounded square into a circle.
  auto ring = engine::SpriteFactory::RoundedRect(int(kRing), int(kRing), kRing * 0.5f, HexColor(0xff6a3d),
                                                 HexColor(0xd8431c), HexColor(0xffffff), 6.0f);
  engine::Image* bg = DialogKit::Picture("timeBg", inset, ring, glm::vec2(kRing), kRingAt);
  dlg->timeBg = bg->gameObject();
  // The number is a child of the ring, so hiding timeBg hides both; the 9 is only the text it
  // starts with.
  dlg->timeBack = DialogKit::Number("timeBack", bg->gameObject(), "9", glm::vec2(kRing), {}, UiStyle::kTitleSize + 16);
}

GameObject* BuildReliveDlg(GameObject* parent) {
  DialogKit::Frame frame = DialogKit::Dialog("ReliveDlg", parent, kPanelSize, "#Revive#", false);
  auto* dlg = frame.root->AddComponent<ReliveDlg>();
  GameObject* panel = frame.panel->gameObject();

  engine::Image* inset = DialogKit::Inset("Offer", panel, kInsetSize, {0.0f, kInsetY});
  // The picture follows the dialog's own kReviveKnife, so the offer shows the level that constant
  // names. It fills y -130 to 170 of the inset, which leaves 10 to the name box below it.
  engine::Image* knife = DialogKit::Picture("knifeImg", inset->gameObject(),
                                            engine::SpriteLibrary::Get(Utils::KnifeSpriteName(ReliveDlg::kReviveKnife)),
                                            {300.0f, 300.0f}, {-120.0f, 20.0f});
  knife->preserveAspect = true;
  dlg->knifeImg = knife;
  dlg->knifeName = DialogKit::Label("knifeName", inset->gameObject(), "", {600.0f, 60.0f}, {0.0f, -170.0f});
  CountdownRing(dlg, inset->gameObject());

  dlg->tip =
      DialogKit::Label("tip", panel, "#30% to pass the Stage#", {760.0f, 120.0f}, {0.0f, -130.0f}, UiStyle::kBodySize);
  DialogKit::AdvertButton("AdReceiveBtn", panel, "#Revive#", {0.0f, kAdvertY}, kAdvertSize);
  engine::Button* skip = DialogKit::SecondaryButton("HideBtn", panel, "#No Thanks#", {0.0f, kNoThanksY}, kNoThanksSize);
  // The dialog gets the whole button object, not its label, so switching it off removes the press
  // area along with the words. No delay is set on it here.
  dlg->backTip = skip->gameObject();
  // Finish comes after all the parts are made and the dialog's fields are filled, as in the other
  // builders.
  return DialogKit::Finish(frame, dlg, DlgRelive);
}

engine::TemplateRegistration reliveDlg("Prefabs/UIs/Dlgs/ReliveDlg", BuildReliveDlg);

}  // namespace
