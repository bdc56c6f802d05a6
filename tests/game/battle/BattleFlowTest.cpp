/*
 * Drives the battle's flow through a run one step at a time and checks the flags each step leaves
 * in the run data, the phase it ends in and the level it reports. The flow and the run data are
 * single shared instances, so a step called on one is observed on the other. Order matters
 * throughout: a step's result depends on the steps called before it, which is why the tests follow
 * the course of a real run.
 */
#include "game/battle/BattleFlow.h"

#include <gtest/gtest.h>

#include "game/core/DynamicData.h"
#include "support/RecordFixture.h"

namespace {

using Phase = BattleFlow::Phase;

class BattleFlowTest : public RecordFixture {
 protected:
  BattleFlow& flow = BattleFlow::Instance();
  DynamicData& run = DynamicData::Instance();

  // A run from its start to the boss's death, with a score and two misses on the way.
  void PlayToTheBossDeath() {
    flow.Start(5);
    // Set after Start, because Start puts hitCount back to 0 and the values would not last until
    // the boss's death.
    run.hitCount = 120;
    run.miss = 2;
    flow.StageCleared();
    flow.StageReached(true);
    flow.BossEntered();
    flow.BossShown();
    flow.BossKilled();
  }
};

// The pause button works while the level is played and nowhere after the boss's death.
TEST_F(BattleFlowTest, APauseIsRefusedFromTheBossDeathUntilTheNextLevelPlays) {
  EXPECT_FALSE(flow.Pause()) << "no run";
  flow.Start(5);
  EXPECT_TRUE(flow.Pause());
  EXPECT_TRUE(run.isPause);
  EXPECT_FALSE(flow.Pause()) << "already paused";
  EXPECT_TRUE(flow.Resume());
  EXPECT_FALSE(flow.Resume()) << "nothing to resume";

  flow.StageCleared();
  flow.StageReached(true);
  flow.BossKilled();
  // Asks the query, the call and the flag together: a refused Pause must also leave isPause false.
  auto noPause = [this](const char* when) {
    EXPECT_FALSE(flow.CanPause()) << when;
    EXPECT_FALSE(flow.Pause()) << when;
    EXPECT_FALSE(run.isPause) << when;
  };
  noPause("the boss is dead");
  flow.CoinLevelStarted();
  noPause("the coin level");
  flow.CoinLevelEnded();
  noPause("the win");
  flow.NextLevel();
  noPause("the flight to the next level");
  // NextLevel alone does not allow pausing again; that comes only with BeginPlay, which also sets
  // isBegain.
  flow.BeginPlay();
  EXPECT_TRUE(run.isBegain);
  EXPECT_TRUE(flow.Pause()) << "the next level plays";
}

// Each step writes the run flags it stands for.
TEST_F(BattleFlowTest, EachStepWritesItsFlags) {
  struct Expect {
    const char* step;
    // A plain function pointer is enough because the lambdas in the table capture nothing and get
    // the flow as an argument.
    void (*call)(BattleFlow&);
    bool isBegain, isCoinLevel, isShowBoss, isHitBossing;
    Phase phase;
  };
  flow.Start(5);
  EXPECT_TRUE(run.isBegain);
  // The rows run in this order on one flow with no restart between them, so a row also states what
  // earlier steps left behind. For example, BossShown raises isHitBossing and the next row expects
  // BossKilled to have lowered it. Moving a row changes what the ones after it should expect.
  const Expect steps[] = {
      {"StageCleared", [](BattleFlow& f) { f.StageCleared(); }, false, false, false, false, Phase::Playing},
      {"KnivesOut", [](BattleFlow& f) { f.KnivesOut(); }, false, false, false, false, Phase::Playing},
      {"BossShown", [](BattleFlow& f) { f.BossShown(); }, false, false, false, true, Phase::Playing},
      {"BossKilled", [](BattleFlow& f) { f.BossKilled(); }, false, false, false, false, Phase::BossKilled},
      {"CoinLevelStarted", [](BattleFlow& f) { f.CoinLevelStarted(); }, true, true, false, false, Phase::CoinLevel},
      {"CoinLevelEnded", [](BattleFlow& f) { f.CoinLevelEnded(); }, false, false, false, false, Phase::Won},
      {"Won", [](BattleFlow& f) { f.Won(); }, false, false, false, false, Phase::Idle},
  };
  for (const Expect& e : steps) {
    e.call(flow);
    EXPECT_EQ(run.isBegain, e.isBegain) << e.step;
    EXPECT_EQ(run.isCoinLevel, e.isCoinLevel) << e.step;
    EXPECT_EQ(run.isShowBoss, e.isShowBoss) << e.step;
    EXPECT_EQ(run.isHitBossing, e.isHitBossing) << e.step;
    EXPECT_EQ(flow.phase(), e.phase) << e.step;
  }
  // The table ends in Idle and no row of it has isShowBoss true, so a second run covers the boss's
  // entrance and the revive.
  flow.Start(5);
  flow.StageReached(true);
  EXPECT_TRUE(run.isShowBoss) << "the boss stage asks for the boss's entrance";
  flow.BossEntered();
  EXPECT_FALSE(run.isShowBoss);
  flow.KnivesOut();
  flow.Revive(5);
  EXPECT_TRUE(run.isRelive);
  EXPECT_TRUE(run.isBegain);
  EXPECT_EQ(run.curKnifeCount, 5);
}

// Whatever a run left behind (a pause, a coin level cut short, a revive), the next start begins clean.
TEST_F(BattleFlowTest, AStartNeverCarriesAFinishedRunIntoTheNext) {
  PlayToTheBossDeath();
  flow.CoinLevelStarted();
  // Each value differs from what a new run holds, so a field that Start forgot would show: 0
  // against 15 seconds, 105 knives against 5.
  run.pigShowTime = 0.0f;
  run.curKnifeCount = 105;
  run.isRelive = true;
  flow.Start(5);
  EXPECT_EQ(run.curKnifeCount, 5);
  EXPECT_FLOAT_EQ(run.pigShowTime, 15.0f);
  EXPECT_FALSE(run.isCoinLevel);
  EXPECT_FALSE(run.isPause);
  EXPECT_FALSE(run.isRelive);
  EXPECT_EQ(run.hitCount, 0);
  EXPECT_EQ(flow.phase(), Phase::Playing);

  // Pausing first gives Lost a raised isPause to clear.
  flow.Pause();
  flow.Lost();
  EXPECT_FALSE(run.isPause) << "a lost run is not resumed";
  EXPECT_FALSE(run.isBegain);
  EXPECT_EQ(flow.phase(), Phase::Idle);
}

// Reports about a won level name it, even after the level number has grown and the next arena stands.
TEST_F(BattleFlowTest, AWonLevelIsReportedAsTheLevelItsBossDiedIn) {
  AppData::Instance().curLevel = 3;
  PlayToTheBossDeath();
  // The level was 3 when BossKilled ran and is raised to 4 only now. The reports must keep saying
  // 3 through the coin level and NextLevel, and change to 4 at BeginPlay.
  AppData::Instance().curLevel = 4;
  flow.CoinLevelStarted();
  flow.CoinLevelEnded();
  EXPECT_EQ(flow.ReportedBattle().level, 3);
  EXPECT_FALSE(flow.ReportedBattle().coinLevel);
  flow.NextLevel();
  EXPECT_EQ(flow.ReportedBattle().level, 3) << "until the next level plays";
  flow.BeginPlay();
  EXPECT_EQ(flow.ReportedBattle().level, 4);
}

}  // namespace
