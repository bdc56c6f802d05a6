#include "game/core/EventManager.h"

size_t EventManager::CountOf(EventKey key) const {
  auto it = eventDic.find(key);
  return it == eventDic.end() ? 0 : it->second.count;
}

void EventManager::LogNullList(EventKey key) const { engine::Log::Error("this event list is null:" + EventKeyName(key)); }
