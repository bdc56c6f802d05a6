/*
 * Keeps listeners under increasing ids and, while the component is active and enabled, runs those
 * whose type matches the incoming call.
 */
#include "engine/ui/EventTrigger.h"

#include <utility>

namespace engine {

int EventTrigger::Add(Type type, Listener listener) {
  entries_.push_back({type, nextId_, std::move(listener)});
  return nextId_++;
}

void EventTrigger::Remove(int id) {
  std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

void EventTrigger::OnPointerDown(PointerEventData& /*eventData*/) { Invoke(Type::PointerDown); }

void EventTrigger::OnPointerClick(PointerEventData& /*eventData*/) { Invoke(Type::PointerClick); }

void EventTrigger::OnMove() { Invoke(Type::Move); }

void EventTrigger::Invoke(Type type) {
  if (!isActiveAndEnabled()) return;
  // Runs over a copy, because a listener may call Add or Remove and invalidate iterators into
  // entries_.
  const std::vector<Entry> running = entries_;
  for (const Entry& e : running)
    if (e.type == type) e.listener();
}

}  // namespace engine
