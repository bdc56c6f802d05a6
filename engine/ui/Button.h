#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A control that reports a click (press and release on it, without a drag) to its listeners, with itself:
// screens act on button->gameObject()->name. It sinks a little while held (ART: pressable things sink).
class Button : public Selectable, public IPointerClickHandler {
 public:
  static constexpr float kSink = 6.0f;

  Button() { pressedSink = kSink; }

  UiEvent<Button*> onClick;

  // Clicks it as the player would: nothing happens while it is not interactable or not active.
  void Press();
  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
