// Offscreen pictures of every reward and menu dialog in both languages, written to screenshots/ in the build
// folder for looking them over; each must draw its panel and texts, not an empty frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/builders/ui/LayerKit.h"
#include "engine/ui/Texture.h"
#include "game/rewards/GetCoinDlg.h"
#include "game/rewards/OfflineDlg.h"
#include "game/rewards/SignDlg.h"
#include "game/rewards/SkillTipDlg.h"
#include "game/rewards/TipDlg.h"
#include "support/OffscreenWindow.h"
#include "tests/game/rewards/DlgFixture.h"

namespace {

struct Shot {
  const char* dialog;
  const char* argument;  // the text the tips take; empty for the others
};

const Shot kShots[] = {{"OfflineDlg", ""}, {"SignDlg", ""},        {"AirdropDlg", ""},
                       {"GetCoinDlg", ""}, {"TipDlg", "钻石不足"}, {"SkillTipDlg", "5倍收益60s"},
                       {"ListingDlg", ""}, {"SetDlg", ""},         {"RankDlg", ""},
                       {"NoticeDlg", ""}};

class RewardDialogsScreenshotTest : public DlgFixture, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    DlgFixture::SetUp();
    engine::Application::SetHeadless(false);
    const char* whyNot = "";
    window = OpenOffscreenWindow(&whyNot);
    if (!window) GTEST_SKIP() << whyNot;
    if (!GetParam()) {
      language->ChangeLanguage(engine::SystemLanguage::ChineseSimplified);  // the run language too
      language->isEnglish = false;
    }
    LayerKit::Background(root);
    data().outSpanTime = 3600;
  }
  void TearDown() override {
    engine::Engine::Reset();
    window.reset();
    DlgFixture::TearDown();
  }
  // Shows the dialog for half a second (its pop-in or slide), then pictures it; the number of colours drawn.
  size_t Picture(const Shot& shot, const std::string& path) {
    BaseDlg* dlg = Make<BaseDlg>(shot.dialog);
    if (*shot.argument)
      dlg->OnShow(std::string(shot.argument));
    else
      dlg->OnShow();
    Frames(30);
    EXPECT_TRUE(window->CaptureNow(path));
    auto picture = engine::Texture::Load(path);
    if (!picture) return 0;
    dlg->gameObject()->SetActive(false);
    return DistinctColours(*picture, 2);
  }
  std::unique_ptr<engine::Window> window;
};

TEST_P(RewardDialogsScreenshotTest, EveryDialogDrawsItsLook) {
  for (const Shot& shot : kShots) {
    std::string path = ScreenshotPath(std::string(shot.dialog) + (GetParam() ? "_en" : "_zh"));
    EXPECT_GT(Picture(shot, path), 250u) << shot.dialog << " drew next to nothing: " << path;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, RewardDialogsScreenshotTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "English" : "Chinese"; });

}  // namespace
