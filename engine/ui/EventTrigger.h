#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

// Event entries on one interface object, each a listener of one kind of event: what a scene hooks on an
// object that is not a button (a touch area, a highlighted control). The event system calls it like any
// pointer handler; Move is the interface's navigation move, raised through OnMove. A listener added or
// removed while an event runs counts from the next event.
class EventTrigger : public Component, public IPointerDownHandler, public IPointerClickHandler {
 public:
  enum class Type { PointerDown, PointerClick, Move };
  using Listener = std::function<void()>;

  // Returns an id, unique on this trigger, that removes the entry again.
  int Add(Type type, Listener listener);
  void Remove(int id);
  int entryCount() const { return int(entries_.size()); }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerClick(PointerEventData& eventData) override;
  void OnMove();

 private:
  struct Entry {
    Type type;
    int id;
    Listener listener;
  };
  void Invoke(Type type);

  std::vector<Entry> entries_;
  int nextId_ = 1;
};

}  // namespace engine
