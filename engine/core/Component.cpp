/*
 * Passes a component's life cycle and routines on to the World, which does the actual work, while
 * the component itself holds its flags and its message handlers.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace engine {

Component::~Component() { World::Get().Unregister(this); }

Transform* Component::transform() const { return gameObject_->transform(); }

// The flag is stored even while the object is inactive, but the World hears of it only when the
// object is active in the hierarchy. Setting the same value again does nothing, so OnEnable and
// OnDisable are not repeated.
void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!gameObject_->activeInHierarchy()) return;
  if (enabled)
    World::Get().Activate(this);
  else
    World::Get().Deactivate(this);
}

// Differs from enabled(), which can be true on an inactive object.
bool Component::isActiveAndEnabled() const { return live_; }

RoutineHandle Component::StartCoroutine(Routine routine) { return World::Get().StartRoutine(this, std::move(routine)); }

void Component::StopCoroutine(RoutineHandle& handle) { World::Get().StopRoutine(handle); }

void Component::StopAllCoroutines() { World::Get().StopRoutinesOf(this); }

// A second handler for the same name replaces the first.
void Component::RegisterMessage(const std::string& method, std::function<void(const std::string&)> handler) {
  messages_[method] = std::move(handler);
}

// False means that no handler has this name, so the caller can tell an unanswered message from a
// handled one.
bool Component::HandleMessage(const std::string& method, const std::string& argument) {
  auto it = messages_.find(method);
  if (it == messages_.end()) return false;
  it->second(argument);
  return true;
}

}  // namespace engine
