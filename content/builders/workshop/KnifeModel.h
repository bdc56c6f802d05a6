#pragma once
#include <memory>

#include "engine/render/Mesh.h"

// The 3D knife of a level: every piece of the level's knife design (the same outlines its icon paints)
// made solid, lit on its cutting-edge side and shaded on the back. Point up (+y), edge to +x, the guard at
// the origin; about one unit long at the highest level. One mesh per level, shared.
class KnifeModel {
 public:
  static std::shared_ptr<engine::Mesh> Of(int level);
};
