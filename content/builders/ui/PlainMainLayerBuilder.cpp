// The main screen's stand-in, registered as a fallback: the main screen's own template replaces it
// whatever the order of registration.
#include "content/builders/ui/UiParts.h"
#include "engine/assets/Resources.h"
#include "engine/ui/SpriteFactory.h"
#include "game/config/LocalizationText.h"
#include "game/ui/PlainMainLayer.h"

namespace {

using engine::GameObject;
using engine::SpriteFactory;
using engine::UiStyle;

constexpr glm::vec2 kSideButton{150.0f, 150.0f};
constexpr float kSideX = -420.0f;

void Listen(engine::Button* button, PlainMainLayer* layer) {
  engine::Ref<PlainMainLayer> owner(layer);
  button->onClick.AddListener([owner](engine::Button* pressed) {
    if (owner) owner->OnBtnListener(pressed->gameObject()->name);
  });
}

engine::Button* SideButton(const std::string& name, GameObject* layer, float y, const std::string& mark) {
  engine::Button* button = UiParts::Button(name, layer, UiStyle::kSecondary, kSideButton, {kSideX, y}, "");
  UiParts::LabelOnDark("Mark", button->gameObject(), mark, kSideButton, {0, 6}, UiStyle::kTitleSize);
  return button;
}

GameObject* BuildMainLayer(GameObject* parent) {
  GameObject* layer = UiParts::FullScreen("MainLayer", parent)->gameObject();
  layer->SetActive(false);
  auto* main = layer->AddComponent<PlainMainLayer>();
  main->id = LayerMain;
  UiParts::Background(layer);

  engine::Button* shop = UiParts::Button("ShopBtn", layer, UiStyle::kPrimary, {420, 170}, {0, -760}, "");
  UiParts::LabelOnDark<LocalizationText>("Text", shop->gameObject(), "#Weapon Store#", {420, 170}, {0, 6},
                                         UiStyle::kButtonSize);
  Listen(shop, main);
  Listen(SideButton("RankBtn", layer, 420, "\xE2\x98\x85"), main);  // ★

  // The listing's red dot is its first child: opening the listing hides it.
  engine::Button* listing = UiParts::Button("ListingBtn", layer, UiStyle::kSecondary, kSideButton, {kSideX, 230}, "");
  UiParts::Picture("RedDot", listing->gameObject(), SpriteFactory::Circle(44, UiStyle::kRed, UiStyle::kTextOnDark, 4),
                   {44, 44}, kSideButton * 0.5f - glm::vec2(12.0f));
  UiParts::LabelOnDark("Mark", listing->gameObject(), "\xE2\x89\xA1", kSideButton, {0, 6}, UiStyle::kTitleSize);  // ≡
  Listen(listing, main);

  layer->SetActive(true);
  return layer;
}

engine::TemplateRegistration mainLayer("Prefabs/UIs/Layers/MainLayer", BuildMainLayer, true);

}  // namespace
