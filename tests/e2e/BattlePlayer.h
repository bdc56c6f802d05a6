#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameSession.h"
#include "TempFolder.h"

// A player of the battle through the real binary with a fixed seed: the aiming bot presses when the knife's
// aiming ray names a standing target (or the boss), and a careless one presses when it names nothing.
class BattlePlayer {
 public:
  using Json = GameSession::Json;
  using Display = GameSession::Screen;

  // A player past the tutorial at that level, on the workshop after loading.
  explicit BattlePlayer(int level = 1, const std::string& language = "en", Display display = Display::Headless,
                        int seed = 7)
      : dir_(folder_.path()) {
    game_ = std::make_unique<GameSession>(
        dir_,
        std::vector<std::string>{"--lang", language, "--seed", std::to_string(seed), "--clock", "2026-12-24T09:00:00"},
        GameSession::Tutorial::Played, display);
    // Past the tutorial's battle, before the first frame.
    Set("appData.completeGuids", Json::parse("[0,1,2,3,4,5,7]"));
    Set("appData.curLevel", level);
    Send({{"cmd", "advance"}, {"seconds", 3.0}});
  }
  ~BattlePlayer() {
    if (game_) {
      EXPECT_EQ(game_->Quit(), 0);
    }
  }

  Json Send(const Json& command) { return game_->Send(command); }
  Json Set(const std::string& path, const Json& value) {
    return Send({{"cmd", "set"}, {"path", path}, {"value", value}});
  }
  Json State() { return Send({{"cmd", "state"}}); }
  Json Battle() { return State()["battle"]; }
  Json Dynamic() { return State()["dynamic"]; }
  void Frames(int n) { Send({{"cmd", "frames"}, {"n", n}}); }
  void Advance(double seconds) { Send({{"cmd", "advance"}, {"seconds", seconds}}); }
  std::string Tap(const std::string& name) {
    Json answer = Send({{"cmd", "tap"}, {"name", name}});
    return answer["hit"].is_string() ? answer["hit"].get<std::string>() : answer.dump();
  }
  bool Shown(const std::string& name) { return Send({{"cmd", "find"}, {"name", name}}).value("active", false); }
  void Ads(const std::string& result) { Send({{"cmd", "ads"}, {"result", result}}); }
  Json Dialogs() { return State()["dialogs"]; }
  // Every "event" the game sent, as the three texts it passed on.
  std::vector<std::string> Attributes(const std::string& event) {
    std::vector<std::string> found;
    const Json sent = Send({{"cmd", "events"}});
    for (const Json& e : sent["events"])
      if (e["event"] == event) found.push_back(e["attribute"].get<std::string>());
    return found;
  }
  void Screenshot(const std::string& name) {
    std::filesystem::create_directories(KW_SCREENSHOT_DIR);
    Json answer = Send({{"cmd", "screenshot"}, {"path", std::string(KW_SCREENSHOT_DIR) + "/" + name + ".png"}});
    EXPECT_TRUE(answer.value("ok", false)) << answer.dump();
  }

  static bool Aimed(const Json& battle) {
    if (!battle["aim"].is_string() || !battle["knife"].is_object() || battle["knife"]["flying"].get<bool>())
      return false;
    std::string aim = battle["aim"];
    return aim == "Target" || aim == "Boss";
  }
  static bool AimingAtNothing(const Json& battle) {
    return battle["aim"].is_null() && battle["knife"].is_object() && !battle["knife"]["flying"].get<bool>();
  }

  // Frame by frame until done(state) holds (or maxFrames pass), pressing whenever press(battle) says so;
  // watch(state) sees every frame. True when done held.
  bool PlayUntil(const std::function<bool(const Json&)>& done, const std::function<bool(const Json&)>& press,
                 int maxFrames = 3600, const std::function<void(const Json&)>& watch = nullptr) {
    for (int frame = 0; frame < maxFrames; ++frame) {
      Json state = State();
      if (watch) watch(state);
      if (done(state)) return true;
      if (!state["battle"].is_null() && press(state["battle"]))
        Send({{"cmd", "press"}});
      else
        Frames(1);
    }
    return false;
  }

 private:
  TempFolder folder_;  // first: the game runs in it and goes before it
  std::string dir_;
  std::unique_ptr<GameSession> game_;
};
