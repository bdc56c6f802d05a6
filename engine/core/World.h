#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace engine {

class GameObject;

// Owns every scene object and drives their lifecycle: activation, Start, the per-frame and per-step calls,
// routines, deferred destroys and scene changes. One instance per process.
// Costs stay flat in the number of objects: each per-frame call walks only the components that implement
// it, and a destroy costs O(1) plus one pass, at the end of the frame, over each sibling list it touched.
class World {
 public:
  static World& Get();

  Scene& activeScene() { return *active_; }
  Scene& persistentScene() { return persistent_; }

  // Lifecycle phases, called by the engine's frame in its order.
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunRoutines();
  void RunLateUpdate();
  void BroadcastFocus(bool hasFocus);
  void BroadcastQuit();
  void FlushDestroyed();

  void QueueDestroy(GameObject* object);
  void QueueDestroy(Component* component);

  RoutineHandle StartRoutine(Component* owner, Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopRoutinesOf(const Component* owner);
  bool IsRunning(const RoutineHandle& handle) const;

  void RequestSceneLoad(const std::string& name) { pendingScene_ = name; }
  const std::string& pendingSceneLoad() const { return pendingScene_; }
  void LoadSceneNow(const std::string& name, const std::function<void()>& builder);

  // Destroys everything at once (with OnDisable/OnDestroy) and starts over with an empty scene; for tests
  // and shutdown.
  void Clear();

  // Called by GameObject and Component.
  void Register(Component* component);
  void Unregister(Component* component);
  void Activate(Component* component);
  void Deactivate(Component* component);

 private:
  World();
  struct RoutineEntry {
    uint64_t id;
    Ref<Component> owner;
    Routine routine;
    bool stopped = false;
  };
  // The components that implement one per-frame call, in the order they were added. Removal empties a
  // slot; the list closes up at the end of the frame.
  struct PhaseList {
    std::vector<Component*> members;
    bool dirty = false;
  };
  using Siblings = std::vector<std::unique_ptr<GameObject>>;
  template <class Fn>
  void ForEachLive(Component::Phase phase, Fn&& fn, bool startedOnly = true);
  void DestroyBatch(const std::vector<Ref<Object>>& batch);
  void DestroyNow(Component* component);
  void Retire(GameObject* object);
  void Retire(Component* component);
  static void TakeRetired(Siblings& list, Siblings& out);
  void DestroyAllRoots(Scene& scene);
  void CompactComponents();
  void CompactRoutines();
  bool StepRoutine(RoutineEntry& entry);
  void Stop(RoutineEntry& entry);

  std::unique_ptr<Scene> active_;
  Scene persistent_{"DontDestroyOnLoad"};
  std::array<PhaseList, Component::kPhaseCount> phases_;
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<Ref<Object>> pendingDestroys_;
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  uint64_t nextRoutineId_ = 1;
  int steppingRoutines_ = 0;  // routines being stepped now (one may start another)
  std::string pendingScene_;
};

}  // namespace engine
