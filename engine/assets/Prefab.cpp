/*
 * Builds objects from templates and attaches the template to each result, which is how a later
 * copy can be made from the object alone.
 */
#include "engine/assets/Prefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

GameObject* Prefab::Instantiate(const Resources::Template& build, GameObject* parent) {
  GameObject* copy = build(parent);
  if (!copy) return nullptr;
  // Copies are marked too, so a copy can itself be copied.
  copy->AddComponent<Prefab>()->build = build;
  return copy;
}

GameObject* Prefab::Instantiate(const GameObject& original, GameObject* parent) {
  const Prefab* prefab = original.GetComponent<Prefab>();
  if (!prefab) {
    Log::Error("Prefab: " + original.name + " was not made from a template and cannot be copied");
    return nullptr;
  }
  return Instantiate(prefab->build, parent);
}

}  // namespace engine
