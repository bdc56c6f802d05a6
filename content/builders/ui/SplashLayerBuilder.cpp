// The loading screen: the game's logo, and the loading bar with its percentage.
#include "content/builders/ui/DialogKit.h"
#include "content/builders/ui/LayerKit.h"
#include "engine/assets/Resources.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/UiStyle.h"
#include "game/ui/SplashLayer.h"

namespace {

using engine::GameObject;
using engine::HexColor;
using engine::SpriteFactory;
using engine::UiStyle;

constexpr glm::vec2 kLogoSize{912.0f, 552.0f};
constexpr glm::vec2 kBarSize{760.0f, 56.0f};
// The percentage is placed from this height: its centre is 90 higher, at -550, so its 80 high box
// ends at -590, 22 pixels above the bar's top at -612.
constexpr float kBarY = -640.0f;

engine::Slider* BuildBar(GameObject* layer) {
  // Half the height as radius, 28 here, gives the track fully round ends at any bar size.
  auto track = SpriteFactory::RoundedRect(int(kBarSize.x), int(kBarSize.y), kBarSize.y * 0.5f, HexColor(0x0e1730),
                                          HexColor(0x16244a), HexColor(0x3a5a9a), 5);
  engine::Image* bar = DialogKit::Picture("loadSlider", layer, track, kBarSize, {0, kBarY});
  return DialogKit::Gauge(bar, SpriteFactory::Button(int(kBarSize.x), int(kBarSize.y), UiStyle::kProgress));
}

engine::Text* BuildPercentage(GameObject* layer) {
  auto* text =
      DialogKit::Node("loadSliderText", layer, {400, 80}, {0, kBarY + 90})->gameObject()->AddComponent<engine::Text>();
  text->text = "0%";
  UiStyle::TextOnDark(*text, UiStyle::kButtonSize);
  return text;
}

GameObject* BuildSplashLayer(GameObject* parent) {
  GameObject* layer = LayerKit::FullScreen("SplashLayer", parent)->gameObject();
  // Inactive while it is put together, so the logo, slider and text are already in SplashLayer's
  // fields when the layer is switched on at the end.
  layer->SetActive(false);
  LayerKit::Background(layer);
  auto* splash = layer->AddComponent<SplashLayer>();
  splash->id = LayerSplash;
  splash->logo = LayerKit::Painted("logo", "UI/Logo", layer, kLogoSize, {0, 260})->gameObject();
  splash->loadSlider = BuildBar(layer);
  splash->loadSliderText = BuildPercentage(layer);
  layer->SetActive(true);
  return layer;
}

engine::TemplateRegistration splashLayer("Prefabs/UIs/Layers/SplashLayer", BuildSplashLayer);

}  // namespace
