#include "game/tutorial/TutorialMode.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/bosses/LevelWin.h"
#include "game/core/AppData.h"
#include "support/RecordFixture.h"

namespace {

class TutorialModeTest : public RecordFixture {
 protected:
  void TearDown() override {
    LevelWin::Instance().Reset();
    RecordFixture::TearDown();
  }
  static bool Recorded(GuideId step) {
    const auto& done = AppData::Instance().completeGuids;
    return std::find(done.begin(), done.end(), step) != done.end();
  }
};

// A save in the tutorial's coin level holds the won tutorial at level 1 with its reward paid; the battle on
// screen stays the tutorial's until its win has played out, then the buy step is due.
TEST_F(TutorialModeTest, ATutorialWinSettledEarlyIsRecordedAndPlaysOutAsTheTutorials) {
  AppData& data = AppData::Instance();
  ASSERT_TRUE(TutorialMode::BattleOn());
  LevelWin::Instance().Begin();
  LevelWin::Instance().Settle();
  EXPECT_TRUE(Recorded(GuideId::PlayGame));
  EXPECT_EQ(data.curLevel, 1);
  EXPECT_EQ(data.diamonds, LevelWin::kDiamonds);
  EXPECT_TRUE(TutorialMode::BattleOn()) << "its win is still playing out";
  EXPECT_FALSE(TutorialMode::BuyStepDue());

  EXPECT_EQ(LevelWin::Instance().Claim(false).diamonds, 0) << "nothing is paid twice";
  TutorialMode::Instance().EndBattle();
  EXPECT_FALSE(TutorialMode::BattleOn());
  EXPECT_TRUE(TutorialMode::BuyStepDue());
}

TEST_F(TutorialModeTest, ALaterWinLeavesTheModeAlone) {
  AppData::Instance().completeGuids = {GuideId::None, GuideId::PlayGame, GuideId::SynthesisBtn};
  LevelWin::Instance().Begin();
  LevelWin::Instance().Settle();
  EXPECT_FALSE(TutorialMode::BattleOn());
  EXPECT_FALSE(TutorialMode::BuyStepDue());
  EXPECT_EQ(AppData::Instance().curLevel, 2);
}

}  // namespace
