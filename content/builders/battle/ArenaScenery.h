#pragma once
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
}
struct ArenaTheme;

// The look of an arena beyond its stages: the ground, the ring path, hills on the horizon and the props of
// its theme, all still pieces merged into one shared mesh per theme, plus the few moving things (clouds,
// floating stones, light rings, a flowing waterfall or lava, meteorites, lightning) and the weather.
class ArenaScenery {
 public:
  struct Parts {
    engine::GameObject* weather = nullptr;  // hidden until the boss shows
    std::vector<engine::GameObject*> lavy;  // the swamp's effects, hidden
  };

  static Parts Add(const ArenaTheme& theme, engine::GameObject* root);

 private:
  static std::shared_ptr<engine::Mesh> StillMesh(const ArenaTheme& theme);
  static void AddMoving(const ArenaTheme& theme, engine::GameObject* root, Parts& parts);
};
