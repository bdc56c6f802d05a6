#pragma once
#include "engine/core/GameObject.h"

class MainLayer;

// The battle panel's heads-up display (positions in reference pixels from the screen's centre, y up): the
// touch area, the batch markers and knife marks at the top, the skill gauge and the pause button at the
// bottom, the pop-ups in the middle, the boss and bonus tips, the coin level's count-down and hints, and the
// relive count-down.
class BattleHudParts {
 public:
  static void Build(MainLayer* main, engine::GameObject* panel);
};
