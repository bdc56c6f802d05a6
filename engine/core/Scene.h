#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A named set of root objects. The world holds the active scene and the scene of objects that survive
// scene loads.
class Scene {
 public:
  explicit Scene(std::string sceneName);
  ~Scene();

  std::string name;
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  // The first object of that name, roots first, then depth first.
  GameObject* Find(const std::string& objectName, bool includeInactive = false) const;

 private:
  friend class GameObject;
  friend class World;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
