#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameSession.h"

// One player's game through the real binary, started again as often as a flow needs on the same data
// folder: each start sets the device clock (the day rules read the date once per start).
class RewardsPlayer {
 public:
  using Json = GameSession::Json;

  explicit RewardsPlayer(std::string language = "en") : dir_(GameSession::TempDir()), language_(std::move(language)) {}
  ~RewardsPlayer() { Stop(); }

  // Starts the game at that clock and waits through the loading screen; seed fixes the random draws.
  void Start(const std::string& clock, int seed = 1) {
    Stop();
    game_ = std::make_unique<GameSession>(
        dir_, std::vector<std::string>{"--lang", language_, "--clock", clock, "--seed", std::to_string(seed)});
    Advance(3.0);
  }
  // Quits as the player does (the record is saved).
  void Stop() {
    if (!game_) return;
    EXPECT_EQ(game_->Quit(), 0);
    game_.reset();
  }

  // Ends the process at once, as the system does: nothing is saved on the way out.
  void Kill() { game_.reset(); }

  Json Send(const Json& command) { return game_->Send(command); }
  Json Advance(double seconds) { return Send({{"cmd", "advance"}, {"seconds", seconds}}); }
  Json State() { return Send({{"cmd", "state"}}); }
  Json Record() { return State()["appData"]; }
  Json Dialogs() { return State()["dialogs"]; }
  Json Find(const std::string& name) { return Send({{"cmd", "find"}, {"name", name}}); }
  bool Shown(const std::string& name) { return Find(name).value("active", false); }
  std::string Text(const std::string& name) {
    Json found = Find(name);
    return found["text"].is_string() ? found["text"].get<std::string>() : "(no text at " + name + ")";
  }
  // Taps and lets the frame of the press pass; "hit" tells what took the finger.
  std::string Tap(const std::string& name) {
    Json answer = Send({{"cmd", "tap"}, {"name", name}});
    return answer["hit"].is_string() ? answer["hit"].get<std::string>() : answer.dump();
  }
  Json Set(const std::string& path, const Json& value) { return Send({{"cmd", "set"}, {"path", path}, {"value", value}}); }
  void Ads(const std::string& result) { Send({{"cmd", "ads"}, {"result", result}}); }
  void Network(bool connected) { Send({{"cmd", "network"}, {"value", connected}}); }
  std::vector<Json> Events(const std::string& name) { return game_->Events(name); }
  std::vector<std::string> Attributes(const std::string& name) { return game_->Attributes(name); }
  static Json List(std::initializer_list<const char*> names) {
    Json list = Json::array();
    for (const char* name : names) list.push_back(name);
    return list;
  }

 private:
  std::string dir_;
  std::string language_;
  std::unique_ptr<GameSession> game_;
};
