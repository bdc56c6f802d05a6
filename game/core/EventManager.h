#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/EventKey.h"
#include "game/core/MonoSingleton.h"

// The game's event bus: components register parameterless callbacks under a key and others raise the key
// without knowing who listens. A chain holds callbacks of one kind (no arguments, or one to three of a type).
// The chain is an immutable value: a callback that adds or removes registrations while its key is being
// raised changes the next raise, not the one running.
class EventManager : public MonoSingleton<EventManager> {
 public:
  // A callback names its target object and method, so a fresh callback for the same pair removes it.
  template <class... Args>
  struct CallBackOf {
    const void* target = nullptr;
    std::array<char, 16> method{};
    std::function<void(Args...)> fn;

    template <class C>
    static CallBackOf Of(C* object, void (C::*m)(Args...)) {
      CallBackOf cb;
      cb.target = object;
      static_assert(sizeof(m) <= sizeof(cb.method));
      std::memcpy(cb.method.data(), &m, sizeof(m));
      cb.fn = [object, m](Args... args) { (object->*m)(args...); };
      return cb;
    }
    bool SameAs(const CallBackOf& other) const { return target == other.target && method == other.method; }
  };
  using CallBack = CallBackOf<>;

  template <class... Args>
  void AddEvent(EventKey key, const CallBackOf<Args...>& callBack);
  template <class... Args>
  void DelEvent(EventKey key, const CallBackOf<Args...>& callBack);
  template <class... Args>
  void TriggerEvent(EventKey key, Args... args);

  // How many callbacks the key's chain holds (0 for a key never registered).
  size_t CountOf(EventKey key) const;

 private:
  struct Chain {
    std::type_index kind = typeid(void);
    std::string kindName;
    std::shared_ptr<const void> callbacks;  // a const std::vector<CallBackOf<Args...>>
    size_t count = 0;
  };
  template <class... Args>
  static std::string KindName();
  template <class... Args>
  bool CheckAddDelegate(EventKey key);
  void LogNullList(EventKey key) const;

  std::map<EventKey, Chain> eventDic;
};

template <class... Args>
std::string EventManager::KindName() {
  static_assert(sizeof...(Args) <= 3, "callbacks take at most three arguments");
  if constexpr (sizeof...(Args) == 0)
    return "CallBack";
  else
    return "CallBack<" + ((std::string(typeid(Args).name()) + ",") + ...) + ">";
}

template <class... Args>
bool EventManager::CheckAddDelegate(EventKey key) {
  Chain& chain = eventDic[key];
  if (chain.count != 0 && chain.kind != std::type_index(typeid(CallBackOf<Args...>))) {
    engine::Log::Error("callBack type is error: type must" + chain.kindName);
    return false;
  }
  return true;
}

template <class... Args>
void EventManager::AddEvent(EventKey key, const CallBackOf<Args...>& callBack) {
  if (!CheckAddDelegate<Args...>(key)) return;
  using List = std::vector<CallBackOf<Args...>>;
  Chain& chain = eventDic[key];
  auto next = chain.count ? std::make_shared<List>(*std::static_pointer_cast<const List>(chain.callbacks))
                          : std::make_shared<List>();
  next->push_back(callBack);
  chain.kind = typeid(CallBackOf<Args...>);
  chain.kindName = KindName<Args...>();
  chain.count = next->size();
  chain.callbacks = std::move(next);
}

template <class... Args>
void EventManager::DelEvent(EventKey key, const CallBackOf<Args...>& callBack) {
  if (!CheckAddDelegate<Args...>(key)) return;
  using List = std::vector<CallBackOf<Args...>>;
  Chain& chain = eventDic[key];
  if (chain.count == 0) return;
  auto next = std::make_shared<List>(*std::static_pointer_cast<const List>(chain.callbacks));
  for (auto it = next->rbegin(); it != next->rend(); ++it)
    if (it->SameAs(callBack)) {
      next->erase(std::next(it).base());
      break;
    }
  chain.count = next->size();
  chain.callbacks = std::move(next);
}

template <class... Args>
void EventManager::TriggerEvent(EventKey key, Args... args) {
  auto it = eventDic.find(key);
  if (it == eventDic.end()) return;
  const Chain& chain = it->second;
  if (chain.count == 0 || chain.kind != std::type_index(typeid(CallBackOf<Args...>))) {
    LogNullList(key);
    return;
  }
  using List = std::vector<CallBackOf<Args...>>;
  // Hold the chain as it is now; registrations made by the callbacks build a new one.
  std::shared_ptr<const List> running = std::static_pointer_cast<const List>(chain.callbacks);
  for (const auto& cb : *running) cb.fn(args...);
}
