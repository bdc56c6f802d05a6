/*
 * Static factories that hang a new object under the given parent and return the part the caller
 * goes on to configure, with the background itself built on the full-screen rectangle.
 */
#include "content/builders/ui/LayerKit.h"

#include "content/builders/ui/DialogKit.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiStyle.h"

using engine::GameObject;
using engine::RectTransform;

RectTransform* LayerKit::FullScreen(const std::string& name, GameObject* parent) {
  auto* rect = static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
  rect->Stretch();
  return rect;
}

engine::Image* LayerKit::Background(GameObject* parent) {
  auto* image = FullScreen("Background", parent)->gameObject()->AddComponent<engine::Image>();
  // The colour changes only from top to bottom, so 8 pixels of width are enough however wide the
  // parent is.
  image->sprite = engine::SpriteFactory::RoundedRect(8, 512, 0.0f, engine::UiStyle::kBackgroundTop,
                                                     engine::UiStyle::kBackgroundBottom);
  return image;
}

engine::Image* LayerKit::Painted(const std::string& name, const std::string& sprite, GameObject* parent, glm::vec2 size,
                                 glm::vec2 position) {
  engine::Image* image = DialogKit::Picture(name, parent, engine::SpriteLibrary::Get(sprite), size, position);
  image->type = engine::Image::Type::Simple;
  // Lets callers pass a square size for an icon that is not square: it is fitted inside without
  // distortion.
  image->preserveAspect = true;
  image->raycastTarget = false;
  // Without its picture (logged by the library) it shows nothing rather than a blank box.
  if (!image->sprite) image->color.a = 0.0f;
  return image;
}
