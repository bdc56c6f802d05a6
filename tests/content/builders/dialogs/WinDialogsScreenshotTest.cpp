// Offscreen pictures of the win and exit dialogs in both languages (screenshots/ in the build folder).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/builders/ui/LayerKit.h"
#include "engine/ui/Texture.h"
#include "game/bosses/LevelWin.h"
#include "game/core/DynamicData.h"
#include "game/ui/FigerUpDlg.h"
#include "support/OffscreenWindow.h"
#include "tests/game/rewards/DlgFixture.h"

namespace {

// Runs each test once per language, where the parameter true means English. The pictures are
// checked coarsely, by their number of distinct colours and by the colour at a few fixed pixels,
// so moving a panel or button in the layout can require new coordinates here.
class WinDialogsScreenshotTest : public DlgFixture, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    DlgFixture::SetUp();
    engine::Application::SetHeadless(false);
    const char* whyNot = "";
    window = OpenOffscreenWindow(&whyNot);
    // Without a window the test is skipped, but TearDown still runs, so it has to cope with a null
    // window and a half-finished setup.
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
    // The engine is reset while the window still exists, and the base fixture is torn down last.
    engine::Engine::Reset();
    window.reset();
    DlgFixture::TearDown();
  }
  // Draws the frame into path and reads it back (null when it cannot be read).
  std::shared_ptr<engine::Texture> Picture(const std::string& path) {
    EXPECT_TRUE(window->CaptureNow(path));
    return engine::Texture::Load(path);
  }
  static constexpr int kTolerance = 24;
  // The colour is written as 0xRRGGBB: 0x3b9fef is red 59, green 159, blue 239. The text in what
  // names the spot in the failure message.
  static void ExpectAt(const engine::Texture& picture, int x, int y, uint32_t colour, const char* what) {
    EXPECT_TRUE(CloseColour(RgbAt(picture, x, y), colour, kTolerance)) << what;
  }
  std::string Suffix() const { return GetParam() ? "_en" : "_zh"; }
  std::unique_ptr<engine::Window> window;
};

TEST_P(WinDialogsScreenshotTest, WinDialogShownAndItsCoinsFlying) {
  LevelWin::Instance().Begin();
  auto* dlg = Open<FigerUpDlg>("FigerUpDlg");
  Frames(30);
  auto shown = Picture(ScreenshotPath("FigerUpDlg" + Suffix()));
  ASSERT_TRUE(shown);
  EXPECT_GT(DistinctColours(*shown, 2), 250u);
  ExpectAt(*shown, 270, 480, 0xfde3b9, "the dialog's pale panel in the middle");
  Press(dlg, "HideBtn");
  // Half a second after the press the icons must still be under way, so the second picture catches
  // them in flight.
  Frames(30);
  EXPECT_GT(dlg->flyingIcons(), 0);
  auto flight = Picture(ScreenshotPath("FigerUpDlg_flight" + Suffix()));
  ASSERT_TRUE(flight);
  EXPECT_GT(DistinctColours(*flight, 2), 250u);
}

TEST_P(WinDialogsScreenshotTest, ExitDialog) {
  Open<BaseDlg>("ExitDlg");
  Frames(30);
  auto shown = Picture(ScreenshotPath("ExitDlg" + Suffix()));
  ASSERT_TRUE(shown);
  EXPECT_GT(DistinctColours(*shown, 2), 150u);
  ExpectAt(*shown, 220, 565, 0x3b9fef, "the blue keep-playing button on the left");
  ExpectAt(*shown, 420, 560, 0xffb62f, "the yellow quit button on the right");
  ExpectAt(*shown, 150, 440, 0xfffbf3, "the pale panel");
  ExpectAt(*shown, 270, 60, 0x111c36, "the dark backdrop above it");
}

INSTANTIATE_TEST_SUITE_P(Languages, WinDialogsScreenshotTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "English" : "Chinese"; });

}  // namespace
