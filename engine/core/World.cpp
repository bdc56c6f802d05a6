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
  // Only exceptions derived from std::exception are caught here; anything else passes on to the
  // caller.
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

// A scene exists from the start, and LoadSceneNow and Clear each put a new one in place, because
// activeScene() dereferences active_ without a check.
World::World() : active_(std::make_unique<Scene>("Untitled")) {}

// phases_ is a bit mask: a value of 5 (bits 0 and 2) puts the component into lists 0 and 2. The
// slot is remembered so that Unregister can find the entry without a search.
void World::Register(Component* component) {
  for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
    if (!(component->phases_ & (1u << phase))) continue;
    auto& members = phases_[phase].members;
    component->phaseSlots_[phase] = int32_t(members.size());
    members.push_back(component);
  }
}

void World::Unregister(Component* component) {
  for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
    int32_t slot = component->phaseSlots_[phase];
    if (slot < 0) continue;
    // Erasing would shift the later members, making their stored slots wrong and a walk in
    // progress skip one.
    phases_[phase].members[size_t(slot)] = nullptr;
    phases_[phase].dirty = true;
    component->phaseSlots_[phase] = -1;
  }
}

void World::Activate(Component* c) {
  if (c->isDestroying() || !c->gameObject_->activeInHierarchy()) return;
  if (!c->awoken_) {
    // Set before the call, so an activation nested inside Awake does not run Awake again.
    c->awoken_ = true;
    Guarded("Awake", c, [&] { c->Awake(); });
  }
  // The conditions are tested again because Awake may have disabled, deactivated or destroyed the
  // component.
  if (c->enabled_ && !c->live_ && c->gameObject_->activeInHierarchy() && !c->isDestroying()) {
    c->live_ = true;
    Guarded("OnEnable", c, [&] { c->OnEnable(); });
    // A component switched off and on before its Start is queued twice; RunStarts skips the second
    // entry because started_ is set by then.
    if (!c->started_) pendingStarts_.emplace_back(c);
  }
}

void World::Deactivate(Component* c) {
  if (!c->live_) return;
  // Cleared before the callbacks: a nested Deactivate returns at once, and StartRoutine refuses a
  // routine that OnDisable tries to start.
  c->live_ = false;
  StopRoutinesOf(c);
  Guarded("OnDisable", c, [&] { c->OnDisable(); });
}

template <class Fn>
void World::ForEachLive(Component::Phase phase, Fn&& fn, bool startedOnly) {
  // Components added during the walk are appended and wait for their Start; removal only empties slots.
  const auto& members = phases_[phase].members;
  for (size_t i = 0; i < members.size(); ++i) {
    Component* c = members[i];
    if (c && c->live_ && (c->started_ || !startedOnly) && !c->isDestroying()) fn(c);
  }
}

void World::RunStarts() {
  std::vector<Ref<Component>> starts;
  // Components activated by a Start below go into the emptied pendingStarts_ and wait for the next
  // call.
  starts.swap(pendingStarts_);
  for (auto& ref : starts) {
    Component* c = ref.get();
    // One that is not live now is dropped from the queue, but started_ stays false, so its next
    // activation queues it again.
    if (!c || c->started_ || !c->live_ || c->isDestroying()) continue;
    c->started_ = true;
    Guarded("Start", c, [&] { c->Start(); });
  }
}

void World::RunFixedUpdate() {
  ForEachLive(Component::kFixedUpdate, [](Component* c) { Guarded("FixedUpdate", c, [&] { c->FixedUpdate(); }); });
}

void World::RunUpdate() {
  ForEachLive(Component::kUpdate, [](Component* c) { Guarded("Update", c, [&] { c->Update(); }); });
}

void World::RunLateUpdate() {
  ForEachLive(Component::kLateUpdate, [](Component* c) { Guarded("LateUpdate", c, [&] { c->LateUpdate(); }); });
}

void World::BroadcastFocus(bool hasFocus) {
  ForEachLive(Component::kFocus,
              [&](Component* c) { Guarded("OnApplicationFocus", c, [&] { c->OnApplicationFocus(hasFocus); }); });
}

// The quit reaches also what awoke in the last frame and has not started yet: a game quit before its first
// frame still saves what was changed.
void World::BroadcastQuit() {
  ForEachLive(
      Component::kQuit, [](Component* c) { Guarded("OnApplicationQuit", c, [&] { c->OnApplicationQuit(); }); }, false);
}

// ---- routines ----

RoutineHandle World::StartRoutine(Component* owner, Routine routine) {
  if (!owner || !owner->live_ || owner->isDestroying()) {
    Log::Error("a routine cannot start on an inactive or destroyed component" +
               std::string(owner ? " of " + owner->gameObject()->name : ""));
    return {};
  }
  // Each entry has its own allocation, so raw stays valid when the first step starts further
  // routines and routines_ grows.
  auto entry =
      std::make_unique<RoutineEntry>(RoutineEntry{nextRoutineId_++, Ref<Component>(owner), std::move(routine)});
  RoutineEntry* raw = entry.get();
  routines_.push_back(std::move(entry));
  // Counted before the first step, so that the decrement in Stop balances even when the routine
  // ends at once.
  ++owner->routineCount_;
  RoutineHandle handle{raw->id};
  // The first step runs here, before the caller has the handle; a routine without waits is already
  // over when StartRoutine returns, and IsRunning then gives false.
  if (StepRoutine(*raw)) Stop(*raw);
  return handle;
}

// Steps the routine; true once it has ended. Whatever ended it by an exception (its own or that of a
// routine it awaited) is logged here, once.
bool World::StepRoutine(RoutineEntry& entry) {
  std::exception_ptr error;
  bool finished = true;
  // While this is above zero CompactRoutines does nothing, so a routine that triggers a flush or a
  // scene load does not have its own frame destroyed under it. It is a counter because steps nest.
  ++steppingRoutines_;
  try {
    finished = entry.routine.Step();
    error = entry.routine.error();
  } catch (...) {
    error = std::current_exception();  // a wait's condition threw
  }
  --steppingRoutines_;
  if (!error) return finished;
  Component* owner = entry.owner.get();
  std::string who = owner ? owner->gameObject()->name : std::string("?");
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Log::Error("a routine of " + who + " threw: " + e.what());
  } catch (...) {
    Log::Error("a routine of " + who + " threw an unknown error");
  }
  // A failed routine counts as ended, so the caller stops it and it is not stepped again.
  return true;
}

// Only marks the entry; CompactRoutines frees it later. The early return keeps routineCount_ from
// being decremented twice, for example when a routine stops itself and then finishes.
void World::Stop(RoutineEntry& entry) {
  if (entry.stopped) return;
  entry.stopped = true;
  if (Component* owner = entry.owner.get()) --owner->routineCount_;
}

void World::StopRoutine(RoutineHandle& handle) {
  for (auto& e : routines_)
    if (e->id == handle.id) Stop(*e);
  handle = {};
}

void World::StopRoutinesOf(const Component* owner) {
  if (owner->routineCount_ == 0) return;  // most components run none: no walk
  for (auto& e : routines_)
    if (e->owner.get() == owner) Stop(*e);
}

bool World::IsRunning(const RoutineHandle& handle) const {
  // Stopped entries stay listed until the next compaction, so being found does not yet mean
  // running.
  for (const auto& e : routines_)
    if (e->id == handle.id) return !e->stopped;
  return false;
}

void World::RunRoutines() {
  // The count is fixed up front: routines started during this walk have had their first step in
  // StartRoutine and get the next one in the next call.
  size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineEntry* e = routines_[i].get();
    if (e->stopped) continue;
    Component* owner = e->owner.get();
    if (!owner || !owner->live_ || owner->isDestroying()) {
      Stop(*e);
      continue;
    }
    if (StepRoutine(*e)) Stop(*e);
  }
  CompactRoutines();
}

void World::CompactRoutines() {
  // Frames are destroyed only here, never while one of them runs.
  if (steppingRoutines_ > 0) return;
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
  // Marked at once, so the isDestroying checks skip it from now on, while OnDisable and OnDestroy
  // wait for FlushDestroyed.
  component->destroying_ = true;
  pendingDestroys_.emplace_back(component);
}

// Runs the closing callbacks once, OnDisable before OnDestroy, and frees nothing. A component that
// never awoke gets no OnDestroy.
void World::Retire(Component* c) {
  if (c->retired_) return;
  c->retired_ = true;
  Deactivate(c);
  if (c->awoken_) Guarded("OnDestroy", c, [&] { c->OnDestroy(); });
}

void World::Retire(GameObject* object) {
  if (object->retired_) return;  // an ancestor in the same batch took it already
  object->retired_ = true;
  object->destroying_ = true;
  // Goes by index because a callback may add components or children. An object's own components
  // are retired before its children: for A with child B, A's callbacks come first, then B's.
  for (size_t i = 0; i < object->components_.size(); ++i) {
    Component* c = object->components_[i].get();
    c->destroying_ = true;
    Retire(c);
  }
  for (size_t i = 0; i < object->children_.size(); ++i) Retire(object->children_[i].get());
}

void World::DestroyNow(Component* component) {
  Retire(component);
  GameObject* object = component->gameObject_;
  auto& list = object->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == component; });
  if (it != list.end()) list.erase(it);
  object->lookups_.clear();
}

// Moves the retired objects of a sibling list to out, keeping the order of the others.
void World::TakeRetired(Siblings& list, Siblings& out) {
  // With B retired, [A, B, C] puts B into out, moves C to index 1 and shrinks the list to [A, C].
  size_t kept = 0;
  for (auto& o : list) {
    if (o->retired_)
      out.push_back(std::move(o));
    else
      list[kept++] = std::move(o);
  }
  list.resize(kept);
}

void World::DestroyBatch(const std::vector<Ref<Object>>& batch) {
  // First every OnDisable/OnDestroy, with the tree still whole; then each touched sibling list closes up
  // in one pass; the objects themselves go last, when no list points at them.
  std::vector<GameObject*> objects;
  // An entry whose object is already gone gives null, fails both casts and is skipped. A component
  // of a retired object is skipped too, as it goes with that object.
  for (const auto& ref : batch) {
    Object* o = ref.get();
    if (auto* g = dynamic_cast<GameObject*>(o)) {
      Retire(g);
      objects.push_back(g);
    } else if (auto* c = dynamic_cast<Component*>(o); c && !c->retired_ && !c->gameObject_->retired_) {
      DestroyNow(c);
    }
  }
  std::vector<Siblings*> touched;
  // The lists are gathered before anything moves. TakeRetired moves owning pointers, not the
  // objects, so a list inside a retired parent keeps its address.
  for (GameObject* g : objects) touched.push_back(&g->Siblings());
  // Sorting brings equal addresses together for unique, so ten destroyed siblings cost one pass
  // over their list, not ten.
  std::sort(touched.begin(), touched.end());
  touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
  Siblings doomed;
  for (Siblings* list : touched) TakeRetired(*list, doomed);
  for (auto& g : doomed) g->parent_ = nullptr;  // as after a detach: nothing walks up from a dying object
  doomed.clear();
}

void World::FlushDestroyed() {
  // OnDestroy may destroy more; go on until nothing is left.
  while (!pendingDestroys_.empty()) {
    std::vector<Ref<Object>> batch;
    // Destroys queued by the callbacks go into the emptied list and form the next batch, so the
    // batch being walked does not change.
    batch.swap(pendingDestroys_);
    DestroyBatch(batch);
  }
  CompactComponents();
  CompactRoutines();  // the routines of the destroyed go now, with their locals
}

void World::CompactComponents() {
  for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
    PhaseList& list = phases_[phase];
    if (!list.dirty) continue;
    size_t kept = 0;
    for (Component* c : list.members) {
      if (!c) continue;
      // The stored slot must follow the move: [A, null, C] becomes [A, C] and C's slot goes from 2
      // to 1. Running this inside a phase walk over the same list would make the walk skip
      // members.
      c->phaseSlots_[phase] = int32_t(kept);
      list.members[kept++] = c;
    }
    list.members.resize(kept);
    list.dirty = false;
  }
}

void World::DestroyAllRoots(Scene& scene) {
  // All roots are retired, with their subtrees, before the first is freed, so a callback can still
  // reach objects in the other trees.
  for (auto& root : scene.roots_) Retire(root.get());
  scene.roots_.clear();
}

void World::LoadSceneNow(const std::string& name, const std::function<void()>& builder) {
  FlushDestroyed();
  DestroyAllRoots(*active_);
  CompactComponents();
  CompactRoutines();
  // Replaced before the builder runs, so that activeScene() is already the new scene there.
  // Without a builder the scene stays empty; persistent_ is not touched.
  active_ = std::make_unique<Scene>(name);
  if (builder) builder();
}

void World::Clear() {
  pendingScene_.clear();
  FlushDestroyed();
  DestroyAllRoots(*active_);
  DestroyAllRoots(persistent_);
  // Retiring stopped the routines of live components; this catches whatever is left, so the
  // compaction below empties the list.
  for (auto& e : routines_) Stop(*e);
  CompactRoutines();
  CompactComponents();
  // Drops the starts queued by activations that had not yet reached RunStarts.
  pendingStarts_.clear();
  active_ = std::make_unique<Scene>("Untitled");
}

}  // namespace engine
