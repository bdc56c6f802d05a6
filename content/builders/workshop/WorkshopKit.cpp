/*
 * Small factories that take a node or picture from DialogKit, set it up for the workshop and
 * return the component the caller goes on adjusting. They keep no state, so calls are independent.
 */
#include "content/builders/workshop/WorkshopKit.h"

#include "content/builders/ui/DialogKit.h"
#include "engine/ui/SpriteFactory.h"

using engine::GameObject;

engine::Text* WorkshopKit::Number(const std::string& name, GameObject* parent, const std::string& text, glm::vec2 size,
                                  glm::vec2 position, int fontSize) {
  auto* label = DialogKit::Node(name, parent, size, position)->gameObject()->AddComponent<engine::Text>();
  label->text = text;
  engine::UiStyle::TextOnDark(*label, fontSize);
  label->resizeTextForBestFit = true;
  label->resizeTextMaxSize = fontSize;
  // Multiplied before dividing, since 2 / 3 alone is zero in integers. Callers may set another
  // floor afterwards, as the slot's income label does.
  label->resizeTextMinSize = engine::UiStyle::kSmallSize * 2 / 3;
  return label;
}

engine::RectTransform* WorkshopKit::Target(const std::string& name, GameObject* parent, glm::vec2 size,
                                           glm::vec2 position, const std::string& tag) {
  engine::RectTransform* rect = DialogKit::Node(name, parent, size, position);
  rect->gameObject()->tag = tag;
  // Zero alpha hides the image, while raycastTarget is left alone here, unlike in Glow, which
  // turns it off.
  rect->gameObject()->AddComponent<engine::Image>()->color = glm::vec4(0.0f);
  return rect;
}

engine::Image* WorkshopKit::Glow(const std::string& name, GameObject* parent, float size, glm::vec4 colour,
                                 glm::vec2 position) {
  // The same colour with no alpha, so the fade to the rim changes only opacity and doesn't darken.
  const glm::vec4 clear{colour.r, colour.g, colour.b, 0.0f};
  auto* image = DialogKit::Picture(name, parent, engine::SpriteFactory::Circle(int(size), colour, clear, size * 0.3f),
                                   {size, size}, position);
  image->type = engine::Image::Type::Simple;
  image->raycastTarget = false;
  return image;
}

engine::RectTransform* WorkshopKit::RectOf(GameObject* object) {
  // The cast is unchecked: the object must have been created with a RectTransform, as Item does
  // for the knife and the gift box.
  return static_cast<engine::RectTransform*>(object->transform());
}
