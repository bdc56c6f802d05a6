// The get-coin offer: an hour of income in a golden inset, for 20 diamonds or for an advert.
#include "content/builders/dialogs/RewardParts.h"
#include "engine/assets/Resources.h"
#include "game/rewards/GetCoinDlg.h"

namespace {

using engine::GameObject;
using engine::UiStyle;

constexpr glm::vec2 kPanelSize{880.0f, 860.0f};
constexpr glm::vec2 kOfferButton{360.0f, 170.0f};
constexpr float kOfferY = -250.0f;
// Half of the button's width plus 15, which leaves a gap of 30 in the middle.
constexpr float kOfferX = 195.0f;

GameObject* BuildGetCoinDlg(GameObject* parent) {
  DialogKit::Frame frame = DialogKit::Dialog("GetCoinDlg", parent, kPanelSize, "#Get Coins#");
  auto* dlg = frame.root->AddComponent<GetCoinDlg>();
  GameObject* panel = frame.panel->gameObject();

  DialogKit::Label("Caption", panel, "#One Hour Income#", {760.0f, 70.0f}, {0.0f, 260.0f}, UiStyle::kLabelSize);
  // The glow and the amount are children of the inset, so their places are measured from its
  // centre and move with it.
  engine::Image* inset = DialogKit::Inset("Offer", panel, {740.0f, 260.0f}, {0.0f, 60.0f});
  RewardParts::Icon("Glow", "UI/Yuanhuan", inset->gameObject(), 300.0f, {-200.0f, -40.0f});
  // The row comes with its own label, starting at "0"; it is renamed and kept in the dialog so the
  // real amount can be written into it.
  DialogKit::AmountRow row = DialogKit::CoinRow("Amount", inset->gameObject(), "0", {20.0f, 0.0f}, 540.0f, 88);
  row.amount->gameObject()->name = "coinNum";
  dlg->coinNum = row.amount;

  // The price is taken from GetCoinDlg's own constant. This button is kept in a field, while the
  // advert button below needs no handle and has a fixed text.
  dlg->rewardBtn = RewardParts::DiamondButton("ReceiveBtn", panel, "#Claim#", int(GetCoinDlg::kDiamondPrice),
                                              {-kOfferX, kOfferY}, kOfferButton);
  DialogKit::AdvertButton("AdReceiveBtn", panel, "#Free#", {kOfferX, kOfferY}, kOfferButton);
  return DialogKit::Finish(frame, dlg, DlgGetCoin);
}

engine::TemplateRegistration getCoinDlg("Prefabs/UIs/Dlgs/GetCoinDlg", BuildGetCoinDlg);

}  // namespace
