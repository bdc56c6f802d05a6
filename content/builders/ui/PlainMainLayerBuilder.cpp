// The main screen's stand-in, registered as a fallback: the main screen's own template replaces it
// whatever the order of registration.
#include "content/builders/ui/DialogKit.h"
#include "content/builders/ui/LayerKit.h"
#include "engine/assets/Resources.h"
#include "game/ui/PlainMainLayer.h"

namespace {

using engine::GameObject;

constexpr glm::vec2 kSideButton{150.0f, 150.0f};
constexpr glm::vec2 kSideIcon{110.0f, 110.0f};
constexpr float kSideX = -420.0f;

engine::Button* SideButton(const std::string& name, GameObject* layer, float y, const std::string& icon) {
  engine::Button* button = DialogKit::SecondaryButton(name, layer, "", {kSideX, y}, kSideButton);
  LayerKit::Painted("Icon", icon, button->gameObject(), kSideIcon, {0, 6});
  return button;
}

GameObject* BuildMainLayer(GameObject* parent) {
  GameObject* layer = LayerKit::FullScreen("MainLayer", parent)->gameObject();
  layer->SetActive(false);
  LayerKit::Background(layer);
  DialogKit::PrimaryButton("ShopBtn", layer, "#Weapon Store#", {0, -760}, {460, 170});
  SideButton("RankBtn", layer, 420, "UI/IconRank");
  // The listing's red dot is its first child: opening the listing hides it.
  engine::Button* listing = SideButton("ListingBtn", layer, 230, "UI/IconMenu");
  DialogKit::RedDot("RedDot", static_cast<engine::RectTransform*>(listing->transform()))->gameObject()->SetAsFirstSibling();

  auto* main = layer->AddComponent<PlainMainLayer>();
  main->id = LayerMain;
  DialogKit::Listen(layer, main);
  layer->SetActive(true);
  return layer;
}

engine::TemplateRegistration mainLayer("Prefabs/UIs/Layers/MainLayer", BuildMainLayer, true);

}  // namespace
