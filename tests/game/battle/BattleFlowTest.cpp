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
  for (auto step : {&BattleFlow::CoinLevelStarted, &BattleFlow::CoinLevelEnded, &BattleFlow::NextLevel}) {
    (flow.*step)();
    EXPECT_FALSE(flow.CanPause());
    EXPECT_FALSE(flow.Pause());
    EXPECT_FALSE(run.isPause);
  }
  flow.BeginPlay();
  EXPECT_TRUE(run.isBegain);
  EXPECT_TRUE(flow.Pause()) << "the next level plays";
}

// Each step writes the run flags it stands for.
TEST_F(BattleFlowTest, EachStepWritesItsFlags) {
  struct Expect {
    const char* step;
    void (BattleFlow::*call)();
    bool isBegain, isCoinLevel, isShowBoss, isHitBossing;
    Phase phase;
  };
  flow.Start(5);
  EXPECT_TRUE(run.isBegain);
  const Expect steps[] = {
      {"StageCleared", &BattleFlow::StageCleared, false, false, false, false, Phase::Playing},
      {"KnivesOut", &BattleFlow::KnivesOut, false, false, false, false, Phase::Playing},
      {"BossShown", &BattleFlow::BossShown, false, false, false, true, Phase::Playing},
      {"BossKilled", &BattleFlow::BossKilled, false, false, false, false, Phase::BossKilled},
      {"CoinLevelStarted", &BattleFlow::CoinLevelStarted, true, true, false, false, Phase::CoinLevel},
      {"CoinLevelEnded", &BattleFlow::CoinLevelEnded, false, false, false, false, Phase::Won},
      {"Won", &BattleFlow::Won, false, false, false, false, Phase::Idle},
  };
  for (const Expect& e : steps) {
    (flow.*e.call)();
    EXPECT_EQ(run.isBegain, e.isBegain) << e.step;
    EXPECT_EQ(run.isCoinLevel, e.isCoinLevel) << e.step;
    EXPECT_EQ(run.isShowBoss, e.isShowBoss) << e.step;
    EXPECT_EQ(run.isHitBossing, e.isHitBossing) << e.step;
    EXPECT_EQ(flow.phase(), e.phase) << e.step;
  }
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
