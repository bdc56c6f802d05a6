#include "game/ui/ReliveDlg.h"

#include <gtest/gtest.h>

#include "engine/ui/Sprite.h"
#include "game/config/ConfigManager.h"
#include "game/config/LocalizationManager.h"
#include "game/core/Utils.h"
#include "tests/game/rewards/DlgFixture.h"

namespace {

class ReliveDlgTest : public DlgFixture {};

// The revive knives are knife 30, whatever knife the player throws: the picture and the name are both its.
TEST_F(ReliveDlgTest, ShowsTheReviveKnifesPictureAndName) {
  data().curKnife = 3;
  ReliveDlg* dlg = Open<ReliveDlg>("ReliveDlg");
  const KnifeInfo* revive = ConfigManager::Instance()->knifeConfig.GetTankInfo(ReliveDlg::kReviveKnife);
  ASSERT_TRUE(revive);
  EXPECT_EQ(dlg->knifeName->text, LocalizationManager::KnifeName(*revive));
  EXPECT_EQ(dlg->knifeImg->sprite->name, Utils::KnifeSpriteName(ReliveDlg::kReviveKnife));
}

// The offer counts down 9 seconds: still open with "1" at 8.5 s, given up by 9.5 s.
TEST_F(ReliveDlgTest, TheCountDownLastsNineSeconds) {
  ReliveDlg* dlg = Open<ReliveDlg>("ReliveDlg");
  Frames(510);
  EXPECT_TRUE(dlg->gameObject()->activeSelf()) << "8.5 s";
  EXPECT_EQ(dlg->timeBack->text, "1");
  Frames(60);
  EXPECT_FALSE(dlg->gameObject()->activeSelf()) << "9.5 s";
}

}  // namespace
