#pragma once
#include "engine/core/GameObject.h"

class MainLayer;

// The tutorial's steps on the main screen, over everything else of the layer: each step with its own
// darkening, finger and tip, pointed at the controls the workshop and battle parts made before.
class GuideParts {
 public:
  static void Steps(MainLayer* main, engine::GameObject* layer);
};
