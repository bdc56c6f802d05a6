#pragma once
#include "engine/core/GameObject.h"

// The workshop's knife display in the game scene: far from the arenas, its own camera draws a soft
// backdrop and the battle knife turning on it, placed so that it shows above the grid where the main
// layer's knife display ("AirportMain") lies. The main layer shows the stage only in workshop mode.
class WorkshopStage {
 public:
  static engine::GameObject* Build();
};
