/*
 * Checks that the menu's red dots follow the record on opening and on refresh, and that closing
 * takes time.
 */
#include "game/ui/ListingDlg.h"

#include <gtest/gtest.h>

#include "tests/game/rewards/DlgFixture.h"

namespace {

class ListingDlgTest : public DlgFixture {};

TEST_F(ListingDlgTest, RedDotsFollowTheRecordAndTheMenuSlidesOutBeforeItCloses) {
  data().isSignDot = true;
  ListingDlg* dlg = Open<ListingDlg>("ListingDlg");
  EXPECT_TRUE(dlg->dot->activeSelf());
  EXPECT_TRUE(dlg->signDot->activeSelf());
  EXPECT_FALSE(dlg->taskDot) << "no task entry: the game has no tasks";
  data().isSignDot = false;
  dlg->OnRefresh();
  EXPECT_FALSE(dlg->dot->activeSelf());

  for (const char* entry : {"TaskBtn", "DiamondsBtn"})
    EXPECT_EQ(dlg->gameObject()->FindDeep(entry, true), nullptr) << entry << ": the menu shows only entries that work";
  Frames(20);
  Press(dlg, "HideBtn");
  // The press only starts the slide, so the object is still active here and goes inactive within
  // the next 15 frames.
  EXPECT_TRUE(dlg->gameObject()->activeSelf());
  Frames(15);
  EXPECT_FALSE(dlg->gameObject()->activeSelf());
}

}  // namespace
