// The supply drop: the crate with its four knives, or the income boost, and the two ways to take it.
#include "content/builders/dialogs/RewardParts.h"
#include "engine/assets/Resources.h"
#include "game/rewards/AirdropDlg.h"

namespace {

using engine::GameObject;
using engine::UiStyle;

constexpr glm::vec2 kPanelSize{880.0f, 940.0f};
constexpr glm::vec2 kOfferSize{740.0f, 440.0f};
constexpr glm::vec2 kOfferButton{360.0f, 170.0f};
constexpr float kOfferY = 90.0f;
constexpr float kButtonY = -290.0f;
// With buttons 360 wide, centres at -195 and 195 leave a gap of 30 between them.
constexpr float kButtonX = 195.0f;

// An offer: its picture in an inset, a badge and its text under it.
GameObject* BuildOffer(const std::string& name, GameObject* panel, const std::string& sprite,
                       const std::string& badge) {
  // Both offers are built at this same place, so one has to be hidden while the other shows.
  GameObject* offer = DialogKit::Inset(name, panel, kOfferSize, {0.0f, kOfferY})->gameObject();
  // The glow goes in first so that it lies behind the picture and the badge.
  RewardParts::Icon("Glow", "UI/Yuanhuan", offer, 420.0f, {0.0f, -30.0f});
  RewardParts::Icon("Picture", sprite, offer, 250.0f, {0.0f, 60.0f});
  DialogKit::Number("Badge", offer, badge, {200.0f, 110.0f}, {170.0f, -10.0f}, 80);
  return offer;
}

// Best fit shrinks a long translation into the 680 by 100 box; the maximum keeps a short one from
// growing past the normal label size.
LocalizationText* OfferText(GameObject* offer, const std::string& name, const std::string& text) {
  LocalizationText* label = DialogKit::Label(name, offer, text, {680.0f, 100.0f}, {0.0f, -160.0f}, UiStyle::kLabelSize);
  label->resizeTextForBestFit = true;
  label->resizeTextMaxSize = UiStyle::kLabelSize;
  return label;
}

// Builds both offers at once and hands each to the dialog, which can then swap them by switching
// objects on and off. The title and the advert label start empty and are reached through
// dlg->Airdrop and dlg->Free.
GameObject* BuildAirdropDlg(GameObject* parent) {
  DialogKit::Frame frame = DialogKit::Dialog("AirdropDlg", parent, kPanelSize, "");
  auto* dlg = frame.root->AddComponent<AirdropDlg>();
  GameObject* panel = frame.panel->gameObject();
  frame.title->gameObject()->name = "Airdrop";
  dlg->Airdrop = frame.title;

  // The badge text is split on purpose: a hex escape takes in every hex digit that follows, so
  // "\x974" would be read as one value too big for a char. The two bytes C3 97 are the
  // multiplication sign in UTF-8.
  GameObject* knives = BuildOffer("fourPlane", panel, "kongtou2",
                                  "\xC3\x97"
                                  "4");  // ×4
  OfferText(knives, "Knives", "#4把新刀#");
  dlg->fourPlane = knives;
  GameObject* boost = BuildOffer("timeProfit", panel, "UI/IconProfit",
                                 "\xC3\x97"
                                 "5");  // ×5
  // This text starts empty and is kept in a field, unlike the knives' fixed line.
  dlg->Profit = OfferText(boost, "Profit", "");
  dlg->timeProfit = boost;
  // The knives are the offer shown by default.
  boost->SetActive(false);

  // The price on the button is read from AirdropDlg, so the figure shown cannot drift from the
  // dialog's constant.
  RewardParts::DiamondButton("ReceiveBtn", panel, "#Claim#", int(AirdropDlg::kDiamondPrice), {-kButtonX, kButtonY},
                             kOfferButton);
  engine::Button* free = DialogKit::AdvertButton("AdReceiveBtn", panel, "", {kButtonX, kButtonY}, kOfferButton);
  LocalizationText* freeLabel = DialogKit::LabelOf(free);
  freeLabel->gameObject()->name = "Free";
  dlg->Free = freeLabel;
  return DialogKit::Finish(frame, dlg, DlgAirdrop);
}

engine::TemplateRegistration airdropDlg("Prefabs/UIs/Dlgs/AirdropDlg", BuildAirdropDlg);

}  // namespace
