#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;

// Lets the finger drag its content (a child of the viewport) inside the viewport: a list longer than the
// screen, such as the knife shop's. The content stops at its ends and glides on after a flick, slowing by
// decelerationRate per second of real time. The viewport is its own rectangle unless set; give it a
// RectMask2D to clip, and a graphic (even a clear one) so drags starting between items reach it. Buttons
// in the list still click; a drag that starts on one scrolls instead.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;

  RectTransform* content() const { return content_.get(); }
  void SetContent(RectTransform* content);
  RectTransform* viewport() const;
  void SetViewport(RectTransform* viewport);
  glm::vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = glm::vec2(0.0f); }
  // 0..1 on each axis: x 0 shows the left end, y 1 shows the top end.
  glm::vec2 normalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 position);

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  // The mouse wheel moves the content by its delta, within the ends, without inertia.
  void OnScroll(PointerEventData& eventData) override;
  void LateUpdate() override;

 private:
  Rect ContentBounds() const;  // in the viewport's space
  glm::vec2 OverEnds() const;  // how far the content must move to sit within its ends
  void MoveContent(glm::vec2 delta);
  glm::vec2 Allowed(glm::vec2 delta) const;

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  glm::vec2 velocity_{0.0f};
  glm::vec2 dragStartPointer_{0.0f};
  glm::vec2 dragStartContent_{0.0f};
  glm::vec2 lastContent_{0.0f};
  bool dragging_ = false;
};

}  // namespace engine
