#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

// Base of the controls the player presses. interactable is the control's own input switch; a canvas group
// above it can switch it off too. While held under the finger it shows pressed: tinted darker and, with
// pressedSink, drawn lower by that many reference pixels (its object does not move, so tweens on it are
// untouched); while not interactable it shows the disabled tint.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class Transition { None, ColorTint };

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  glm::vec4 pressedColor{0.86f, 0.86f, 0.86f, 1.0f};
  glm::vec4 disabledColor{0.65f, 0.65f, 0.65f, 1.0f};
  float pressedSink = 0.0f;

  bool IsInteractable() const;
  bool isPressed() const;
  // What the interface pass applies to the control and everything on it.
  glm::vec4 stateTint() const;
  float currentSink() const;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnDisable() override;

 private:
  bool down_ = false;
  bool over_ = false;
};

}  // namespace engine
