#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A value between minValue and maxValue shown by a fill (its anchors follow the value, or its fillAmount
// when the fill is a filled Image) and a handle. The player drags it while interactable; progress bars set
// interactable false.
//
// The slider keeps the value it was given and shows it clamped into the range of now, so setting the value
// before a new maximum (as the experience bar does on a level up) shows the same as the other order.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Slider() { transition = Transition::None; }

  Direction direction = Direction::LeftToRight;
  bool wholeNumbers = false;
  UiEvent<float> onValueChanged;

  float value() const;
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void SetMinValue(float min);
  void SetMaxValue(float max);
  float normalizedValue() const;
  void SetNormalizedValue(float normalized);

  RectTransform* fillRect() const { return fill_.get(); }
  RectTransform* handleRect() const { return handle_.get(); }
  void SetFillRect(RectTransform* fill);
  void SetHandleRect(RectTransform* handle);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;

 private:
  void Change(float raw, float min, float max, bool notify);
  void UpdateVisuals();
  void FollowPointer(glm::vec2 screen);
  int axis() const;
  bool reversed() const;

  float raw_ = 0.0f;
  float min_ = 0.0f;
  float max_ = 1.0f;
  Ref<RectTransform> fill_;
  Ref<RectTransform> handle_;
};

}  // namespace engine
