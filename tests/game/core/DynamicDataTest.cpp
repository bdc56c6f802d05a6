/*
 * Checks the battle state through its JSON form: the start values, what ReSet puts back and what
 * it leaves alone. Comparing whole JSON texts or objects means that a field which changes
 * unexpectedly fails the test, as long as it is written.
 */
#include "game/core/DynamicData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// The dump is compared as text, so the order of the fields and their odd spellings are fixed here.
TEST(DynamicDataTest, StartValuesAreWrittenUnderTheFieldNamesInOrder) {
  EXPECT_EQ(DynamicData().ToJson().dump(),
            R"({"Lanauge":10,"curKnifeCount":5,"targetCount":0,"hitCount":0,"coin":0,"curLevel":1,)"
            R"("sumBatch":0,"hitFire":0,"reliveCount":0,"miss":0,"dir":1,"isBegain":false,)"
            R"("isAirportManager":false,"isShowBoss":false,"isTimeScale":false,"isGuideLine":false,)"
            R"("isPause":false,"isCoinLevel":false,"isGuideTip":false,"isGuideLunch":false,)"
            R"("isGuideSkilling":false,"isHitBossing":false,"isRelive":false,"isFireSkill":true,)"
            R"("duration":0.0,"timeScale":0.7,"speedKnifeRota":1.0,"skillRate":0.0,"pigShowTime":15.0,)"
            R"("curKnifeAngle":175.0,"moveDis":0.0,"curKnifeMgrAngle":0.0,"valueSlider":0.0})");
}

// All values set here differ from the start values. The expected object is a new one with only the
// surviving fields changed, so everything else must be back at its start value.
TEST(DynamicDataTest, ReSetClearsTheBattleAndLeavesTheRest) {
  DynamicData data;
  data.curKnifeCount = 1;
  data.hitCount = 30;
  data.coin = 40;
  data.reliveCount = 1;
  data.miss = 2;
  data.isShowBoss = true;
  data.isPause = true;
  data.isRelive = true;
  data.duration = 12.5f;
  data.pigShowTime = 3.0f;
  // Left alone by ReSet:
  data.curLevel = 7;
  data.targetCount = 3;
  data.hitFire = 4;
  data.isBegain = true;
  data.isFireSkill = false;
  data.timeScale = 0.3f;
  data.curKnifeAngle = 90.0f;

  data.ReSet();

  DynamicData expected;
  expected.curLevel = 7;
  expected.targetCount = 3;
  expected.hitFire = 4;
  expected.isBegain = true;
  expected.isFireSkill = false;
  expected.timeScale = 0.3f;
  expected.curKnifeAngle = 90.0f;
  EXPECT_EQ(data.ToJson(), expected.ToJson());
}

TEST(DynamicDataTest, IsOneInstance) { EXPECT_EQ(&DynamicData::Instance(), &DynamicData::Instance()); }

}  // namespace
