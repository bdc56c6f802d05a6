#pragma once
#include <string>

#include "engine/core/Component.h"

// Takes the lava boss animation's "OnDownPlane" cue; the splash it stands for is part of the animation.
class LavaEffect : public engine::Component {
 public:
  void Awake() override;
  void OnDownPlane() {}
};
