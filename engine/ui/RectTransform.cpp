/*
 * Works out an interface rectangle on demand from its parent's rectangle, the anchors, the pivot
 * and the size delta, and maps points between that rectangle, its root canvas and the game view.
 * The computed rectangle is not stored, so reading it climbs through the parent rectangles. The
 * setters for anchors, pivot and size go through Reshape, which holds the anchored position steady
 * and hands the old and new rectangles down to the children. localPosition alone records the
 * place, so code that changes the layout must rewrite it.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr float kEdgeOn = 1e-5f;  // of the area its axes span: the plane is seen edge-on

int Index(RectTransform::Axis axis) { return axis == RectTransform::Axis::Horizontal ? 0 : 1; }

}  // namespace

// The cast is repeated only when the parent differs from the remembered one. The test on p at the
// end matters: a destroyed parent makes the weak reference read null, which equals a null parent,
// while parentRect_ still holds the old pointer.
RectTransform* RectTransform::parentRectTransform() const {
  Transform* p = parent();
  if (knownParent_.get() != p) {
    knownParent_ = p;
    parentRect_ = dynamic_cast<RectTransform*>(p);
  }
  return p ? parentRect_ : nullptr;
}

// Under a parent that is no rectangle this has zero size, so the anchors add nothing and the size
// delta is the whole size.
Rect RectTransform::ParentRect() const {
  RectTransform* p = parentRectTransform();
  return p ? p->rect() : Rect{};
}

// With a parent 400 wide, anchors 0 and 1 and a size delta of -20, the width is 380; a pivot of
// 0.5 then puts the left edge at -190.
Rect RectTransform::RectWithin(const Rect& parent) const {
  glm::vec2 size = parent.size * (anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_ * size, size};
}

// The pivot picks a point between the two anchors. For a parent running from -200 to 200, anchors
// 0.25 and 0.75 lie at -100 and 100, and a pivot of 0.25 gives -50.
glm::vec2 RectTransform::AnchorReference(const Rect& parent) const {
  glm::vec2 lo = parent.min + anchorMin_ * parent.size;
  glm::vec2 hi = parent.min + anchorMax_ * parent.size;
  return lo + (hi - lo) * pivot_;
}

Rect RectTransform::rect() const { return RectWithin(ParentRect()); }

glm::vec2 RectTransform::anchoredPosition() const { return glm::vec2(localPosition) - AnchorReference(ParentRect()); }

// Leaves z alone, so layout never disturbs an object's depth.
void RectTransform::SetPlanePosition(glm::vec2 position) {
  localPosition.x = position.x;
  localPosition.y = position.y;
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
  SetPlanePosition(AnchorReference(ParentRect()) + position);
}

// The anchored position has to be read before the change, because its reference point moves with
// the anchors and the pivot. The change may touch only this object's own fields, since the
// parent's rectangle is read once.
template <class Change>
void RectTransform::Reshape(Change&& change) {
  Rect parent = ParentRect();
  glm::vec2 anchored = glm::vec2(localPosition) - AnchorReference(parent);
  Rect before = RectWithin(parent);
  change();
  SetPlanePosition(AnchorReference(parent) + anchored);
  Rect after = RectWithin(parent);
  if (after != before) ChildrenFollow(before, after);
}

// The parent has already changed when this runs, so its old rectangle must be passed in to recover
// the anchored position. If the parent's right edge goes from 200 to 300, a child anchored there
// at 190 keeps its offset of -10 and lands at 290.
void RectTransform::FollowParent(const Rect& oldParent, const Rect& newParent) {
  glm::vec2 anchored = glm::vec2(localPosition) - AnchorReference(oldParent);
  SetPlanePosition(AnchorReference(newParent) + anchored);
  Rect before = RectWithin(oldParent);
  Rect after = RectWithin(newParent);
  if (after != before) ChildrenFollow(before, after);
}

// A child whose transform is not a rectangle is skipped together with everything below it.
void RectTransform::ChildrenFollow(const Rect& oldRect, const Rect& newRect) {
  for (const auto& child : gameObject()->children())
    if (auto* rt = dynamic_cast<RectTransform*>(child->transform())) rt->FollowParent(oldRect, newRect);
}

void RectTransform::SetAnchorMin(glm::vec2 anchor) {
  Reshape([&] { anchorMin_ = anchor; });
}
void RectTransform::SetAnchorMax(glm::vec2 anchor) {
  Reshape([&] { anchorMax_ = anchor; });
}
void RectTransform::SetPivot(glm::vec2 pivot) {
  Reshape([&] { pivot_ = pivot; });
}
void RectTransform::SetSizeDelta(glm::vec2 sizeDelta) {
  Reshape([&] { sizeDelta_ = sizeDelta; });
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  Reshape([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}

void RectTransform::Stretch() {
  Reshape([&] {
    anchorMin_ = glm::vec2(0.0f);
    anchorMax_ = glm::vec2(1.0f);
    sizeDelta_ = glm::vec2(0.0f);
  });
  // Reshape preserved the old offset, which would leave the rectangle shifted from its parent.
  SetAnchoredPosition(glm::vec2(0.0f));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = Index(axis);
  float parentSize = ParentRect().size[i];
  // Solves RectWithin for the size delta: to be 250 wide in a parent of 400 with anchors 0 and
  // 0.5, it needs 250 - 200 = 50.
  Reshape([&] { sizeDelta_[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]); });
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  float anchor = fromEnd ? 1.0f : 0.0f;
  Reshape([&] {
    anchorMin_[i] = anchor;
    anchorMax_[i] = anchor;
    sizeDelta_[i] = size;
  });
  glm::vec2 position = anchoredPosition();
  // Places the pivot, not the edge, and the other axis keeps its offset. From the top, an inset of
  // 10 and a size of 50 with pivot 0.5 give -10 - 25 = -35.
  position[i] = fromEnd ? -inset - size * (1.0f - pivot_[i]) : inset + size * pivot_[i];
  SetAnchoredPosition(position);
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
  Rect r = rect();
  glm::mat4 m = localToWorldMatrix();
  auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
  return {at(r.min.x, r.min.y), at(r.min.x, r.max().y), at(r.max().x, r.max().y), at(r.max().x, r.min.y)};
}

// The walk continues past the first canvas found, so the outermost one wins over nested ones.
Canvas* RectTransform::rootCanvas() const {
  Canvas* found = nullptr;
  for (GameObject* o = gameObject(); o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>()) found = c;
  return found;
}

// Stops short of the canvas's own matrix, so the canvas's placement in the world does not enter
// the result.
glm::mat4 RectTransform::localToCanvasMatrix() const {
  Canvas* canvas = rootCanvas();
  if (!canvas) return localToWorldMatrix();
  glm::mat4 m(1.0f);
  for (const Transform* t = this; t && t->gameObject() != canvas->gameObject(); t = t->parent())
    m = t->localMatrix() * m;
  return m;
}

bool RectTransform::CanvasToLocal(const glm::mat4& toCanvas, glm::vec2 canvasPoint, glm::vec2& local) {
  // The plane z = 0 maps onto the canvas plane by the upper-left 2x2 block and the translation.
  float a = toCanvas[0][0], b = toCanvas[1][0], c = toCanvas[0][1], d = toCanvas[1][1];
  float det = a * d - b * c;
  // Comparing against the axes' full 3D lengths makes the edge-on test independent of scale. A
  // zero scale fails it too, which keeps the divisions below from dividing by zero.
  float span = glm::length(glm::vec3(toCanvas[0])) * glm::length(glm::vec3(toCanvas[1]));
  if (std::abs(det) <= kEdgeOn * span) return false;
  glm::vec2 q = canvasPoint - glm::vec2(toCanvas[3][0], toCanvas[3][1]);
  // Cramer's rule. With a scale of 2, a translation of (10, 0) and the canvas point (30, 8), q is
  // (20, 8), det is 4 and local becomes (10, 4).
  local = {(d * q.x - b * q.y) / det, (a * q.y - c * q.x) / det};
  return true;
}

Rect RectTransform::screenRect() const {
  Canvas* canvas = rootCanvas();
  if (!canvas) return {};
  Rect r = rect();
  glm::mat4 m = localToCanvasMatrix();
  glm::vec2 lo(INFINITY), hi(-INFINITY);
  // A rotated rectangle can have its extremes at any corner, so all four are measured.
  for (glm::vec2 corner : {r.min, glm::vec2(r.min.x, r.max().y), r.max(), glm::vec2(r.max().x, r.min.y)}) {
    glm::vec2 s = canvas->CanvasToScreen(glm::vec2(m * glm::vec4(corner, 0.0f, 1.0f)));
    lo = glm::min(lo, s);
    hi = glm::max(hi, s);
  }
  return Rect::FromCorners(lo, hi);
}

bool RectTransform::ScreenPointToLocal(glm::vec2 screen, glm::vec2& local) const {
  Canvas* canvas = rootCanvas();
  return canvas && CanvasToLocal(localToCanvasMatrix(), canvas->ScreenToCanvas(screen), local);
}

bool RectTransform::ScreenPointToWorld(glm::vec2 screen, glm::vec3& world) const {
  glm::vec2 local;
  if (!ScreenPointToLocal(screen, local)) return false;
  world = TransformPoint(glm::vec3(local, 0.0f));
  return true;
}

// Remembers the size for OnParentChanged, which cannot derive it once the parent's rectangle is a
// different one.
void RectTransform::OnParentChanging() { sizeBeforeReparent_ = rect().size; }

void RectTransform::OnParentChanged(bool worldPositionStays) {
  // Keeping the world pose keeps the rectangle's size too, whatever the new parent's size.
  if (!worldPositionStays) return;
  // A size of 200 under a new parent of 300 with anchors 0 and 1 needs a size delta of -100.
  sizeDelta_ = sizeBeforeReparent_ - ParentRect().size * (anchorMax_ - anchorMin_);
}

}  // namespace engine
