#pragma once
#include "game/core/Singleton.h"
#include "game/sdk/Analytics.h"

// The battle run's phases, and the only writer of the run flags in DynamicData (isBegain, isPause,
// isCoinLevel, isRelive, isShowBoss, isHitBossing). Buttons, dialogs, targets, the camera and the bosses tell
// it what happened; what does not follow from the phase the run is in is refused, so no button, back key or
// timer can leave a run half ended or carry a finished level into the next one.
//
//   Idle --Start--> Playing --BossKilled--> BossKilled --CoinLevelStarted--> CoinLevel --CoinLevelEnded--> Won
//   Won --NextLevel, BeginPlay--> Playing;  Won --Won--> Idle;  Playing --Lost--> Idle
//
// Pausing is allowed only while the level is played (never after the boss's death), and Resume ends it.
class BattleFlow : public Singleton<BattleFlow> {
 public:
  enum class Phase { Idle, Playing, BossKilled, CoinLevel, Won };

  Phase phase() const { return phase_; }

  // A new run: the per-run reset, `knives` on the stand's count, throwing allowed.
  void Start(int knives);
  // A paused run goes on; false when nothing was paused.
  bool Resume();
  // The pause button; false (nothing changes) outside the level's play.
  bool Pause();
  bool CanPause() const { return phase_ == Phase::Playing; }
  bool IsPaused() const;

  // A batch is empty: no throwing while the camera turns to the next stage.
  void StageCleared();
  // The camera stands at the next stage: throwing again; at the boss stage the boss makes its entrance.
  void StageReached(bool bossStage);
  // The boss has made its entrance, and can be hit from now on.
  void BossEntered();
  void BossShown();
  // The knives are used up: no throwing while the revive or fail dialog asks.
  void KnivesOut();
  // The revive advert was watched: `knives` revive knives and throwing again.
  void Revive(int knives);

  void BossKilled();
  void CoinLevelStarted();
  void CoinLevelEnded();
  // The next level follows on the spot: the per-run reset, no throwing until BeginPlay.
  void NextLevel();
  void BeginPlay();
  // The run ends at home after a win (or the tutorial's battle).
  void Won();
  // The level is lost or given up.
  void Lost();
  // Forgets the run (the restart button, tests).
  void Reset();

  // The battle a report is about: the one played now, or, once the boss is dead, the level it was killed in
  // (the next arena may already stand and the level number have grown).
  Analytics::Battle ReportedBattle() const;

 private:
  static Analytics::Battle CurrentBattle();
  void EndRun();

  Phase phase_ = Phase::Idle;
  Analytics::Battle killedIn_;
};
