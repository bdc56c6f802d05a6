/*
 * Records from pointer events whether the control is held and whether the pointer is over it, and
 * derives the pressed and disabled looks from these at each query, so a change in a canvas group
 * above needs no notification.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  for (GameObject* o = gameObject(); o; o = o->parent())
    for (const auto& component : o->components()) {
      auto* group = dynamic_cast<CanvasGroup*>(component.get());
      if (!group || group->isDestroying() || !group->enabled()) continue;
      if (!group->interactable) return false;
      // Ends the climb, so a blocking group higher up no longer counts.
      if (group->ignoreParentGroups) return true;
    }
  return true;
}

bool Selectable::isPressed() const { return down_ && over_ && IsInteractable(); }

glm::vec4 Selectable::stateTint() const {
  if (transition == Transition::None) return glm::vec4(1.0f);
  if (!IsInteractable()) return disabledColor;
  return isPressed() ? pressedColor : glm::vec4(1.0f);
}

float Selectable::currentSink() const { return isPressed() ? pressedSink : 0.0f; }

void Selectable::OnPointerDown(PointerEventData& /*eventData*/) {
  down_ = true;
  // A press counts as over even without an enter event before it.
  over_ = true;
}

void Selectable::OnPointerUp(PointerEventData& /*eventData*/) { down_ = false; }
void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) { over_ = true; }
void Selectable::OnPointerExit(PointerEventData& /*eventData*/) { over_ = false; }

// Without this, a control disabled while held would still look pressed when enabled again.
void Selectable::OnDisable() {
  down_ = false;
  over_ = false;
}

}  // namespace engine
