#pragma once
#include <functional>
#include <string>

namespace engine {

// Scenes are built by builder functions registered under their names (content registers them at start).
// LoadScene takes effect at the end of the frame: the active scene's objects are destroyed, those marked
// to survive stay, and the builder of the new scene runs.
class SceneManager {
 public:
  using Builder = std::function<void()>;
  static void Register(const std::string& name, Builder builder);
  static bool Has(const std::string& name);
  static void LoadScene(const std::string& name);
  static const std::string& activeSceneName();
  // Applies a pending load now (the loop calls it at the end of each frame).
  static void ApplyPendingLoad();
};

// Registers a scene builder from a static initialiser: static SceneRegistration r("GameScene", Build);
struct SceneRegistration {
  SceneRegistration(const std::string& name, SceneManager::Builder builder) {
    SceneManager::Register(name, std::move(builder));
  }
};

}  // namespace engine
