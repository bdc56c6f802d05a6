/*
 * Checks a short notice that picks one of two pictures by the key passed to OnShow and hides
 * itself after 1.5 seconds, which is 90 frames at 60 a second.
 */
#include "game/rewards/SkillTipDlg.h"

#include <gtest/gtest.h>

#include "tests/game/rewards/DlgFixture.h"

namespace {

class SkillTipDlgTest : public DlgFixture {};

TEST_F(SkillTipDlgTest, ShowsThePictureOfTheBoostForASecondAndAHalf) {
  SkillTipDlg* notice = Make<SkillTipDlg>("SkillTipDlg");
  // Two null pictures would let the sprite comparisons pass without proving anything.
  ASSERT_TRUE(notice->tips[0] && notice->tips[1]);
  notice->OnShow(std::string(SkillTipDlg::kProfitTip));
  EXPECT_EQ(notice->tip->sprite, notice->tips[1]);
  Frames(89);
  EXPECT_TRUE(notice->gameObject()->activeSelf());
  Frames(2);
  EXPECT_FALSE(notice->gameObject()->activeSelf());

  notice->OnShow(std::string("something else"));
  EXPECT_EQ(notice->tip->sprite, notice->tips[1]) << "keeps the picture";
  notice->OnShow(std::string(SkillTipDlg::kQuickTip));
  EXPECT_EQ(notice->tip->sprite, notice->tips[0]);
}

}  // namespace
