#pragma once
#include "game/battle/BattleFlow.h"
#include "game/bosses/LevelWin.h"
#include "game/core/AppData.h"
#include "game/core/DynamicData.h"
#include "game/tutorial/TutorialMode.h"

// What the game keeps beyond a scene, back to a new player's before a battle: no player record loaded yet, a
// new run state, no run phase, no won level waiting to be settled, no tutorial win playing out. Every fixture starts
// and ends with it, so no test sees another one's game.
inline void ResetGameState() {
  AppData::ResetForTests();
  DynamicData::Instance() = DynamicData();
  LevelWin::Instance().Reset();
  TutorialMode::Instance().Reset();
  BattleFlow::Instance().Reset();
}
