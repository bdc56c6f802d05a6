#pragma once
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/core/EventKey.h"
#include "game/core/MonoSingleton.h"

// The game's event bus: components register parameterless callbacks under a key and others raise the key
// without knowing who listens. A chain holds callbacks of one kind (no arguments, or one to three of a type).
// The chain is an immutable value: a callback that adds or removes registrations while its key is being
// raised changes the next raise, not the one running. Subscribers are scene objects held weakly: one that is
// destroyed without DelEvent is never called again, and its entries go at the next raise of their key.
class EventManager : public MonoSingleton<EventManager> {
 public:
  // A callback names its target object and method, so a fresh callback for the same pair removes it.
  template <class... Args>
  struct CallBackOf {
    const void* target = nullptr;
    engine::Ref<engine::Object> life;
    std::array<char, 16> method{};
    std::function<void(Args...)> fn;

    template <class C>
    static CallBackOf Of(C* object, void (C::*m)(Args...)) {
      static_assert(std::is_base_of_v<engine::Object, C>, "subscribers are scene objects, held weakly");
      CallBackOf cb;
      cb.target = object;
      cb.life = object;
      static_assert(sizeof(m) <= sizeof(cb.method));
      std::memcpy(cb.method.data(), &m, sizeof(m));
      cb.fn = [object, m](Args... args) { (object->*m)(args...); };
      return cb;
    }
    bool SameAs(const CallBackOf& other) const { return target == other.target && method == other.method; }
    bool alive() const { return bool(life); }
  };
  using CallBack = CallBackOf<>;

  template <class... Args>
  void AddEvent(EventKey key, const CallBackOf<Args...>& callBack);
  template <class... Args>
  void DelEvent(EventKey key, const CallBackOf<Args...>& callBack);
  template <class... Args>
  void TriggerEvent(EventKey key, Args... args);

  // How many callbacks of living subscribers the key's chain holds (0 for a key never registered).
  size_t CountOf(EventKey key) const;

 private:
  struct Chain {
    std::type_index kind = typeid(void);
    std::string kindName;
    std::shared_ptr<const void> callbacks;  // a const std::vector<CallBackOf<Args...>>
    size_t count = 0;
    size_t (*countLive)(const void* callbacks) = nullptr;
  };
  template <class... Args>
  static std::string KindName();
  template <class... Args>
  static size_t CountLive(const void* callbacks);
  template <class... Args>
  void DropDead(EventKey key);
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
size_t EventManager::CountLive(const void* callbacks) {
  const auto& list = *static_cast<const std::vector<CallBackOf<Args...>>*>(callbacks);
  return size_t(std::count_if(list.begin(), list.end(), [](const auto& cb) { return cb.alive(); }));
}

template <class... Args>
void EventManager::DropDead(EventKey key) {
  using List = std::vector<CallBackOf<Args...>>;
  Chain& chain = eventDic[key];
  if (chain.count == 0 || chain.kind != std::type_index(typeid(CallBackOf<Args...>))) return;
  auto next = std::make_shared<List>(*std::static_pointer_cast<const List>(chain.callbacks));
  std::erase_if(*next, [](const auto& cb) { return !cb.alive(); });
  chain.count = next->size();
  chain.callbacks = std::move(next);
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
  chain.countLive = &CountLive<Args...>;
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
  bool dead = false;
  for (const auto& cb : *running) {
    if (cb.alive())
      cb.fn(args...);
    else
      dead = true;
  }
  if (dead) DropDead<Args...>(key);
}
