// The offline earnings: what the grid earned in a golden inset, the triple offer for diamonds and the double
// offer for an advert side by side, and the plain claim under them (it is the dialog's close button).
#include "content/builders/dialogs/RewardParts.h"
#include "engine/assets/Resources.h"
#include "game/rewards/OfflineDlg.h"

namespace {

using engine::GameObject;
using engine::UiStyle;

constexpr glm::vec2 kPanelSize{900.0f, 940.0f};
constexpr glm::vec2 kOfferButton{380.0f, 170.0f};
constexpr float kOfferY = -170.0f;
// Half the distance between the centres of the two offers: at 380 wide each covers 10 to 390 on
// its side, which leaves a gap of 20 between them and 60 to the panel's edges.
constexpr float kOfferX = 200.0f;

void BuildAmount(OfflineDlg* dlg, GameObject* panel) {
  DialogKit::Label("Caption", panel, "#Offline Tip#", {760.0f, 70.0f}, {0.0f, 300.0f}, UiStyle::kBodySize);
  engine::Image* inset = DialogKit::Inset("Earned", panel, {760.0f, 260.0f}, {0.0f, 110.0f});
  // The glow is taller than its inset (300 against 260) and sits low, so it hangs down to y -80 of
  // the panel, only 5 above the offer buttons, whose tops are at -85.
  RewardParts::Icon("Glow", "UI/Yuanhuan", inset->gameObject(), 300.0f, {-210.0f, -40.0f});
  DialogKit::AmountRow row = DialogKit::CoinRow("Amount", inset->gameObject(), "0", {20.0f, 0.0f}, 560.0f, 88);
  row.amount->gameObject()->name = "offlineCoin";
  dlg->offlineCoin = row.amount;
}

void BuildOffers(OfflineDlg* dlg, GameObject* panel) {
  // The price is read from the dialog's own constant, so a change there reaches the button too.
  // The label starts empty, and the dialog gets a pointer to it, as it does for the advert offer.
  engine::Button* triple = RewardParts::DiamondButton("OfflineBtn", panel, "", int(OfflineDlg::kTripleDiamonds),
                                                      {-kOfferX, kOfferY}, kOfferButton);
  LocalizationText* tripleLabel = DialogKit::LabelOf(triple);
  tripleLabel->gameObject()->name = "ErarnsText1";
  dlg->ErarnsText1 = tripleLabel;

  engine::Button* twice = DialogKit::AdvertButton("AdOfflineBtn", panel, "", {kOfferX, kOfferY}, kOfferButton);
  LocalizationText* twiceLabel = DialogKit::LabelOf(twice);
  twiceLabel->gameObject()->name = "ErarnsText2";
  dlg->ErarnsText2 = twiceLabel;
}

GameObject* BuildOfflineDlg(GameObject* parent) {
  DialogKit::Frame frame = DialogKit::Dialog("OfflineDlg", parent, kPanelSize, "#Off Line Erarns#", false);
  auto* dlg = frame.root->AddComponent<OfflineDlg>();
  GameObject* panel = frame.panel->gameObject();
  BuildAmount(dlg, panel);
  BuildOffers(dlg, panel);
  DialogKit::PrimaryButton("HideBtn", panel, "#Claim#", {0.0f, -360.0f}, {360.0f, 130.0f});
  return DialogKit::Finish(frame, dlg, DlgOffline);
}

engine::TemplateRegistration offlineDlg("Prefabs/UIs/Dlgs/OfflineDlg", BuildOfflineDlg);

}  // namespace
