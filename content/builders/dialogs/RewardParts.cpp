/*
 * Puts together small interface pieces for dialog builders out of DialogKit and LayerKit calls. A
 * caller passes the parent and the wording or picture, and the finished piece comes back as a
 * pointer to store or adjust further. Nothing is remembered between calls. The notice root asks
 * for an order: it comes back inactive, and the caller activates it after its component is filled.
 */
#include "content/builders/dialogs/RewardParts.h"

#include "content/builders/ui/LayerKit.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/rewards/DiamondPrice.h"

using engine::GameObject;
using engine::UiStyle;

namespace {

constexpr glm::vec4 kBandBorder{36.0f};
constexpr float kLabelRise = 30.0f;
constexpr float kPriceDrop = 34.0f;
constexpr float kPriceWidth = 150.0f;
constexpr int kPriceSize = 38;

}  // namespace

engine::Button* RewardParts::DiamondButton(const std::string& name, GameObject* parent, const std::string& label,
                                           int price, glm::vec2 position, glm::vec2 size) {
  engine::Button* button = DialogKit::SecondaryButton(name, parent, label, position, size);
  LocalizationText* text = DialogKit::LabelOf(button);
  // Label and price share the button's height: with size.y at 150 the label box is 67.5 high and
  // moved up by 30, while the price row goes 34 down.
  text->rectTransform()->SetSizeDelta({size.x - 40.0f, size.y * 0.45f});
  text->rectTransform()->SetAnchoredPosition({0.0f, kLabelRise});
  DialogKit::AmountRow row = DialogKit::DiamondRow("Price", button->gameObject(), std::to_string(price),
                                                   {18.0f, -kPriceDrop}, kPriceWidth, kPriceSize);
  row.amount->gameObject()->AddComponent<DiamondPrice>()->price = price;
  return button;
}

LocalizationText* RewardParts::Band(const std::string& name, GameObject* parent, const std::string& text,
                                    glm::vec2 size, glm::vec2 position, int fontSize) {
  engine::Image* band =
      DialogKit::Picture(name + "Band", parent, engine::SpriteLibrary::Get("UI/CounterBack"), size, position);
  // The sign-in balances put the same border of 36 on the same picture, so change both together.
  if (band->sprite) band->sprite->border = kBandBorder;
  band->raycastTarget = false;
  LocalizationText* label =
      DialogKit::Number(name, band->gameObject(), text, size - glm::vec2(48.0f, 12.0f), {}, fontSize);
  // Long captions shrink from fontSize down to six below the small size instead of spilling out of
  // the band.
  label->resizeTextForBestFit = true;
  label->resizeTextMaxSize = fontSize;
  label->resizeTextMinSize = UiStyle::kSmallSize - 6;
  return label;
}

GameObject* RewardParts::NoticeRoot(const std::string& className, GameObject* parent) {
  GameObject* root = LayerKit::FullScreen(className, parent)->gameObject();
  root->SetActive(false);
  return root;
}

engine::Image* RewardParts::Icon(const std::string& name, const std::string& sprite, GameObject* parent, float size,
                                 glm::vec2 position) {
  return LayerKit::Painted(name, sprite, parent, {size, size}, position);
}
