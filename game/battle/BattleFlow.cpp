/*
 * Turns battle events into writes to the run flags in DynamicData, with phase_ kept beside them. A
 * stage change or a revive moves only the flags; a start, a boss kill, the coin level and the end
 * of a run move the phase too, which decides whether Pause works and which battle a report names.
 */
#include "game/battle/BattleFlow.h"

#include "game/battle/TargetManager.h"
#include "game/core/AppData.h"
#include "game/core/DynamicData.h"

void BattleFlow::Start(int knives) {
  DynamicData& run = DynamicData::Instance();
  // The per-run reset goes first so that the values set below outlast it.
  run.ReSet();
  run.curKnifeCount = knives;
  run.isBegain = true;
  phase_ = Phase::Playing;
}

bool BattleFlow::Resume() {
  DynamicData& run = DynamicData::Instance();
  if (!run.isPause) return false;
  run.isPause = false;
  return true;
}

bool BattleFlow::Pause() {
  DynamicData& run = DynamicData::Instance();
  if (!CanPause() || run.isPause) return false;
  run.isPause = true;
  return true;
}

bool BattleFlow::IsPaused() const { return DynamicData::Instance().isPause; }

void BattleFlow::StageCleared() { DynamicData::Instance().isBegain = false; }

void BattleFlow::StageReached(bool bossStage) {
  DynamicData& run = DynamicData::Instance();
  if (bossStage) run.isShowBoss = true;
  run.isBegain = true;
}

void BattleFlow::BossEntered() { DynamicData::Instance().isShowBoss = false; }

void BattleFlow::BossShown() { DynamicData::Instance().isHitBossing = true; }

void BattleFlow::KnivesOut() { DynamicData::Instance().isBegain = false; }

void BattleFlow::Revive(int knives) {
  DynamicData& run = DynamicData::Instance();
  run.isRelive = true;
  run.isBegain = true;
  run.curKnifeCount = knives;
}

void BattleFlow::BossKilled() {
  // Taken before the flags and the level move on, so later reports keep this battle: killed on
  // batch 5 of 5, it stays 5 of 5.
  killedIn_ = CurrentBattle();
  DynamicData& run = DynamicData::Instance();
  run.isBegain = false;
  run.isHitBossing = false;
  run.isPause = false;
  phase_ = Phase::BossKilled;
}

void BattleFlow::CoinLevelStarted() {
  DynamicData& run = DynamicData::Instance();
  run.isCoinLevel = true;
  run.isBegain = true;
  phase_ = Phase::CoinLevel;
}

void BattleFlow::CoinLevelEnded() {
  DynamicData& run = DynamicData::Instance();
  run.isCoinLevel = false;
  run.isBegain = false;
  phase_ = Phase::Won;
}

void BattleFlow::NextLevel() {
  DynamicData::Instance().ReSet();
  // Won, not Playing: pausing stays refused and reports still name the killed boss's battle until
  // BeginPlay.
  phase_ = Phase::Won;
}

void BattleFlow::BeginPlay() {
  DynamicData::Instance().isBegain = true;
  phase_ = Phase::Playing;
}

void BattleFlow::Won() { EndRun(); }

void BattleFlow::Lost() { EndRun(); }

void BattleFlow::Reset() { EndRun(); }

void BattleFlow::EndRun() {
  DynamicData& run = DynamicData::Instance();
  run.ReSet();
  // Written after ReSet, so throwing ends up off whatever the reset leaves.
  run.isBegain = false;
  phase_ = Phase::Idle;
}

Analytics::Battle BattleFlow::ReportedBattle() const {
  const bool bossDead = phase_ == Phase::BossKilled || phase_ == Phase::CoinLevel || phase_ == Phase::Won;
  return bossDead ? killedIn_ : CurrentBattle();
}

Analytics::Battle BattleFlow::CurrentBattle() {
  const TargetManager* level = TargetManager::Instance();
  // curBatch counts from 0, so 2 is reported as batch 3; without a level both batch numbers are 0.
  return {AppData::Instance().curLevel, level ? level->curBatch + 1 : 0, level ? level->sumBatch : 0,
          DynamicData::Instance().isCoinLevel};
}
