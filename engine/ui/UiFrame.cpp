/*
 * Flattens a canvas's object tree into a list of graphics with all they inherit already worked
 * out. Visit takes its WalkState by value, so what an object changes reaches its own subtree but
 * not its siblings. Within an object the order matters: groups and controls alter the state, its
 * graphics are emitted, its mask narrows the clip, and then the children follow.
 */
#include "engine/ui/UiFrame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

struct WalkState {
  glm::mat4 toCanvas{1.0f};
  glm::vec4 tint{1.0f};     // of pressed and disabled controls
  float groupAlpha = 1.0f;  // of the canvas groups above
  Rect clip;
  bool clipped = false;
  bool blocks = true;
};

// What a component is to the walk. Casting every component of every object each frame is what the walk
// spent most of its time on, so each class is cast once and remembered.
enum Role : uint8_t { kGroup = 1, kSelectable = 2, kGraphic = 4, kMask = 8 };

// Keyed by the object's actual class, so a derived class gets its own entry. The roles are bits
// because one class may have several.
uint8_t RolesOf(const Component& c) {
  static std::unordered_map<const std::type_info*, uint8_t> known;
  const std::type_info* type = &typeid(c);
  if (auto it = known.find(type); it != known.end()) return it->second;
  const uint8_t roles =
      (dynamic_cast<const CanvasGroup*>(&c) ? kGroup : 0) | (dynamic_cast<const Selectable*>(&c) ? kSelectable : 0) |
      (dynamic_cast<const Graphic*>(&c) ? kGraphic : 0) | (dynamic_cast<const RectMask2D*>(&c) ? kMask : 0);
  known.emplace(type, roles);
  return roles;
}

class Walker {
 public:
  Walker(UiFrame::Purpose purpose, std::vector<UiElement>& out) : draw_(purpose == UiFrame::Purpose::Draw), out_(out) {}

  void Visit(GameObject* object, WalkState state, bool isRoot) {
    if (!object->activeInHierarchy() || object->isDestroying()) return;
    Transform* t = object->transform();
    // The root's own matrix is left out, so results are in the canvas's own space.
    if (!isRoot) state.toCanvas = state.toCanvas * t->localMatrix();
    bool masks = false, hasGraphics = false;
    for (const auto& c : object->components()) {
      if (!c->enabled() || c->isDestroying()) continue;
      const uint8_t roles = RolesOf(*c);
      if (roles & kGroup) Apply(*static_cast<CanvasGroup*>(c.get()), state);
      // Only drawing applies the pressed look; for the pointer, a sinking button keeps its area
      // where it was.
      if ((roles & kSelectable) && draw_) Apply(*static_cast<Selectable*>(c.get()), state);
      hasGraphics = hasGraphics || (roles & kGraphic);
      if (roles & kMask) masks = true;
    }
    // The graphics after every group and button of the object has had its say.
    if (hasGraphics)
      for (const auto& c : object->components())
        if (c->enabled() && !c->isDestroying() && (RolesOf(*c) & kGraphic)) Emit(static_cast<Graphic*>(c.get()), state);
    // Coming after the object's own graphics, the mask limits only its children.
    if (masks) Clip(static_cast<RectTransform*>(t), state);
    for (const auto& child : object->children()) Visit(child.get(), state, false);
  }

 private:
  static void Apply(const CanvasGroup& group, WalkState& s) {
    // The reset comes before the group's own values: under a parent at 0.5, a group of 0.8 gives
    // 0.4, or 0.8 when it ignores parents.
    if (group.ignoreParentGroups) {
      s.groupAlpha = 1.0f;
      s.blocks = true;
    }
    s.groupAlpha *= group.alpha;
    s.blocks = s.blocks && group.blocksRaycasts;
  }

  static void Apply(const Selectable& selectable, WalkState& s) {
    s.tint *= selectable.stateTint();
    // Multiplied on the right, the shift is in the control's own space and carries its children
    // along.
    if (float sink = selectable.currentSink(); sink != 0.0f)
      s.toCanvas = s.toCanvas * glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, -sink, 0.0f));
  }

  static void Clip(RectTransform* rt, WalkState& s) {
    if (!rt) return;
    Rect r = rt->rect();
    // Starts inside out, so the first corner sets both ends. The result is an upright box: a 100
    // by 100 mask turned 45 degrees clips to about 141 by 141.
    glm::vec2 lo(INFINITY), hi(-INFINITY);
    for (glm::vec2 corner : {r.min, glm::vec2(r.min.x, r.max().y), r.max(), glm::vec2(r.max().x, r.min.y)}) {
      glm::vec2 p(s.toCanvas * glm::vec4(corner, 0.0f, 1.0f));
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    Rect bounds = Rect::FromCorners(lo, hi);
    s.clip = s.clipped ? s.clip.Intersect(bounds) : bounds;
    s.clipped = true;
  }

  void Emit(Graphic* g, const WalkState& s) {
    if (!g->rectTransform()) return;
    if (!draw_ && (!g->raycastTarget || !s.blocks)) return;
    glm::vec4 tint = s.tint * glm::vec4(1.0f, 1.0f, 1.0f, std::clamp(s.groupAlpha, 0.0f, 1.0f));
    // Fully transparent graphics are dropped from drawing only; for the pointer they still count.
    if (draw_ && tint.a * g->color.a <= 0.0f) return;
    out_.push_back({g, s.toCanvas, tint, s.clip, s.clipped});
  }

  bool draw_;
  std::vector<UiElement>& out_;
};

}  // namespace

void UiFrame::Collect(Canvas& canvas, Purpose purpose, std::vector<UiElement>& out) {
  Walker(purpose, out).Visit(canvas.gameObject(), WalkState{}, true);
}

}  // namespace engine
