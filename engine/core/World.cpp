#include "engine/core/World.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// A fault in one component's callback is logged and the frame goes on for everyone else.
template <class Fn>
void Guarded(const char* what, Component* c, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Error(std::string(what) + " of " + c->gameObject()->name + " threw: " + e.what());
  }
}

}  // namespace

World& World::Get() {
  static World world;
  return world;
}

World::World() : active_(std::make_unique<Scene>("Untitled")) {}

void World::Register(Component* component) { components_.push_back(component); }

void World::Unregister(Component* component) {
  auto it = std::find(components_.begin(), components_.end(), component);
  if (it != components_.end()) {
    *it = nullptr;
    componentsDirty_ = true;
  }
}

void World::Activate(Component* c) {
  if (c->isDestroying() || !c->gameObject_->activeInHierarchy()) return;
  if (!c->awoken_) {
    c->awoken_ = true;
    Guarded("Awake", c, [&] { c->Awake(); });
  }
  if (c->enabled_ && !c->live_ && c->gameObject_->activeInHierarchy() && !c->isDestroying()) {
    c->live_ = true;
    Guarded("OnEnable", c, [&] { c->OnEnable(); });
    if (!c->started_) pendingStarts_.emplace_back(c);
  }
}

void World::Deactivate(Component* c) {
  if (!c->live_) return;
  c->live_ = false;
  StopRoutinesOf(c);
  Guarded("OnDisable", c, [&] { c->OnDisable(); });
}

template <class Fn>
void World::ForEachLive(Fn&& fn) {
  // Components added during the walk are appended and wait for their Start; removal only nulls slots.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c && c->live_ && c->started_ && !c->isDestroying()) fn(c);
  }
}

void World::RunStarts() {
  std::vector<Ref<Component>> starts;
  starts.swap(pendingStarts_);
  for (auto& ref : starts) {
    Component* c = ref.get();
    if (!c || c->started_ || !c->live_ || c->isDestroying()) continue;
    c->started_ = true;
    Guarded("Start", c, [&] { c->Start(); });
  }
}

void World::RunFixedUpdate() {
  ForEachLive([](Component* c) { Guarded("FixedUpdate", c, [&] { c->FixedUpdate(); }); });
}

void World::RunUpdate() {
  ForEachLive([](Component* c) { Guarded("Update", c, [&] { c->Update(); }); });
}

void World::RunLateUpdate() {
  ForEachLive([](Component* c) { Guarded("LateUpdate", c, [&] { c->LateUpdate(); }); });
}

void World::BroadcastFocus(bool hasFocus) {
  ForEachLive([&](Component* c) { Guarded("OnApplicationFocus", c, [&] { c->OnApplicationFocus(hasFocus); }); });
}

void World::BroadcastQuit() {
  ForEachLive([](Component* c) { Guarded("OnApplicationQuit", c, [&] { c->OnApplicationQuit(); }); });
}

// ---- routines ----

RoutineHandle World::StartRoutine(Component* owner, Routine routine) {
  if (!owner || !owner->live_ || owner->isDestroying()) {
    Log::Error("a routine cannot start on an inactive or destroyed component" +
               std::string(owner ? " of " + owner->gameObject()->name : ""));
    return {};
  }
  auto entry = std::make_unique<RoutineEntry>(RoutineEntry{nextRoutineId_++, Ref<Component>(owner), std::move(routine)});
  RoutineEntry* raw = entry.get();
  routines_.push_back(std::move(entry));
  RoutineHandle handle{raw->id};
  if (StepRoutine(*raw)) raw->stopped = true;
  return handle;
}

bool World::StepRoutine(RoutineEntry& entry) {
  bool finished = entry.routine.Step();
  if (finished && entry.routine.error()) {
    try {
      std::rethrow_exception(entry.routine.error());
    } catch (const std::exception& e) {
      Component* owner = entry.owner.get();
      Log::Error("a routine of " + (owner ? owner->gameObject()->name : std::string("?")) + " threw: " + e.what());
    } catch (...) {
      Log::Error("a routine threw an unknown error");
    }
  }
  return finished;
}

void World::StopRoutine(RoutineHandle& handle) {
  for (auto& e : routines_)
    if (e->id == handle.id) e->stopped = true;
  handle = {};
}

void World::StopRoutinesOf(const Component* owner) {
  for (auto& e : routines_)
    if (e->owner.get() == owner) e->stopped = true;
}

bool World::IsRunning(const RoutineHandle& handle) const {
  for (const auto& e : routines_)
    if (e->id == handle.id) return !e->stopped;
  return false;
}

void World::RunRoutines() {
  size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineEntry* e = routines_[i].get();
    if (e->stopped) continue;
    Component* owner = e->owner.get();
    if (!owner || !owner->live_ || owner->isDestroying()) {
      e->stopped = true;
      continue;
    }
    if (StepRoutine(*e)) e->stopped = true;
  }
  CompactRoutines();
}

void World::CompactRoutines() {
  // Frames are destroyed only here, never while one of them runs.
  std::erase_if(routines_, [](const auto& e) { return e->stopped; });
}

// ---- destroy ----

void World::QueueDestroy(GameObject* object) {
  if (!object || object->isDestroying()) return;
  object->destroying_ = true;
  pendingDestroys_.emplace_back(object);
}

void World::QueueDestroy(Component* component) {
  if (!component || component->isDestroying()) return;
  if (component == component->gameObject()->transform()) {
    Log::Error("a Transform cannot be destroyed on its own; destroy its object");
    return;
  }
  component->destroying_ = true;
  pendingDestroys_.emplace_back(component);
}

void World::Retire(Component* c) {
  Deactivate(c);
  if (c->awoken_) Guarded("OnDestroy", c, [&] { c->OnDestroy(); });
}

void World::Retire(GameObject* object) {
  object->destroying_ = true;
  for (auto& c : object->components_) {
    c->destroying_ = true;
    Retire(c.get());
  }
  for (size_t i = 0; i < object->children_.size(); ++i) Retire(object->children_[i].get());
}

void World::DestroyNow(GameObject* object) {
  Retire(object);
  std::unique_ptr<GameObject> owned = object->DetachFromParent();
  owned.reset();
}

void World::DestroyNow(Component* component) {
  Retire(component);
  auto& list = component->gameObject_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == component; });
  if (it != list.end()) list.erase(it);
}

void World::FlushDestroyed() {
  // OnDestroy may destroy more; go on until nothing is left.
  while (!pendingDestroys_.empty()) {
    std::vector<Ref<Object>> batch;
    batch.swap(pendingDestroys_);
    for (auto& ref : batch) {
      Object* o = ref.get();
      if (!o) continue;  // went with its parent
      if (auto* g = dynamic_cast<GameObject*>(o))
        DestroyNow(g);
      else if (auto* c = dynamic_cast<Component*>(o))
        DestroyNow(c);
    }
  }
  CompactComponents();
}

void World::CompactComponents() {
  if (!componentsDirty_) return;
  std::erase(components_, nullptr);
  componentsDirty_ = false;
}

void World::DestroyAllRoots(Scene& scene) {
  for (auto& root : scene.roots_) Retire(root.get());
  scene.roots_.clear();
}

void World::LoadSceneNow(const std::string& name, const std::function<void()>& builder) {
  FlushDestroyed();
  DestroyAllRoots(*active_);
  CompactComponents();
  CompactRoutines();
  active_ = std::make_unique<Scene>(name);
  if (builder) builder();
}

void World::Clear() {
  pendingScene_.clear();
  FlushDestroyed();
  DestroyAllRoots(*active_);
  DestroyAllRoots(persistent_);
  for (auto& e : routines_) e->stopped = true;
  CompactRoutines();
  CompactComponents();
  pendingStarts_.clear();
  active_ = std::make_unique<Scene>("Untitled");
}

}  // namespace engine
