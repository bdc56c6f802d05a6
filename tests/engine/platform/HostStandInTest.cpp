#include "engine/platform/HostStandIn.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Time.h"
#include "engine/core/TimeScale.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// The game's side of the callbacks: keeps every advert result it is sent.
class Receiver : public Component {
 public:
  std::vector<std::string> results;
  // Registering in Awake means the handler is in place as soon as AddComponent returns on an
  // active object.
  void Awake() override {
    RegisterMessage("CallbackAd", [this](const std::string& str) { results.push_back(str); });
  }
};

class HostStandInTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // mkdtemp writes over the X's in place, so it needs a writable string ending in them.
    std::string pattern = (std::filesystem::temp_directory_path() / "kw_host_XXXXXX").string();
    dir = mkdtemp(pattern.data());
    oldDataPath = Application::dataPath();
    Application::SetDataPath(dir.string());
    Application::SetHeadless(true);
    host = std::make_unique<HostStandIn>();
    // The answer is addressed by object name, so the receiver has to sit on an object with exactly
    // this name.
    receiver = GameObject::Create(HostStandIn::kCallbackObject)->AddComponent<Receiver>();
  }
  void TearDown() override {
    host.reset();
    LaunchOptions::Clear();
    Application::SetHeadless(false);
    EngineFixture::TearDown();
    // Put back before the folder goes, so the data path never names a removed directory.
    Application::SetDataPath(oldDataPath);
    std::filesystem::remove_all(dir);
  }
  void ShowAd() { host->CallStatic("showAd", {std::string("Video"), std::string("2")}); }
  // Takes a fraction of the screen, so a press fits any size: {0.5, 0.5} on 540 x 960 is {270,
  // 480}. The event is only queued and takes effect in the next frame.
  void PressAt(glm::vec2 fraction) {
    glm::vec2 size(float(Screen::width()), float(Screen::height()));
    Input::QueuePointer({PointerEvent::Type::Down, fraction * size});
  }

  std::filesystem::path dir;
  std::string oldDataPath;
  std::unique_ptr<HostStandIn> host;
  Receiver* receiver = nullptr;
};

TEST_F(HostStandInTest, HeadlessAnswersTheNextFrameWithTheSetResult) {
  struct Case {
    std::optional<std::string> option;
    std::optional<bool> set;
    const char* answer;
  };
  // With neither given the advert succeeds. The option decides when it stands alone, and
  // SetAdResult beats it: in the last row "fail" and true give "true".
  const Case cases[] = {
      {std::nullopt, std::nullopt, "true"}, {"fail", std::nullopt, "false"}, {"success", std::nullopt, "true"},
      {std::nullopt, false, "false"},       {"fail", true, "true"},
  };
  for (const Case& c : cases) {
    LaunchOptions::Clear();
    if (c.option) LaunchOptions::Set("ads", *c.option);
    // A new host for each case, so a result set on the previous one does not carry over.
    host = std::make_unique<HostStandIn>();
    if (c.set) host->SetAdResult(*c.set);
    receiver->results.clear();
    ShowAd();
    EXPECT_TRUE(receiver->results.empty()) << "never in the frame of the request";
    Frames(1);
    EXPECT_EQ(receiver->results, std::vector<std::string>{c.answer});
  }
}

TEST_F(HostStandInTest, ASecondRequestWhileOneIsPendingIsNotShown) {
  ShowAd();
  ShowAd();
  // Three frames leave time for a delayed second answer, so a count of 1 shows the request was
  // dropped.
  Frames(3);
  EXPECT_EQ(receiver->results.size(), 1u);
  EXPECT_TRUE(LoggedContaining("already playing"));
}

TEST_F(HostStandInTest, InAWindowTheAdvertPlaysItsSecondsAndSkippingFails) {
  Application::SetHeadless(false);
  // Another holder's 0.5 is in force first, so the test can tell a restored request from a plain
  // reset to 1.
  TimeScale::Request("slow motion", 0.5f);
  ShowAd();
  Frames(1);
  EXPECT_TRUE(host->overlay().isShowing());
  EXPECT_EQ(Time::timeScale, 0.0f) << "the game stands still behind the advert";
  // The countdown has to run on unscaled time; with the scale at 0 it would otherwise never end.
  EXPECT_EQ(host->overlay().secondsLeft(), 5);
  Ref<GameObject> view = host->overlay().view();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->FindDeep("CountDown")->GetComponent<Text>()->text, "5");
  PressAt({0.5f, 0.5f});  // not the skip control: the advert goes on, and the game sees nothing of it
  Input::QueueKeyDown(KeyCode::Escape);
  Frames(1);
  EXPECT_TRUE(Input::pointerEvents().empty());
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_EQ(Input::touchCount(), 0);
  // Write N for kSeconds * 60. Two frames have run since ShowAd, so this brings the count to N -
  // 9, just short of the end at sixty frames a second. Less than a second is left and the
  // countdown still shows 1, so it rounds up.
  Frames(int(HostStandInOverlay::kSeconds * 60) - 11);
  EXPECT_TRUE(receiver->results.empty());
  EXPECT_EQ(host->overlay().secondsLeft(), 1);
  EXPECT_EQ(view->FindDeep("CountDown")->GetComponent<Text>()->text, "1");
  // Ten more make N + 1 frames, just past the end.
  Frames(10);
  EXPECT_EQ(receiver->results, std::vector<std::string>{"true"});
  EXPECT_FALSE(view) << "the panel goes with the advert";
  EXPECT_EQ(Time::timeScale, 0.5f) << "what the others ask for comes back";

  ShowAd();
  Frames(30);
  // The area is x, y, width and height as fractions of the screen; adding half of each extent aims
  // at its centre.
  glm::vec4 skip = HostStandInOverlay::SkipArea();
  PressAt({skip.x + skip.z / 2, skip.y + skip.w / 2});
  Frames(1);
  EXPECT_EQ(receiver->results, (std::vector<std::string>{"true", "false"}));
  EXPECT_FALSE(host->overlay().isShowing());
  // A hold left behind would keep the game stopped after the panel is gone.
  EXPECT_FALSE(TimeScale::IsHeld(HostStandIn::kTimeScaleHolder));
  PressAt({0.5f, 0.5f});
  Frames(1);
  EXPECT_EQ(Input::pointerEvents().size(), 1u) << "the game has its input back";
}

TEST_F(HostStandInTest, ThePanelSpeaksTheDevicesLanguage) {
  struct Case {
    SystemLanguage device;
    std::string title, hint, skip;
  };
  const Case cases[] = {{SystemLanguage::ChineseSimplified, "激励视频", "跳过将无法获得奖励", "跳过"},
                        {SystemLanguage::English, "Rewarded video", "Skipping it gives no reward", "Skip"}};
  const SystemLanguage was = Application::systemLanguage();
  Application::SetHeadless(false);
  for (const Case& c : cases) {
    Application::SetSystemLanguage(c.device);
    ShowAd();
    Frames(1);
    Ref<GameObject> view = host->overlay().view();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->FindDeep("Title")->GetComponent<Text>()->text, c.title);
    EXPECT_EQ(view->FindDeep("Hint")->GetComponent<Text>()->text, c.hint);
    EXPECT_EQ(view->FindDeep("Skip")->FindDeep("Label")->GetComponent<Text>()->text, c.skip);
    // Plays the advert to its end with frames to spare. A request while one is still showing is
    // refused, so the next language would never be seen.
    Frames(int(HostStandInOverlay::kSeconds * 60) + 2);
  }
  // The setting is process-wide, so it is put back for the tests that follow.
  Application::SetSystemLanguage(was);
}

TEST_F(HostStandInTest, AnalyticsAndLevelStatisticsAreJsonLinesInTheDataFolder) {
  // Fixes the clock so that the time field can be compared as text.
  DeviceClock::Set(DateTime::FromCivil(2026, 12, 24, 9, 0, 0));
  host->CallStatic("doStatisticsEvent", {std::string("gt_guide"), std::string(R"({"guide_id":2})"), std::string()});
  host->CallStatic("doStatisticsLevel", {std::string("level-3"), std::string("Start")});
  DeviceClock::UseSystem();

  // The host is still alive here, so each line has to reach the file during the call, not when the
  // host closes.
  std::ifstream in(dir / HostStandIn::kAnalyticsFile);
  std::string first, second;
  std::getline(in, first);
  std::getline(in, second);
  // The attribute is JSON text stored as a string, hence the escaped quotes. A level call fills
  // the same four fields: its name as event, its state as attribute and a fixed type.
  EXPECT_EQ(first, R"({"time":"2026-12-24T09:00:00","event":"gt_guide","attribute":"{\"guide_id\":2}","type":""})");
  EXPECT_EQ(second, R"({"time":"2026-12-24T09:00:00","event":"level-3","attribute":"Start","type":"level"})");
  ASSERT_EQ(host->events().size(), 2u);
  EXPECT_EQ(host->events()[1].type, HostStandIn::kLevelType);
}

// A long session's analytics stay bounded, as the log does: the file rotates and the newest line is kept.
TEST_F(HostStandInTest, TheAnalyticsFileRotatesLikeTheLog) {
  const std::string attribute(2000, 'a');
  // Each line takes more than 2000 bytes, so this fills about one file more than is kept. If the
  // limit were 1,000,000 bytes with three files kept, it would be 500 * 4 = 2000 events.
  const int events = int(Log::kMaxFileBytes / attribute.size()) * (Log::kKeptFiles + 1);
  for (int i = 0; i < events; ++i)
    host->CallStatic("doStatisticsEvent", {std::string("gt_level"), attribute, std::string()});
  host->CallStatic("doStatisticsEvent", {std::string("gt_last"), std::string("{}"), std::string()});

  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    // rfind from position 0 can match only at the start, so this is a prefix test that also takes
    // in the rotated files.
    if (entry.path().filename().string().rfind(HostStandIn::kAnalyticsFile, 0) != 0) continue;
    ++files;
    EXPECT_LE(entry.file_size(), Log::kMaxFileBytes) << entry.path();
  }
  EXPECT_EQ(files, size_t(Log::kKeptFiles));
  std::ifstream in(dir / HostStandIn::kAnalyticsFile);
  std::string line, last;
  while (std::getline(in, line)) last = line;
  EXPECT_NE(last.find(R"("event":"gt_last")"), std::string::npos) << last;
}

TEST_F(HostStandInTest, FlagsVersionAndUnknownMethods) {
  EXPECT_TRUE(host->CallStaticBool("isVideo"));
  EXPECT_TRUE(host->CallStaticBool("getIsNetwork"));
  EXPECT_TRUE(host->CallStaticBool("isExit")) << "the desktop asks before the game is left";
  EXPECT_FALSE(host->CallStaticBool("getAppVersion")) << "a text is not a flag";
  EXPECT_EQ(host->CallStaticString("getAppVersion"), Application::version());
  host->CallStatic("noSuchMethod");
  EXPECT_TRUE(LoggedContaining("has no static method noSuchMethod"));
}

TEST_F(HostStandInTest, AnAnswerWithNobodyToTakeItIsLogged) {
  GameObject::Destroy(receiver->gameObject());
  // The object leaves at the end of this frame, so the request must come after it. From here on
  // receiver dangles and must not be read.
  Frames(1);
  ShowAd();
  Frames(1);
  EXPECT_TRUE(LoggedContaining("the advert's result is lost"));
}

TEST(NativeBridgeTest, TheHostClassIsTheStandInUntilUnregistered) {
  auto found = NativeBridge::Find(HostStandIn::kClassName);
  ASSERT_TRUE(std::dynamic_pointer_cast<HostStandIn>(found));
  EXPECT_EQ(NativeBridge::Find("org.other.Missing"), nullptr);
  NativeBridge::Unregister(HostStandIn::kClassName);
  EXPECT_EQ(NativeBridge::Find(HostStandIn::kClassName), nullptr);
  NativeBridge::Register(found);
}

}  // namespace
