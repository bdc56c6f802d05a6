#pragma once
#include <nlohmann/json.hpp>

// The boss and the coin pigs of the battle for the scripted driver's state.battle: where they stand in the
// world and on the screen (game-view pixels, origin bottom left), by the names the aim reports.
class BossState {
 public:
  // {"name","kind","hp","clearing","world":[x,y,z],"screen":[x,y]} of the current arena's boss, or null.
  static nlohmann::ordered_json Boss();
  // [{"name","world","screen"}] of the pigs not yet hit.
  static nlohmann::ordered_json Pigs();
};
