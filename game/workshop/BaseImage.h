#pragma once
#include "engine/core/Component.h"

// What sits in a grid slot: its slot id (a knife level, or -1 for any box).
class BaseImage : public engine::Component {
 public:
  int id = 0;

  // One level up.
  virtual void UpdateId();
  virtual void Refresh() {}
};
