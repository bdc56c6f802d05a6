// What a grid slot holds: the knife icon ("UIPrefabs/Knife") and the gift box ("UIPrefabs/GiftBox"). Both
// carry the drag component; the code sets their level and picture.
#include "content/builders/workshop/WorkshopKit.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/workshop/Box.h"
#include "game/workshop/DragOnPic.h"

namespace {

using engine::GameObject;

constexpr glm::vec2 kKnifeSize{140.0f, 140.0f};
constexpr glm::vec2 kBoxSize{124.0f, 124.0f};
constexpr const char* kGiftBoxSprite = "UI/GiftBox";

// Builds the parts both templates share and hands the object back inactive, so the builder can add
// what is its own before switching it on. The id is the item's starting value: 1 for the knife,
// Box::kGiftBox for the box.
GameObject* Item(const std::string& name, GameObject* parent, glm::vec2 size, const std::string& sprite, int id) {
  GameObject* object = GameObject::Create<engine::RectTransform>(name, parent);
  object->SetActive(false);
  WorkshopKit::RectOf(object)->SetSizeDelta(size);
  auto* image = object->AddComponent<engine::Image>();
  image->sprite = engine::SpriteLibrary::Get(sprite);
  image->preserveAspect = true;
  object->AddComponent<engine::CanvasGroup>();
  auto* drag = object->AddComponent<DragOnPic>();
  drag->id = id;
  return object;
}

GameObject* BuildKnife(GameObject* parent) {
  GameObject* knife = Item("Knife", parent, kKnifeSize, "KnifeUI/Knife01", 1);
  knife->SetActive(true);
  return knife;
}

// A box shakes before it opens.
void AddShake(GameObject* box) {
  auto* animator = box->AddComponent<engine::Animator>();
  // Each swing is smaller than the one before, -14, 12, -9, then 6 degrees, so the shake dies away
  // over half a second. The squash peaks midway, at 0.25 s. Both tracks end in the pose they began
  // with, so the box isn't left tilted or stretched.
  animator->AddState("GiftBox")
      .Rotation("", {{0.0f, {0, 0, 0}},
                     {0.1f, {0, 0, -14}},
                     {0.2f, {0, 0, 12}},
                     {0.3f, {0, 0, -9}},
                     {0.4f, {0, 0, 6}},
                     {0.5f, {0, 0, 0}}})
      .Scale("", {{0.0f, {1, 1, 1}}, {0.25f, {1.12f, 0.92f, 1}}, {0.5f, {1, 1, 1}}});
}

GameObject* BuildGiftBox(GameObject* parent) {
  GameObject* box = Item("GiftBox", parent, kBoxSize, kGiftBoxSprite, Box::kGiftBox);
  // Added while the box is still inactive, so the animator and its state are in place when it
  // turns active.
  AddShake(box);
  box->SetActive(true);
  return box;
}

// Constructing these two objects ties each template name to its builder; nothing here calls the
// builders directly.
const engine::TemplateRegistration knife(Box::kKnifeTemplate, BuildKnife);
const engine::TemplateRegistration giftBox(Box::kGiftBoxTemplate, BuildGiftBox);

}  // namespace
