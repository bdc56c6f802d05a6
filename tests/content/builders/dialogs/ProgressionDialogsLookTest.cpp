// Pictures of the knife progression and shop dialogs as drawn offscreen, kept in the build folder
// (screenshots/) for looking them over; each must show its panel, its texts and its knife pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <numeric>

#include "engine/platform/Window.h"
#include "engine/ui/Texture.h"
#include "game/workshop/AdvancedDlg.h"
#include "support/OffscreenWindow.h"
#include "support/ProgressionFixture.h"

namespace {

// Each test sets the player's data, opens a dialog and steps frames so its opening can play before
// the picture is taken.
class ProgressionDialogsLookTest : public ProgressionFixture {
 protected:
  void SetUp() override {
    const char* whyNot = "";
    window = OpenOffscreenWindow(&whyNot);
    // The skip returns before the base SetUp has run. TearDown is called even then, so it checks
    // window first and leaves the base alone.
    if (!window) GTEST_SKIP() << whyNot;
    ProgressionFixture::SetUp();
    AppData& data = AppData::Instance();
    // The player owns knives 1 to 9, in step with the highest level set below.
    data.knifesIds.resize(9);
    std::iota(data.knifesIds.begin(), data.knifesIds.end(), 1);
    data.curMaxKnifeLevel = 9;
    data.diamonds = 36;
    data.coinCount = 1234567;
  }
  void TearDown() override {
    if (!window) return;
    ProgressionFixture::TearDown();
    // The window goes last, after the base fixture has taken down what was drawn in it.
    window.reset();
  }
  // The leading :: is needed because this member hides the free function of the same name.
  std::shared_ptr<engine::Texture> Shoot(const std::string& name) { return ::Shoot(*window, name); }
  // Share of the picture's pixels that pass test.
  static float Share(const engine::Texture& picture, const std::function<bool(glm::vec4)>& test) {
    int hits = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) hits += test(picture.PixelAt(x, y)) ? 1 : 0;
    return float(hits) / float(picture.width() * picture.height());
  }
  // A cream tone: the upper bound on blue keeps pure white out, since white has blue at 1.
  static bool PanelBody(glm::vec4 c) { return c.r > 0.95f && c.g > 0.9f && c.b > 0.8f && c.b < 0.93f; }
  static bool DarkText(glm::vec4 c) { return c.r < 0.25f && c.g < 0.18f && c.b < 0.12f; }
  void ExpectFinishedLook(const std::string& name) {
    auto picture = Shoot(name);
    // ASSERT leaves only this helper, so the calling test carries on.
    ASSERT_TRUE(picture);
    // The limits are shares of the whole picture: 0.04 of a 1000 by 1000 picture is 40,000 pixels.
    EXPECT_GT(Share(*picture, PanelBody), 0.04f) << name << ": the panel";
    EXPECT_GT(Share(*picture, DarkText), 0.005f) << name << ": outlined texts";
  }

  std::unique_ptr<engine::Window> window;
};

TEST_F(ProgressionDialogsLookTest, NewKnife) {
  ui->ShowDlg(DlgMerge, 8);
  // This picture is taken in mid-animation, so only its existence is checked. The finished look is
  // judged 102 frames later, at frame 150.
  Frames(48);
  ASSERT_TRUE(Shoot("MergeDlgSparkles")) << "the bursts of sparkles as the two knives meet";
  Frames(102);
  ExpectFinishedLook("MergeDlg");
}

TEST_F(ProgressionDialogsLookTest, PlayerLevel) {
  AppData::Instance().playerLevel = 4;
  ui->ShowDlg(DlgUpgrade);
  Frames(30);
  ExpectFinishedLook("UpgradeDlg");
  AppData::Instance().playerLevel = 12;
  ui->ShowDlg(DlgUpgrade);
  Frames(30);
  ExpectFinishedLook("UpgradeDlgCoins");
}

TEST_F(ProgressionDialogsLookTest, AdvancedOffer) {
  // The offer needs a callback, but no button is pressed here, so it does nothing.
  AdvancedDlg::Callback told = [](bool) {};
  ui->ShowDlg(DlgAdvanced, AdvancedOffer{3, 6, told});
  Frames(80);
  ExpectFinishedLook("AdvancedDlg");
}

TEST_F(ProgressionDialogsLookTest, KnifeShop) {
  ui->ShowDlg(DlgKnifeShop);
  Frames(60);
  ExpectFinishedLook("KnifeShopDlg");
}

}  // namespace
