/*
 * Checks what a won level pays and when the payment reaches the record. LevelWin raises the level
 * number and may settle the reward early; the dialog then shows the reward, pays it through flying
 * icons and clears the score. The record starts with 20000 coins and no diamonds, and the base
 * reward is the battle score in coins plus 2 diamonds, doubled by a watched advert. Tests let the
 * icons land before reading the balances, or cut the flight short by taking the focus away.
 */
#include "game/ui/FigerUpDlg.h"

#include <gtest/gtest.h>

#include "game/bosses/LevelWin.h"
#include "game/core/DynamicData.h"
#include "tests/game/rewards/DlgFixture.h"

namespace {

// The win dialog after the boss's clearance: level 1 won (the level number is 2 now), with a battle score.
class FigerUpDlgTest : public DlgFixture {
 protected:
  void SetUp() override {
    DlgFixture::SetUp();
    // With this guide done, a win raises the level number; without it the number stays, as the
    // tutorial test shows.
    data().completeGuids.push_back(GuideId::PlayGame);
  }
  FigerUpDlg* Won(int64_t score) {
    DynamicData::Instance().hitCount = score;
    LevelWin::Instance().Begin();
    LevelWin::Instance().Advance();
    return Open<FigerUpDlg>("FigerUpDlg");
  }
  // Long enough for every icon to land and the dialog to go on.
  void LetItFly() { Frames(150); }
  // Attributes come back in the order they were reported, which the claim test compares exactly.
  std::vector<std::string> Attributes(const std::string& name) const {
    std::vector<std::string> found;
    for (const auto& e : host->events())
      if (e.event == name) found.push_back(e.attribute);
    return found;
  }
};

TEST_F(FigerUpDlgTest, ShowsTheClearedLevelAndTheReward) {
  FigerUpDlg* dlg = Won(120);
  EXPECT_EQ(data().curLevel, 2);
  EXPECT_EQ(dlg->tip->text, "Stage Cleared");
  // The record already says 2, so the label is one below it.
  EXPECT_EQ(dlg->curLevel->text, "Stage 1");
  EXPECT_EQ(dlg->getText->text, "Claim");
  EXPECT_EQ(dlg->doublegetText->text, "Double Reward");
  EXPECT_EQ(dlg->CurLevelDiamondsCount->text, "Diamonds +2");
  EXPECT_EQ(dlg->curLevelCoin->text, "Coins 120");
  EXPECT_EQ(dlg->curCoin->text, "20K");
}

struct ClaimCase {
  const char* how;
  bool advertWatched;
  double coins, diamonds;
};

class FigerUpDlgClaimTest : public FigerUpDlgTest, public testing::WithParamInterface<ClaimCase> {};

TEST_P(FigerUpDlgClaimTest, PaysTheRewardOnceWithItsReports) {
  const ClaimCase& c = GetParam();
  FigerUpDlg* dlg = Won(120);
  if (std::string(c.how) == "claim") {
    Press(dlg, "HideBtn");
  } else {
    PressForAdvert(dlg, "AdBtn", c.advertWatched);
    if (!c.advertWatched) {
      PressForAdvert(dlg, "AdBtn", true);  // no second advert after a failed one
      Press(dlg, "HideBtn");
    }
  }
  Press(dlg, "HideBtn");  // a second claim pays nothing more
  LetItFly();
  EXPECT_DOUBLE_EQ(data().coinCount, 20000 + c.coins) << c.how;
  EXPECT_DOUBLE_EQ(data().diamonds, c.diamonds) << c.how;
  EXPECT_EQ(dlg->flyingIcons(), 0);
  // The amounts are whole numbers, reported as integers.
  const std::string coins = std::to_string(int(c.coins));
  const std::string diamonds = std::to_string(int(c.diamonds));
  // Diamonds are reported before coins, and coin_left holds each balance before the payment: 0 and
  // 20000.
  EXPECT_EQ(Attributes("gt_get_coins"),
            (std::vector<std::string>{
                R"({"coin_type":"钻石","coin_num":)" + diamonds + R"(,"method":"挑战胜利","coin_left":0.0})",
                R"({"coin_type":"金币","coin_num":)" + coins + R"(,"method":"挑战胜利","coin_left":20000.0})"}))
      << c.how;
  // Asserted rather than expected, because the next lines index the first element.
  ASSERT_EQ(Attributes("gt_end_play").size(), 1u);
  EXPECT_NE(Attributes("gt_end_play")[0].find(R"("result":"leave")"), std::string::npos) << "level 2 is even";
  EXPECT_NE(Attributes("gt_end_play")[0].find(R"("score":120,)"), std::string::npos);
  EXPECT_EQ(DynamicData::Instance().hitCount, 0);
  EXPECT_FALSE(dlg->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Ways, FigerUpDlgClaimTest,
                         testing::Values(ClaimCase{"claim", false, 120, 2}, ClaimCase{"advert", true, 240, 4},
                                         ClaimCase{"failed advert", false, 120, 2}));

TEST_F(FigerUpDlgTest, TheFlightsCreditExactlyTheRewardEvenWhenLeftMidway) {
  FigerUpDlg* dlg = Won(7);  // 7 / 20 per icon is not exact in binary
  Press(dlg, "HideBtn");
  // Ten frames leave some icons in the air; losing the focus credits them at once, and the later
  // wait shows that none pays again.
  Frames(10);
  EXPECT_GT(dlg->flyingIcons(), 0);
  dlg->OnApplicationFocus(false);
  EXPECT_EQ(dlg->flyingIcons(), 0);
  EXPECT_DOUBLE_EQ(data().coinCount, 20007);
  EXPECT_DOUBLE_EQ(data().diamonds, 2);
  LetItFly();
  EXPECT_DOUBLE_EQ(data().coinCount, 20007);
}

TEST_F(FigerUpDlgTest, AWinSettledBeforeTheClaimIsPaidOnce) {
  DynamicData::Instance().hitCount = 50;
  LevelWin& win = LevelWin::Instance();
  win.Begin();
  win.Settle();  // the game lost focus during the coin level
  EXPECT_EQ(data().curLevel, 2);
  EXPECT_DOUBLE_EQ(data().coinCount, 20050);
  EXPECT_DOUBLE_EQ(data().diamonds, 2);
  // The early settlement paid 50 coins and 2 diamonds and raised the level, so neither a repeated
  // Settle nor the later Advance may raise it again.
  win.Settle();
  win.Advance();
  EXPECT_EQ(data().curLevel, 2) << "the level number grows once per win";
  DynamicData::Instance().hitCount = 80;  // more pigs after the return
  FigerUpDlg* dlg = Open<FigerUpDlg>("FigerUpDlg");
  // Double the later score is 160 coins and 4 diamonds; 50 and 2 are already paid, so this claim
  // adds 110 and 2.
  PressForAdvert(dlg, "AdBtn", true);
  LetItFly();
  EXPECT_DOUBLE_EQ(data().coinCount, 20160) << "twice 80 in all";
  EXPECT_DOUBLE_EQ(data().diamonds, 4);
}

TEST_F(FigerUpDlgTest, TheTutorialLevelNumberDoesNotGrow) {
  // Without PlayGame among the finished guides this win is the tutorial's. The guide is entered by
  // the time the claim has landed, and even then the number stays 1.
  data().completeGuids = {GuideId::None};
  DynamicData::Instance().hitCount = 10;
  LevelWin::Instance().Begin();
  LevelWin::Instance().Advance();
  EXPECT_EQ(data().curLevel, 1);
  FigerUpDlg* dlg = Open<FigerUpDlg>("FigerUpDlg");
  EXPECT_EQ(dlg->curLevel->text, "Tutorial Stage");
  Press(dlg, "HideBtn");
  LetItFly();
  EXPECT_EQ(data().curLevel, 1);
  EXPECT_NE(std::find(data().completeGuids.begin(), data().completeGuids.end(), GuideId::PlayGame),
            data().completeGuids.end());
  EXPECT_DOUBLE_EQ(data().coinCount, 20010);
}

}  // namespace
