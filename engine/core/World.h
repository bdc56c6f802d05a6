#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace engine {

class Component;
class GameObject;

// Owns every scene object and drives their lifecycle: activation, Start, the per-frame and per-step calls,
// routines, deferred destroys and scene changes. One instance per process.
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
  template <class Fn>
  void ForEachLive(Fn&& fn);
  void DestroyNow(GameObject* object);
  void DestroyNow(Component* component);
  void Retire(GameObject* object);
  void Retire(Component* component);
  void DestroyAllRoots(Scene& scene);
  void CompactComponents();
  void CompactRoutines();
  bool StepRoutine(RoutineEntry& entry);

  std::unique_ptr<Scene> active_;
  Scene persistent_{"DontDestroyOnLoad"};
  std::vector<Component*> components_;
  bool componentsDirty_ = false;
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<Ref<Object>> pendingDestroys_;
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  uint64_t nextRoutineId_ = 1;
  std::string pendingScene_;
};

}  // namespace engine
