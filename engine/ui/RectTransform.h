#pragma once
#include <array>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;

// The transform of an interface object: a rectangle placed in its parent's rectangle by anchors (fractions of
// the parent's rectangle), a pivot (the fraction of its own rectangle that sits at its position), an anchored
// position (the pivot's offset from the anchors' reference point) and a size delta (the size beyond what the
// anchors span). Units are the canvas's reference pixels.
//
// localPosition stays the truth for where the object is, so tweens on position or localPosition and the
// rectangle agree: the anchored position is read from it. Changing anchors, pivot or size keeps the anchored
// position, and when a rectangle changes its children keep theirs (they follow their anchors).
class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal, Vertical };
  enum class Edge { Left, Right, Top, Bottom };

  glm::vec2 anchorMin() const { return anchorMin_; }
  glm::vec2 anchorMax() const { return anchorMax_; }
  glm::vec2 pivot() const { return pivot_; }
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  glm::vec2 anchoredPosition() const;
  void SetAnchorMin(glm::vec2 anchor);
  void SetAnchorMax(glm::vec2 anchor);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetPivot(glm::vec2 pivot);
  void SetSizeDelta(glm::vec2 sizeDelta);
  void SetAnchoredPosition(glm::vec2 position);
  // Anchors at both corners of the parent and no size delta: the rectangle covers its parent.
  void Stretch();

  // The rectangle in its own space (the pivot at the origin).
  Rect rect() const;
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<glm::vec3, 4> GetWorldCorners() const;
  // Bounds on the game view in pixels (origin bottom left); empty outside a canvas.
  Rect screenRect() const;
  // A point of the game view seen on this rectangle's plane, in its own space or in the world; false
  // outside a canvas or when the plane is seen edge-on.
  bool ScreenPointToLocal(glm::vec2 screen, glm::vec2& local) const;
  bool ScreenPointToWorld(glm::vec2 screen, glm::vec3& world) const;

  // The canvas at the root of this object's interface tree, or null.
  Canvas* rootCanvas() const;
  RectTransform* parentRectTransform() const;
  // From this object's space to its root canvas's plane (reference pixels, origin at the canvas's centre).
  glm::mat4 localToCanvasMatrix() const;
  // Maps a point of the canvas plane back into the plane z = 0 of the space toCanvas maps from.
  static bool CanvasToLocal(const glm::mat4& toCanvas, glm::vec2 canvasPoint, glm::vec2& local);

 protected:
  void OnParentChanging() override;
  void OnParentChanged(bool worldPositionStays) override;

 private:
  Rect ParentRect() const;
  Rect RectWithin(const Rect& parent) const;
  glm::vec2 AnchorReference(const Rect& parent) const;
  template <class Change>
  void Reshape(Change&& change);
  void FollowParent(const Rect& oldParent, const Rect& newParent);
  void ChildrenFollow(const Rect& oldRect, const Rect& newRect);
  void SetPlanePosition(glm::vec2 position);

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 sizeDelta_{100.0f};
  glm::vec2 sizeBeforeReparent_{0.0f};
  // The parent's transform as last looked up, and whether it is a rectangle (asked very often).
  mutable Ref<Transform> knownParent_;
  mutable RectTransform* parentRect_ = nullptr;
};

}  // namespace engine
