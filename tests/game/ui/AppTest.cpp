/*
 * Runs the App component frame by frame and checks what it does to the shared player record: pay
 * for time away, countdowns, the daily reset, the back key and saving. Time away lies between a
 * focus loss and the focus gain that credits averageProfit for each second, on a device clock the
 * tests move by hand. Frame lengths are passed in too, so the expected sums can be worked out
 * beforehand.
 */
#include "game/ui/App.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/platform/HostStandIn.h"
#include "game/core/Economy.h"
#include "game/sdk/AndroidSDKControll.h"
#include "game/sdk/SDKTool.h"
#include "game/ui/UIMgr.h"
#include "support/RecordFixture.h"
#include "support/ScreenTemplates.h"

namespace {

class AppTest : public RecordFixture {
 protected:
  void SetUp() override {
    RecordFixture::SetUp();
    engine::GameObject::Create("App")->AddComponent<App>();
    // The first frame runs before a test sets its fields, so start-up work cannot overwrite them.
    Frames(1);
  }
  AppData& data() { return AppData::Instance(); }
  void Focus(bool value) {
    engine::Application::SendFocus(value);
    // The frame has zero length, so a focus change itself adds no time.
    Frames(1, 0.0f);
  }
};

TEST_F(AppTest, TimeAwayIsCreditedAtTheShownIncome) {
  data().averageProfit = 37;
  Focus(false);
  EXPECT_TRUE(engine::SettingsStore::ReadCommitted("AppData")) << "leaving the app saves";
  double before = data().coinCount;
  engine::DeviceClock::Advance(100);
  Focus(true);
  EXPECT_EQ(data().switchTime, 100u);
  EXPECT_DOUBLE_EQ(data().coinCount, before + 3700);
}

// A window without focus goes on running frames: only the time away that no frame ran is paid.
TEST_F(AppTest, TimeAwayIsPaidOnlyForWhatNoFrameRan) {
  struct Case {
    int framesAway;    // frames of 0.25 s run while unfocused
    double clockAway;  // seconds the clock moved beyond them
    double paid;
  };
  // The third row runs 160 x 0.25 = 40 s of frames and 60 s without, so 60 x 37 = 2220 is paid.
  const Case cases[] = {{0, 100, 3700}, {400, 0, 0}, {160, 60, 2220}};
  for (const Case& c : cases) {
    data().averageProfit = 37;
    Focus(false);
    double before = data().coinCount;
    Frames(c.framesAway, 0.25f);
    engine::DeviceClock::Advance(c.clockAway);
    Focus(true);
    EXPECT_DOUBLE_EQ(data().coinCount - before, c.paid) << c.framesAway << " frames, " << c.clockAway << " s";
  }
}

// A clock jump of any size pays what the time away earned, held at the largest balance, never less than
// was there: twelve level-30 knives earn about 7e10 coins a second, and five years of that passes int64.
TEST_F(AppTest, AClockJumpOfAnySizeNeverLowersTheBalance) {
  const std::vector<int> grid(12, 30);
  data().averageProfit = *Economy::ShownIncome(grid, 1);
  const double fiveYears = 5 * 365 * 86400.0;
  // 1e11 seconds is also more than a 32-bit count can hold, so it strains the time as well as the
  // coins.
  for (double away : {fiveYears, 1e11}) {
    data().coinCount = 123456789;
    Focus(false);
    engine::DeviceClock::Advance(away);
    Focus(true);
    const double expected =
        std::min(123456789 + std::trunc(away * double(data().averageProfit)), std::numeric_limits<double>::max());
    EXPECT_DOUBLE_EQ(data().coinCount, expected) << away << " s away";
  }
}

TEST_F(AppTest, ClockSetBackWhileAwayCreditsNothing) {
  data().averageProfit = 37;
  Focus(false);
  double before = data().coinCount;
  engine::DeviceClock::Advance(-3600);
  Focus(true);
  // The elapsed time is negative here; it is held at 0 rather than turned into a huge unsigned
  // number.
  EXPECT_EQ(data().switchTime, 0u);
  EXPECT_DOUBLE_EQ(data().coinCount, before);
}

TEST_F(AppTest, SpeedUpCountsDownOnceBelowZeroThenStops) {
  data().curQuickTime = 0.01f;
  Frames(1, 0.02f);
  EXPECT_NEAR(data().curQuickTime, -0.01f, 1e-6f);
  Frames(1, 0.02f);
  // One more step down would give -0.03; the value is put to zero instead, so it does not drift.
  EXPECT_EQ(data().curQuickTime, 0.0f);
}

TEST_F(AppTest, TotalTimeFollowsRealTimeEvenWithTheGameStopped) {
  float before = data().totalTime;
  // With the scale at 0 only unscaled frame time can lower the total.
  engine::Time::timeScale = 0.0f;
  Frames(1, 0.5f);
  EXPECT_NEAR(data().totalTime, before - 0.5f, 1e-3f);
}

TEST_F(AppTest, NewDayResetsOnTheFirstFrameOnly) {
  data().gratisInfo.day = 1;
  data().gratisCount = 0;
  data().videoCount = 3;
  data().isAdGratis = true;
  Frames(1);
  EXPECT_EQ(data().gratisInfo.day, Utils::today().dayOfYear());
  EXPECT_EQ(data().gratisCount, 5);
  EXPECT_EQ(data().videoCount, 10);
  EXPECT_FALSE(data().isAdGratis);
  data().gratisCount = 2;
  Frames(1);
  EXPECT_EQ(data().gratisCount, 2) << "the same day does not reset again";
}

TEST_F(AppTest, BackKeyClosesTheTopDialogElseOpensTheExitDialogWhenAllowed) {
  engine::GameObject* root = engine::GameObject::Create("UIRoot");
  // Kept inactive until _dlgRoot is set, so that UIMgr does not wake without it.
  root->SetActive(false);
  auto* ui = root->AddComponent<UIMgr>();
  ui->_dlgRoot = engine::GameObject::Create("DlgRoot", root);
  root->SetActive(true);
  for (DlgId id : {DlgSign, DlgSet, DlgExit}) ui->_dlgDic[id] = ScreenTemplates::Dlg(id);
  engine::GameObject::Create("SDKTool")->AddComponent<SDKTool>();
  auto host = std::make_shared<engine::HostStandIn>();
  host->SetAsksBeforeExit(false);
  engine::NativeBridge::Register(host);
  // Init makes the singleton take up the host just registered; switching that host's setting
  // further down needs no second Init.
  SDK::AndroidSDKControll::Ins().Init();
  auto shown = [&](DlgId id) { return ui->GetDlg<BaseDlg>(id) && ui->GetDlg<BaseDlg>(id)->gameObject()->activeSelf(); };
  auto back = [&] {
    engine::Input::QueueKeyDown(engine::KeyCode::Escape);
    Frames(1);
  };
  // DlgSet is shown last and so lies on top: the first key press closes it and the second closes
  // DlgSign.
  ui->ShowDlg(DlgSign);
  ui->ShowDlg(DlgSet);

  back();
  EXPECT_TRUE(shown(DlgSign));
  EXPECT_FALSE(shown(DlgSet));
  back();
  EXPECT_FALSE(ui->IsShowDlg());
  back();
  EXPECT_FALSE(ui->IsShowDlg()) << "without the exit switch the key does nothing";

  host->SetAsksBeforeExit(true);
  back();
  EXPECT_TRUE(shown(DlgExit)) << "the host asks before the game is left";
  // This fixture has no TearDown of its own, so the test's host is let go here.
  engine::NativeBridge::Register(std::make_shared<engine::HostStandIn>());
  SDK::AndroidSDKControll::Ins().Init();
}

TEST_F(AppTest, QuitSaves) {
  engine::Engine::Quit();
  EXPECT_TRUE(engine::SettingsStore::ReadCommitted("AppData"));
}

}  // namespace
