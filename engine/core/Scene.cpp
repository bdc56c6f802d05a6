/*
 * Searches a scene's roots by name in two passes, so a matching root wins over a deeper object
 * under an earlier root; a skipped root hides its whole subtree.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string sceneName) : name(std::move(sceneName)) {}
// Defined here because destroying the roots needs the complete GameObject type, which the header
// only declares.
Scene::~Scene() = default;

GameObject* Scene::Find(const std::string& objectName, bool includeInactive) const {
  for (const auto& root : roots_) {
    if (root->isDestroying() || (!includeInactive && !root->activeInHierarchy())) continue;
    if (root->name == objectName) return root.get();
  }
  for (const auto& root : roots_) {
    if (root->isDestroying() || (!includeInactive && !root->activeInHierarchy())) continue;
    if (GameObject* found = root->FindDeep(objectName, includeInactive)) return found;
  }
  return nullptr;
}

}  // namespace engine
