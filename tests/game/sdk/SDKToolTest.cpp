#include "game/sdk/SDKTool.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TimeScale.h"
#include "engine/platform/HostStandIn.h"
#include "game/assets/SoundManager.h"
#include "game/sdk/AdType.h"
#include "game/sdk/Analytics.h"
#include "game/sdk/AndroidSDKControll.h"
#include "support/RecordFixture.h"

namespace {

using engine::HostStandIn;
using engine::NativeBridge;

// The facade on its scene object, talking to a fresh headless host stand-in.
class SDKToolTest : public RecordFixture {
 protected:
  void SetUp() override {
    RecordFixture::SetUp();
    oldDataPath = engine::Application::dataPath();
    engine::Application::SetDataPath(dir.string());
    engine::Application::SetHeadless(true);
    host = std::make_shared<HostStandIn>();
    NativeBridge::Register(host);
  }
  void TearDown() override {
    NativeBridge::Register(std::make_shared<HostStandIn>());
    SDK::AndroidSDKControll::Ins().Init();  // let go of this test's host
    engine::Application::SetHeadless(false);
    engine::Application::SetDataPath(oldDataPath);
    RecordFixture::TearDown();
  }
  SDKTool* MakeTool() {
    SDKTool* made = engine::GameObject::Create(SDKTool::kObjectName)->AddComponent<SDKTool>();
    // Start-up lines are dropped so that tests can compare the whole log.
    logged.clear();
    return made;
  }
  SDKTool::Action Runs(const std::string& name) {
    return [this, name] { ran.push_back(name); };
  }
  // Sends an answer by method name without any advert, so a test can repeat one or vary its
  // spelling.
  void Callback(const std::string& str) { tool->gameObject()->SendMessage("CallbackAd", str); }

  std::string oldDataPath;
  std::shared_ptr<HostStandIn> host;
  SDKTool* tool = nullptr;
  std::vector<std::string> ran;
};

const std::string kVideo = AdTypeName(AdType::Video);

TEST_F(SDKToolTest, OfTwoRequestsOnlyTheSecondSuccessRuns) {
  tool = MakeTool();
  tool->ShowAd(kVideo, "2", Runs("first"));
  tool->ShowAd(kVideo, "3", Runs("second"));
  EXPECT_TRUE(ran.empty()) << "the result comes a frame later";
  // Two frames leave room for an answer to either request; the first to arrive uses up the stored
  // action, so another finds nothing to run.
  Frames(2);
  EXPECT_EQ(ran, std::vector<std::string>{"second"});
  EXPECT_FALSE(tool->adCallback) << "dropped once run";
  EXPECT_TRUE(LoggedContaining("ShowAd----> type :Video  adid :3"));
  EXPECT_TRUE(LoggedContaining("添加回调...."));
  EXPECT_TRUE(LoggedContaining("广告播放成功---->"));
}

TEST_F(SDKToolTest, OnlyTheExactTextsCount) {
  tool = MakeTool();
  tool->adCallback = Runs("success");
  tool->tmpCallback = Runs("failure");
  // Zero here shows up any text that wrongly puts the time scale back.
  engine::Time::timeScale = 0.0f;
  for (const char* text : {"True", "FALSE", "", " true", "1"}) Callback(text);
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(engine::Time::timeScale, 0.0f);
  EXPECT_TRUE(logged.empty());
}

// A failed advert leaves the time scale to those who asked for it: a frozen preview stays frozen until it
// lets go itself.
TEST_F(SDKToolTest, AFailureRunsTheTempActionOnceKeepsTheSuccessAndTheTimeScale) {
  tool = MakeTool();
  host->SetAdResult(false);
  engine::TimeScale::Request("preview", 0.0f);
  tool->Temp(Runs("failure"));
  tool->ShowAd(kVideo, "6", Runs("success"));
  Frames(1);
  EXPECT_EQ(ran, std::vector<std::string>{"failure"});
  EXPECT_EQ(engine::Time::timeScale, 0.0f);
  EXPECT_TRUE(LoggedContaining("广告播放失败---->"));

  Callback("false");  // the failure action has gone with its run
  EXPECT_EQ(ran, std::vector<std::string>{"failure"});
  Callback("true");  // the success action stayed for a later success
  EXPECT_EQ(ran, (std::vector<std::string>{"failure", "success"}));
}

// A video's two actions go together when it ends, whichever way: neither is left for a later advert.
TEST_F(SDKToolTest, AVideoRunsOneOfItsActionsAndLetsGoOfBoth) {
  tool = MakeTool();
  // Both rounds use one tool, so an action left over from the first could run in the second.
  for (bool watched : {true, false}) {
    ran.clear();
    host->SetAdResult(watched);
    SDKTool::ShowVideo("6", Runs("success"), Runs("failure"));
    Frames(1);
    EXPECT_EQ(ran, std::vector<std::string>{watched ? "success" : "failure"});
    Callback("true");
    Callback("false");
    EXPECT_EQ(ran.size(), 1u) << "a later answer finds neither action";
  }
}

TEST_F(SDKToolTest, AFailureWithoutTempTellsNobody) {
  tool = MakeTool();
  host->SetAdResult(false);
  tool->ShowAd(kVideo, "1", Runs("success"));
  Frames(1);
  EXPECT_TRUE(ran.empty());
  EXPECT_TRUE(LoggedContaining("广告播放失败---->"));
}

TEST_F(SDKToolTest, TheHostSwitchesTheMusicAsThePlayersSetting) {
  tool = MakeTool();
  engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
  AppData::Instance().isMusicOn = true;
  tool->gameObject()->SendMessage("CallbackBGM", "false");
  EXPECT_FALSE(AppData::Instance().isMusicOn);
  // The music is already off, so this text would turn it on if case were ignored.
  tool->gameObject()->SendMessage("CallbackBGM", "TRUE");
  EXPECT_FALSE(AppData::Instance().isMusicOn);
  tool->gameObject()->SendMessage("CallbackBGM", "true");
  EXPECT_TRUE(AppData::Instance().isMusicOn);
}

TEST_F(SDKToolTest, WithoutTheNativeClassNothingIsShownStoredOrSent) {
  // Has to come before MakeTool, so that the tool finds no native class when it starts.
  NativeBridge::Unregister(HostStandIn::kClassName);
  tool = MakeTool();
  tool->ShowAd(kVideo, "7", Runs("success"));
  // The whole log is compared: after the second line nothing more may be logged, and the success
  // action is not kept for a later advert.
  EXPECT_EQ(logged, (std::vector<std::string>{"ShowAd----> type :Video  adid :7", "控制器为空...."}));
  EXPECT_FALSE(tool->adCallback);
  Frames(3);
  EXPECT_TRUE(ran.empty());

  logged.clear();
  Analytics::Guide(1, "开始游戏").Send();
  EXPECT_EQ(logged, std::vector<std::string>{"jc   "});
  EXPECT_TRUE(host->events().empty());
}

TEST_F(SDKToolTest, EventsAndLevelStatisticsReachTheHostInOrder) {
  tool = MakeTool();
  Analytics::Guide(2, "点击射击").Send();
  tool->UMStartLevel("12");
  tool->UMFailLevel("7");
  // The prefix is added to the bare number, and the prefixed text serves as the event's name too.
  EXPECT_EQ(tool->mLevel, "level-7");
  EXPECT_TRUE(LoggedContaining("发送自定义事件"));
  EXPECT_TRUE(LoggedContaining("UMFailLevel----> level :level-7"));
  const auto& events = host->events();
  // Stops the test here if an event is missing, since the lines below index the list.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].event, "gt_guide");
  EXPECT_EQ(events[0].attribute, Analytics::Guide(2, "点击射击").attribute);
  EXPECT_EQ(events[0].type, "");
  EXPECT_EQ(events[1].event, "level-12");
  EXPECT_EQ(events[1].attribute, "Start");
  EXPECT_EQ(events[2].event, "level-7");
  EXPECT_EQ(events[2].attribute, "Fail");
}

}  // namespace
