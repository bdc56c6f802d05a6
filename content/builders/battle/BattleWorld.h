#pragma once

class PlaneManager;

// The scene pieces the battle runs on, made as the game's scenes make them (tests and benchmarks build the
// same): the pools of targets and scenery, and the arena owner with every arena template.
class BattleWorld {
 public:
  static void AddPools();
  static PlaneManager* AddPlaneManager();
};
