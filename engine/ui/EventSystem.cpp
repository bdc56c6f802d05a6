/*
 * Turns pointer events into calls on the components under the pointer. Process brings the layout
 * up to date, then hands each event to Press, Move, Release or Scroll, which start by finding the
 * topmost graphic through Under. They share one PointerEventData: what Press stores there decides
 * who later gets the drag, the up and the click, and Release clears it for the next press.
 * Handlers are looked up from the hit object towards its parents, stopping at the first object
 * that has one.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFrame.h"

namespace engine {
namespace {

// A single pointer is followed; down is true from Press to the end of Release, and data lives on
// between events.
struct RouterState {
  bool installed = false;
  bool enabled = true;
  float dragThreshold = EventSystem::kDefaultDragThreshold;
  bool down = false;
  PointerEventData data;
};

RouterState& State() {
  static RouterState state;
  return state;
}

template <class Handler>
Handler* AsHandler(Component* c) {
  // The handler interfaces do not derive from Component, so this casts across to them. A component
  // that is disabled or being destroyed counts as having no handler, which lets the search go on
  // to the parents.
  auto* h = dynamic_cast<Handler*>(c);
  return h && c->isActiveAndEnabled() && !c->isDestroying() ? h : nullptr;
}

template <class Handler>
bool HasHandler(GameObject* object) {
  if (!object || object->isDestroying()) return false;
  for (const auto& c : object->components())
    if (AsHandler<Handler>(c.get())) return true;
  return false;
}

// The first object from this one up its parents with a handler of the event.
template <class Handler>
GameObject* HandlerObject(GameObject* object) {
  for (GameObject* o = object; o; o = o->parent())
    if (HasHandler<Handler>(o)) return o;
  return nullptr;
}

// Calls every handler on the target. By index: a handler may add components (destroying one is deferred).
template <class Handler, class Call>
bool Execute(GameObject* target, Call&& call) {
  if (!target || target->isDestroying()) return false;
  bool any = false;
  const auto& components = target->components();
  // Each component is checked just before its call, so one that an earlier handler disabled is
  // skipped.
  for (size_t i = 0; i < components.size(); ++i)
    if (Handler* h = AsHandler<Handler>(components[i].get())) {
      any = true;
      call(*h);
    }
  return any;
}

template <class Handler, class Call>
GameObject* ExecuteHierarchy(GameObject* object, Call&& call) {
  // Only the nearest object with a handler is called; it is returned so that Press can remember
  // who took the press.
  GameObject* target = HandlerObject<Handler>(object);
  if (target) Execute<Handler>(target, call);
  return target;
}

bool IsAncestorOrSelf(GameObject* ancestor, GameObject* object) {
  for (GameObject* o = object; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

// Exit for the objects the pointer left, Enter for those it reached, sparing the parents both share.
void MoveEnter(PointerEventData& d, GameObject* target) {
  GameObject* old = d.pointerEnter.get();
  if (old == target && old) return;
  GameObject* common = nullptr;
  // Going from one button to another in the same panel, the panel is the common parent: the first
  // button gets Exit, the second Enter, and the panel neither.
  for (GameObject* o = target; o && old; o = o->parent())
    if (IsAncestorOrSelf(o, old)) {
      common = o;
      break;
    }
  for (GameObject* o = old; o && o != common; o = o->parent())
    Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
  d.pointerEnter = target;
  for (GameObject* o = target; o && o != common; o = o->parent())
    Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
}

void ExitAll(PointerEventData& d) {
  for (GameObject* o = d.pointerEnter.get(); o; o = o->parent())
    Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
  d.pointerEnter.reset();
}

// Hands each graphic under the point, top first, to take (which returns whether to go on). The lists are
// kept between calls, so a pointer move does not allocate.
template <class Take>
void ForEachHit(glm::vec2 screen, Take&& take) {
  static std::vector<Canvas*> canvases;
  static std::vector<UiElement> elements;
  Canvas::RootCanvases(canvases);
  // Canvases and their elements come in draw order, so both are walked backwards to meet the
  // topmost first.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    Canvas& canvas = **it;
    glm::vec2 q = canvas.ScreenToCanvas(screen);
    elements.clear();
    UiFrame::Collect(canvas, UiFrame::Purpose::Raycast, elements);
    for (auto e = elements.rbegin(); e != elements.rend(); ++e) {
      glm::vec2 local;
      // The clip is tested in canvas coordinates, before the point is converted to the graphic's
      // own space.
      if (e->clipped && !e->clip.Contains(q)) continue;
      if (!RectTransform::CanvasToLocal(e->toCanvas, q, local) || !e->graphic->Raycast(local)) continue;
      if (!take(RaycastResult{e->graphic->gameObject(), e->graphic, screen})) return;
    }
  }
}

RaycastResult TopHit(glm::vec2 screen) {
  RaycastResult top;
  ForEachHit(screen, [&](const RaycastResult& hit) {
    top = hit;
    return false;
  });
  return top;
}

GameObject* Under(PointerEventData& d, glm::vec2 position) {
  // Must come before position is overwritten: going from (100, 200) to (110, 190) gives a delta of
  // (10, -10).
  d.delta = position - d.position;
  d.position = position;
  d.pointerCurrentRaycast = TopHit(position);
  // Set here as well because a miss leaves an empty result without the position.
  d.pointerCurrentRaycast.screenPosition = position;
  return d.pointerCurrentRaycast.gameObject.get();
}

void Scroll(RouterState& s, glm::vec2 position, glm::vec2 delta) {
  PointerEventData& d = s.data;
  GameObject* hit = Under(d, position);
  d.scrollDelta = delta;
  ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(d); });
  // Cleared so that later events do not carry an old scroll.
  d.scrollDelta = glm::vec2(0.0f);
}

void Press(RouterState& s, glm::vec2 position) {
  PointerEventData& d = s.data;
  GameObject* hit = Under(d, position);
  // Under measured the jump from wherever the pointer was last seen, which is not part of this
  // press.
  d.delta = glm::vec2(0.0f);
  d.pressPosition = position;
  d.pointerPressRaycast = d.pointerCurrentRaycast;
  d.eligibleForClick = true;
  d.dragging = false;
  // Set anew for each press, as a handler may turn it off to make its drag begin with the first
  // move.
  d.useDragThreshold = true;
  s.down = true;
  MoveEnter(d, hit);
  GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
  // With nothing taking the down, the click handler's object is remembered instead, so that
  // Release can still match it for a click.
  if (!pressed) pressed = HandlerObject<IPointerClickHandler>(hit);
  d.pointerPress = pressed;
  d.rawPointerPress = hit;
  // Looked up apart from the press, so a button can hold the press while the list around it is
  // ready to be dragged.
  d.pointerDrag = HandlerObject<IDragHandler>(hit);
  Execute<IInitializePotentialDragHandler>(d.pointerDrag.get(),
                                           [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void Move(RouterState& s, glm::vec2 position) {
  PointerEventData& d = s.data;
  GameObject* hit = Under(d, position);
  MoveEnter(d, hit);
  GameObject* dragged = d.pointerDrag.get();
  if (!dragged) return;
  // Measured from the press, not from the last move, so small steps add up. With a threshold of
  // 10, a pointer that is (6, 8) away has moved 10 and the drag begins.
  float moved = glm::length(position - d.pressPosition);
  if (!d.dragging && (!d.useDragThreshold || moved >= s.dragThreshold)) {
    Execute<IBeginDragHandler>(dragged, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    // Set after OnBeginDrag, so those handlers still see dragging as false. From here on the press
    // can no longer become a click.
    d.dragging = true;
    d.eligibleForClick = false;
  }
  if (!d.dragging) return;
  if (GameObject* pressed = d.pointerPress.get(); pressed && pressed != d.pointerDrag.get()) {
    // The drag takes over from a press on something else (a button in a scrolled list).
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    d.pointerPress.reset();
    d.rawPointerPress.reset();
  }
  Execute<IDragHandler>(d.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

void Release(RouterState& s, glm::vec2 position) {
  PointerEventData& d = s.data;
  GameObject* hit = Under(d, position);
  // The release may be at a place no Move reported; this gives the dragged object the last
  // stretch.
  if (d.dragging && d.delta != glm::vec2(0.0f))
    Execute<IDragHandler>(d.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(d); });
  Execute<IPointerUpHandler>(d.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
  GameObject* clickTarget = HandlerObject<IPointerClickHandler>(hit);
  // A click needs the release to lead to the same object that took the press, with no drag begun
  // in between.
  if (d.eligibleForClick && clickTarget && d.pointerPress.get() == clickTarget)
    Execute<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  bool dragged = d.dragging && d.pointerDrag;
  // Drop comes before EndDrag and before pointerDrag is cleared, so the receiving object can still
  // read what was dragged.
  if (dragged) ExecuteHierarchy<IDropHandler>(hit, [&](IDropHandler& h) { h.OnDrop(d); });
  d.eligibleForClick = false;
  d.pointerPress.reset();
  d.rawPointerPress.reset();
  if (dragged) Execute<IEndDragHandler>(d.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
  d.dragging = false;
  d.pointerDrag.reset();
  s.down = false;
  // Moves count only during a press, so nothing may stay entered after it.
  ExitAll(d);
}

}  // namespace

void EventSystem::Install() {
  RouterState& s = State();
  // Each canvas calls this when it awakes; only the first call adds the step.
  if (s.installed) return;
  s.installed = true;
  Engine::AddSystem(EnginePhase::Pointer, [] { Process(Input::pointerEvents()); });
}

void EventSystem::SetEnabled(bool enabled) { State().enabled = enabled; }
bool EventSystem::enabled() { return State().enabled; }
float EventSystem::dragThreshold() { return State().dragThreshold; }
// At 0 the first move after a press begins the drag, whatever its distance.
void EventSystem::SetDragThreshold(float pixels) { State().dragThreshold = std::max(0.0f, pixels); }
bool EventSystem::isPointerDown() { return State().down; }
const PointerEventData& EventSystem::pointer() { return State().data; }

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 screen) {
  std::vector<RaycastResult> hits;
  ForEachHit(screen, [&](const RaycastResult& hit) {
    hits.push_back(hit);
    return true;
  });
  return hits;
}

GameObject* EventSystem::Raycast(glm::vec2 screen) {
  auto hits = RaycastAll(screen);
  return hits.empty() ? nullptr : hits.front().gameObject.get();
}

void EventSystem::Process(const std::vector<PointerEvent>& events) {
  RouterState& s = State();
  if (!s.enabled) {
    // Switching off during a press takes effect here, at the next Process: the press ends at its
    // last position with the usual calls, and new events are ignored.
    if (s.down) Release(s, s.data.position);
    return;
  }
  if (events.empty()) return;
  // Once for the whole batch, before any hit test, so that the tests see current rectangles.
  Canvas::UpdateCanvases();
  for (const PointerEvent& e : events) {
    switch (e.type) {
      case PointerEvent::Type::Down:
        if (s.down) Release(s, e.position);  // the up went missing: end that press first
        Press(s, e.position);
        break;
      case PointerEvent::Type::Move:
        if (s.down) Move(s, e.position);
        break;
      case PointerEvent::Type::Up:
        if (s.down) Release(s, e.position);
        break;
      case PointerEvent::Type::Scroll: Scroll(s, e.position, e.scrollDelta); break;
    }
  }
}

void EventSystem::Reset() {
  // Forgets an open press without calling its handlers. installed is kept, so a later Install does
  // not add the pointer step twice.
  RouterState& s = State();
  s.enabled = true;
  s.dragThreshold = kDefaultDragThreshold;
  s.down = false;
  s.data = {};
}

}  // namespace engine
