/*
 * Sends pointer clicks and direct calls through one gated press.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
  // A refused press is dropped, not queued.
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke(this);
}

void Button::OnPointerClick(PointerEventData& /*eventData*/) { Press(); }

}  // namespace engine
