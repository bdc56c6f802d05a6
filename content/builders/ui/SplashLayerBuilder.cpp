// The loading screen: the game's badge and name, and the loading bar with its percentage.
#include "content/builders/ui/UiParts.h"
#include "engine/assets/Resources.h"
#include "engine/ui/SpriteFactory.h"
#include "game/ui/SplashLayer.h"

namespace {

using engine::GameObject;
using engine::HexColor;
using engine::SpriteFactory;
using engine::UiStyle;

constexpr glm::vec2 kBarSize{760.0f, 56.0f};
constexpr float kBarY = -640.0f;

// A knife across a round orange badge, point up and to the right.
void BuildBadge(GameObject* logo) {
  UiParts::Picture("Badge", logo, SpriteFactory::Circle(460, UiStyle::kRibbon, UiStyle::kRibbonEdge, 12.0f), {460, 460});
  GameObject* knife = UiParts::Node("Knife", logo, {460, 460})->gameObject();
  knife->transform()->SetLocalEulerAngles({0.0f, 0.0f, -45.0f});
  UiParts::Picture("Blade", knife, SpriteFactory::RoundedRect(96, 300, 48, HexColor(0xf4f8fc), HexColor(0x9aa7b8), HexColor(0x5d6b7d), 6), {96, 300}, {0, 70});
  UiParts::Picture("Guard", knife, SpriteFactory::RoundedRect(210, 46, 23, UiStyle::kCoin, UiStyle::kCoinRim, UiStyle::kCoinRim, 5), {210, 46}, {0, -92});
  UiParts::Picture("Handle", knife, SpriteFactory::RoundedRect(64, 130, 20, HexColor(0x8a5a2e), HexColor(0x5a3716), HexColor(0x3d2410), 5), {64, 130}, {0, -178});
  UiParts::Picture("Pommel", knife, SpriteFactory::Circle(74, UiStyle::kCoin, UiStyle::kCoinRim, 5), {74, 74}, {0, -250});
}

engine::Slider* BuildBar(GameObject* layer) {
  auto track = SpriteFactory::RoundedRect(int(kBarSize.x), int(kBarSize.y), kBarSize.y * 0.5f, HexColor(0x0e1730),
                                          HexColor(0x16244a), HexColor(0x3a5a9a), 5);
  engine::Image* bar = UiParts::Picture("loadSlider", layer, track, kBarSize, {0, kBarY});
  auto fillSprite = SpriteFactory::Button(int(kBarSize.x), int(kBarSize.y), UiStyle::kProgress);
  engine::Image* fill = UiParts::Picture("Fill", bar->gameObject(), fillSprite, kBarSize);
  fill->type = engine::Image::Type::Filled;
  fill->rectTransform()->Stretch();
  auto* slider = bar->gameObject()->AddComponent<engine::Slider>();
  slider->interactable = false;
  slider->SetFillRect(fill->rectTransform());
  slider->SetValueWithoutNotify(0.0f);
  return slider;
}

GameObject* BuildSplashLayer(GameObject* parent) {
  GameObject* layer = UiParts::FullScreen("SplashLayer", parent)->gameObject();
  layer->SetActive(false);
  UiParts::Background(layer);
  GameObject* logo = UiParts::Node("logo", layer, {900, 900}, {0, 260})->gameObject();
  BuildBadge(logo);
  UiParts::LabelOnDark("Title", logo, "\xE9\xA3\x9E\xE5\x88\x80\xE5\xB7\xA5\xE5\x9D\x8A", {1000, 160}, {0, -360}, 120);  // 飞刀工坊
  UiParts::LabelOnDark("Subtitle", logo, "KNIFE WORKSHOP", {1000, 80}, {0, -470}, UiStyle::kButtonSize);

  auto* splash = layer->AddComponent<SplashLayer>();
  splash->id = LayerSplash;
  splash->logo = logo;
  splash->loadSlider = BuildBar(layer);
  splash->loadSliderText = UiParts::LabelOnDark("loadSliderText", layer, "0%", {400, 80}, {0, kBarY + 90}, UiStyle::kButtonSize);
  layer->SetActive(true);
  return layer;
}

engine::TemplateRegistration splashLayer("Prefabs/UIs/Layers/SplashLayer", BuildSplashLayer);

}  // namespace
