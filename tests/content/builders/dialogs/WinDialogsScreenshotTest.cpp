// Offscreen pictures of the win and exit dialogs in both languages (screenshots/ in the build folder).
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "content/builders/ui/LayerKit.h"
#include "engine/ui/Texture.h"
#include "game/bosses/LevelWin.h"
#include "game/core/DynamicData.h"
#include "game/ui/FigerUpDlg.h"
#include "support/OffscreenWindow.h"
#include "tests/game/rewards/DlgFixture.h"

namespace {

class WinDialogsScreenshotTest : public DlgFixture, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    DlgFixture::SetUp();
    engine::Application::SetHeadless(false);
    const char* whyNot = "";
    window = OpenOffscreenWindow(&whyNot);
    if (!window) GTEST_SKIP() << whyNot;
    if (!GetParam()) {
      language->language = engine::SystemLanguage::ChineseSimplified;
      language->isEnglish = false;
    }
    LayerKit::Background(root);
    data().completeGuids.push_back(GuideId::PlayGame);
    data().curLevel = 4;
    data().diamonds = 37;
    DynamicData::Instance().hitCount = 1260;
  }
  void TearDown() override {
    engine::Engine::Reset();
    window.reset();
    DlgFixture::TearDown();
  }
  size_t Colours(const std::string& path) {
    EXPECT_TRUE(window->CaptureNow(path));
    auto picture = engine::Texture::Load(path);
    if (!picture) return 0;
    std::set<uint32_t> colours;
    for (int y = 0; y < picture->height(); y += 2)
      for (int x = 0; x < picture->width(); x += 2) {
        glm::vec4 c = picture->PixelAt(x, y) * 255.0f;
        colours.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b));
      }
    return colours.size();
  }
  std::string Suffix() const { return GetParam() ? "_en" : "_zh"; }
  std::unique_ptr<engine::Window> window;
};

TEST_P(WinDialogsScreenshotTest, WinDialogShownAndItsCoinsFlying) {
  LevelWin::Instance().Begin();
  auto* dlg = Open<FigerUpDlg>("FigerUpDlg");
  Frames(30);
  EXPECT_GT(Colours(ScreenshotPath("FigerUpDlg" + Suffix())), 250u);
  Press(dlg, "HideBtn");
  Frames(30);
  EXPECT_GT(dlg->flyingIcons(), 0);
  EXPECT_GT(Colours(ScreenshotPath("FigerUpDlg_flight" + Suffix())), 250u);
}

TEST_P(WinDialogsScreenshotTest, ExitDialog) {
  Open<BaseDlg>("ExitDlg");
  Frames(30);
  EXPECT_GT(Colours(ScreenshotPath("ExitDlg" + Suffix())), 150u);
}

INSTANTIATE_TEST_SUITE_P(Languages, WinDialogsScreenshotTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "English" : "Chinese"; });

}  // namespace
