/*
 * Keeps a raw value and a range, and clamps only on reading. Setters for value and range meet in
 * Change, which redraws before it notifies; pointer input becomes a fraction of the track and
 * takes the same route. Since direction and wholeNumbers are plain fields, writing them does not
 * move the fill or handle until the next update.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

int Slider::axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }

bool Slider::reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

float Slider::value() const {
  // The inner max keeps the bounds in order, as std::clamp requires, when the maximum is below the
  // minimum. A raw 150 reads 100 under a maximum of 100, and 150 once that rises to 200.
  float v = std::clamp(raw_, min_, std::max(min_, max_));
  return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
  float span = max_ - min_;
  return span > 0.0f ? (value() - min_) / span : 0.0f;
}

// Compares the clamped values, so a raw change beyond an end stays silent, while a new range can
// notify by itself.
void Slider::Change(float raw, float min, float max, bool notify) {
  float before = value();
  raw_ = raw;
  min_ = min;
  max_ = max;
  UpdateVisuals();
  if (notify && value() != before) onValueChanged.Invoke(value());
}

void Slider::SetValue(float v) { Change(v, min_, max_, true); }
void Slider::SetValueWithoutNotify(float v) { Change(v, min_, max_, false); }
void Slider::SetMinValue(float min) { Change(raw_, min, max_, true); }
void Slider::SetMaxValue(float max) { Change(raw_, min_, max, true); }
void Slider::SetNormalizedValue(float n) { SetValue(min_ + (max_ - min_) * std::clamp(n, 0.0f, 1.0f)); }

void Slider::SetFillRect(RectTransform* fill) {
  fill_ = fill;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
  handle_ = handle;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  int a = axis();
  if (RectTransform* fill = fill_.get()) {
    Image* image = fill->GetComponent<Image>();
    glm::vec2 lo(0.0f), hi(1.0f);
    // A filled image spans the whole track and is cut by its amount; otherwise the anchors set the
    // length. Reversed at 0.3, they run from 0.7 to 1.
    if (image && image->type == Image::Type::Filled) {
      image->fillAmount = n;
    } else {
      lo[a] = reversed() ? 1.0f - n : 0.0f;
      hi[a] = reversed() ? 1.0f : n;
    }
    fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = handle_.get()) {
    glm::vec2 lo(0.0f), hi(1.0f);
    // Equal anchors along the axis leave the handle's length to its size delta.
    lo[a] = hi[a] = reversed() ? 1.0f - n : n;
    handle->SetAnchors(lo, hi);
  }
}

void Slider::FollowPointer(glm::vec2 screen) {
  // The fill's (or handle's) container is the track the value runs along.
  RectTransform* track = nullptr;
  if (RectTransform* fill = fill_.get()) track = fill->parentRectTransform();
  if (!track && handle_) track = handle_->parentRectTransform();
  if (!track) track = dynamic_cast<RectTransform*>(transform());
  glm::vec2 local;
  if (!track || !track->ScreenPointToLocal(screen, local)) return;
  Rect r = track->rect();
  int a = axis();
  // Avoids dividing by an empty track.
  if (r.size[a] <= 0.0f) return;
  float n = (local[a] - r.min[a]) / r.size[a];
  // A pointer beyond the track gives a fraction outside 0..1, which SetNormalizedValue clamps to
  // the nearer end.
  SetNormalizedValue(reversed() ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (IsInteractable()) FollowPointer(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (IsInteractable()) FollowPointer(eventData.position);
}

// Lets the value follow small movements at once.
void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

}  // namespace engine
