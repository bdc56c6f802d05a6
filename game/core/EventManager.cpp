/*
 * The event bus's untyped parts: counting living subscribers and logging a raise that found no
 * usable chain.
 */
#include "game/core/EventManager.h"

size_t EventManager::CountOf(EventKey key) const {
  auto it = eventDic.find(key);
  if (it == eventDic.end() || it->second.count == 0) return 0;
  // countLive was stored along with the list and knows the callback type that the void pointer has
  // lost.
  return it->second.countLive(it->second.callbacks.get());
}

void EventManager::LogNullList(EventKey key) const {
  engine::Log::Error("this event list is null:" + EventKeyName(key));
}
