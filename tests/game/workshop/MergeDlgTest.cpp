/*
 * Opens the new-knife dialog as a merge would and follows it to its end: the two old knives meet,
 * the panel tells of the new one, a skill preview halts the game time, and closing lets time run
 * again and may lead on to the level dialog. A frame lasts 1/60 second, so 90 frames are 1.5
 * seconds.
 */
#include "game/workshop/MergeDlg.h"

#include "engine/ui/Slider.h"
#include "game/workshop/KnifeSkillShow.h"
#include "support/ProgressionFixture.h"

namespace {

class MergeDlgTest : public ProgressionFixture {
 protected:
  // Two level-3 knives merged into the first level-4 knife, as the drag code leaves the record.
  void MergeToFour() {
    // The record already holds level 4 when the dialog opens, while ShowDlg is given 3, the level
    // of the merged pair.
    AppData& data = AppData::Instance();
    data.knifesIds = {1, 2, 3, 4};
    data.curMaxKnifeLevel = 4;
    ui->ShowDlg(DlgMerge, 3);
  }
  // Looks at the parents too, so an object inside a hidden panel counts as hidden.
  bool Active(const std::string& name) const { return Object(DlgMerge, name)->activeInHierarchy(); }
  float Bar(const std::string& name) const { return Object(DlgMerge, name)->GetComponent<engine::Slider>()->value(); }
};

TEST_F(MergeDlgTest, ShownIncomeIsWhatASlotPays) {
  EXPECT_EQ(MergeDlg::ShownIncome(4), 20.0);
  EXPECT_EQ(MergeDlg::ShownIncome(1), 2.0);
}

TEST_F(MergeDlgTest, ShowBringsTheKnivesTogetherThenTellsOfTheNewKnife) {
  MergeToFour();
  EXPECT_EQ(Object(DlgMerge, "plane1")->GetComponent<engine::Image>()->sprite->name, "KnifeUI/Knife03");
  EXPECT_TRUE(Active("plane1"));
  EXPECT_FALSE(Active("planeMsg"));
  EXPECT_FALSE(Active("HideBtn")) << "the claim button waits for the end of the show";

  Frames(90);
  EXPECT_FALSE(Active("plane1"));
  EXPECT_FALSE(Active("plane2"));
  EXPECT_TRUE(Active("planeMsg"));
  EXPECT_TRUE(Active("HideBtn"));
  EXPECT_EQ(TextOf(DlgMerge, "namePlane"), "Scout Dagger");
  EXPECT_EQ(Object(DlgMerge, "newPlane")->GetComponent<engine::Image>()->sprite->name, "KnifeUI/Knife04");
  EXPECT_EQ(TextOf(DlgMerge, "pro"), "20/second");  // what its slot pays, as the shop says
  EXPECT_EQ(TextOf(DlgMerge, "skillTip"), "Add one more Magic Arrow for each Level Up");
  EXPECT_FLOAT_EQ(Bar("speed"), 4.0f / 50.0f);
  EXPECT_FLOAT_EQ(Bar("profit"), 4.0f / 30.0f);
  EXPECT_EQ(AppData::Instance().curKnife, 4) << "the new knife becomes the battle knife";
  EXPECT_FLOAT_EQ(KnifeSkillShow::Instance()->skillPoint->localEulerAngles().z, 6.0f) << "even levels lean";
}

TEST_F(MergeDlgTest, SkillPreviewStopsTheGameTimeWhileItOpens) {
  MergeToFour();
  bool frozen = false;
  // Bounded at two seconds, so a preview that never stops the time fails the test instead of
  // hanging it.
  for (int i = 0; i < 120 && !frozen; ++i) {
    Frames(1);
    frozen = engine::Time::timeScale == 0.0f;
  }
  EXPECT_TRUE(frozen);
  // Frames still run at time scale 0, so the fan must open without relying on scaled time.
  Frames(40);
  EXPECT_EQ(engine::Time::timeScale, 1.0f) << "the fan has opened";
}

TEST_F(MergeDlgTest, ClosingLetsTimeRunAndWithEnoughExperienceOpensTheLevelDialogOnce) {
  AppData& data = AppData::Instance();
  data.curLevelExp = 7;  // the first player level ends at 6
  MergeToFour();
  Frames(90);
  while (engine::Time::timeScale != 0.0f) Frames(1);

  ASSERT_TRUE(Press(DlgMerge, "HideBtn"));
  // No frame has run since the press, so the closing itself must restore the time scale, not the
  // end of the preview.
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
  EXPECT_FALSE(Shown(DlgMerge));
  EXPECT_TRUE(Shown(DlgUpgrade));
  EXPECT_EQ(data.playerLevel, 2);
  // 7 - 6 = 1 is carried into level 2.
  EXPECT_FLOAT_EQ(float(data.curLevelExp), 1.0f);
  EXPECT_EQ(Events("gt_levelup").size(), 1u);
}

}  // namespace
