/*
 * Scrolls a content rectangle by changing its anchored position, with every move passing through
 * MoveContent, which holds the content within its ends. A drag records where pointer and content
 * started, and each drag event places the content relative to that start. Meanwhile LateUpdate
 * measures the content's speed, and once the drag ends it uses that speed for the glide.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr float kStopSpeed = 1.0f;  // reference pixels per second
constexpr float kVelocitySmoothing = 10.0f;

}  // namespace

void ScrollRect::SetContent(RectTransform* content) { content_ = content; }
void ScrollRect::SetViewport(RectTransform* viewport) { viewport_ = viewport; }

// Null when no viewport is set and this object's own transform is not a rectangle; callers check
// for it.
RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.get()) return v;
  return dynamic_cast<RectTransform*>(transform());
}

glm::vec2 ScrollRect::Allowed(glm::vec2 delta) const {
  return {horizontal ? delta.x : 0.0f, vertical ? delta.y : 0.0f};
}

// Two opposite corners are enough while the content is not rotated against the viewport. Sorting
// them afterwards covers a negative scale.
Rect ScrollRect::ContentBounds() const {
  RectTransform* c = content_.get();
  RectTransform* v = viewport();
  if (!c || !v) return {};
  Rect r = c->rect();
  glm::vec2 lo = glm::vec2(v->InverseTransformPoint(c->TransformPoint(glm::vec3(r.min, 0.0f))));
  glm::vec2 hi = glm::vec2(v->InverseTransformPoint(c->TransformPoint(glm::vec3(r.max(), 0.0f))));
  return Rect::FromCorners(glm::min(lo, hi), glm::max(lo, hi));
}

glm::vec2 ScrollRect::OverEnds() const {
  RectTransform* v = viewport();
  if (!v || !content_) return glm::vec2(0.0f);
  Rect view = v->rect();
  Rect bounds = ContentBounds();
  glm::vec2 shift(0.0f);
  // For a view from -200 to 200 and content from -500 to 150 vertically, the top falls 50 short,
  // so the shift is +50.
  for (int a = 0; a < 2; ++a) {
    if (bounds.size[a] <= view.size[a]) {
      // Shorter than the view: it sits at the top (or the left).
      shift[a] = a == 1 ? view.max().y - bounds.max().y : view.min.x - bounds.min.x;
    } else if (bounds.min[a] > view.min[a]) {
      shift[a] = view.min[a] - bounds.min[a];
    } else if (bounds.max()[a] < view.max()[a]) {
      shift[a] = view.max()[a] - bounds.max()[a];
    }
  }
  return Allowed(shift);
}

void ScrollRect::MoveContent(glm::vec2 delta) {
  RectTransform* c = content_.get();
  if (!c) return;
  c->SetAnchoredPosition(c->anchoredPosition() + Allowed(delta));
  // OverEnds reads the content's current place, so the move must come first. A zero delta
  // therefore still pulls stray content back.
  c->SetAnchoredPosition(c->anchoredPosition() + OverEnds());
}

glm::vec2 ScrollRect::normalizedPosition() const {
  RectTransform* v = viewport();
  if (!v || !content_) return glm::vec2(0.0f);
  Rect view = v->rect(), bounds = ContentBounds();
  glm::vec2 out(0.0f);
  for (int a = 0; a < 2; ++a) {
    float room = bounds.size[a] - view.size[a];
    // With a view of 400 starting at -200 and content of 1000 starting at -500, room is 600 and
    // the result is 300 / 600 = 0.5. Content that fits reports the end where OverEnds rests it.
    out[a] = room > 0.0f ? std::clamp((view.min[a] - bounds.min[a]) / room, 0.0f, 1.0f) : (a == 1 ? 1.0f : 0.0f);
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
  RectTransform* v = viewport();
  if (!v || !content_) return;
  Rect view = v->rect(), bounds = ContentBounds();
  glm::vec2 delta(0.0f);
  for (int a = 0; a < 2; ++a) {
    float room = std::max(0.0f, bounds.size[a] - view.size[a]);
    // The inverse of normalizedPosition: 0.5 with a room of 600 and a view starting at -200 wants
    // the content to start at -500.
    delta[a] = (view.min[a] - std::clamp(position[a], 0.0f, 1.0f) * room) - bounds.min[a];
  }
  MoveContent(delta);
  StopMovement();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*eventData*/) { StopMovement(); }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  RectTransform* v = viewport();
  // From where the finger went down, so the content stays under it past the drag threshold.
  if (!v || !content_ || !v->ScreenPointToLocal(eventData.pressPosition, dragStartPointer_)) return;
  dragStartContent_ = content_->anchoredPosition();
  // Gives the first speed measurement in LateUpdate a starting point within this drag.
  lastContent_ = dragStartContent_;
  StopMovement();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  RectTransform* v = viewport();
  glm::vec2 pointer;
  if (!dragging_ || !v || !content_ || !v->ScreenPointToLocal(eventData.position, pointer)) return;
  // Measured from the start rather than added up per event, so a finger that went past an end must
  // come back before the content moves again.
  glm::vec2 target = dragStartContent_ + Allowed(pointer - dragStartPointer_);
  MoveContent(target - content_->anchoredPosition());
}

void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& eventData) {
  RectTransform* v = viewport();
  glm::vec2 from, to;
  // Mapping both points turns the wheel's screen pixels into viewport units. The wheel is ignored
  // during a drag.
  if (dragging_ || !v || !v->ScreenPointToLocal(eventData.position, from) ||
      !v->ScreenPointToLocal(eventData.position + eventData.scrollDelta, to))
    return;
  StopMovement();
  MoveContent(to - from);
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content_.get();
  if (!c) return;
  float dt = Time::unscaledDeltaTime;
  // The speed below is divided by dt.
  if (dt <= 0.0f) return;
  if (dragging_) {
    glm::vec2 now = c->anchoredPosition();
    // Blends towards the measured speed: at dt 0.02 the share is 0.2, so from rest a speed of 1000
    // gives 200. The cap at 1 prevents overshoot on long frames.
    velocity_ += ((now - lastContent_) / dt - velocity_) * std::min(1.0f, dt * kVelocitySmoothing);
    lastContent_ = now;
    return;
  }
  if (!inertia) StopMovement();
  if (glm::length(velocity_) < kStopSpeed) {
    StopMovement();
    // Runs even at rest, so content or a viewport that changed size is brought back within the
    // ends.
    MoveContent(glm::vec2(0.0f));
    return;
  }
  glm::vec2 before = c->anchoredPosition();
  MoveContent(velocity_ * dt);
  // An axis that moved less than asked was stopped by an end or is switched off, and loses its
  // speed.
  glm::vec2 moved = c->anchoredPosition() - before;
  for (int a = 0; a < 2; ++a)
    if (std::abs(moved[a] - velocity_[a] * dt) > 0.01f) velocity_[a] = 0.0f;  // it reached an end
  // The power makes slowing independent of frame rate: at 0.135, half a second leaves about 0.37
  // of the speed.
  velocity_ *= std::pow(decelerationRate, dt);
}

}  // namespace engine
