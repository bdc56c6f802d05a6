#pragma once
#include "engine/core/Component.h"

// Keeps a showcase knife turning: every frame its object turns by its up direction times speed, in degrees
// along its own axes.
class KnifeShowRota : public engine::Component {
 public:
  float speed = 5.0f;

  void Update() override;
};
