#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameSession.h"
#include "TempFolder.h"

// One player's game through the real binary, started again as often as a flow needs on the same data
// folder: each start sets the device clock (the day rules read the date once per start).
class RewardsPlayer {
 public:
  using Json = GameSession::Json;

  explicit RewardsPlayer(std::string language = "en") : language_(std::move(language)) {}
  ~RewardsPlayer() { Stop(); }

  // Starts the game at that clock and waits through the loading screen; seed fixes the random draws.
  void Start(const std::string& clock, int seed = 1) {
    Stop();
    game_ = std::make_unique<GameSession>(
        dir_.path(), std::vector<std::string>{"--lang", language_, "--clock", clock, "--seed", std::to_string(seed)});
    game_->Advance(3.0);
  }
  // Quits as the player does (the record is saved).
  void Stop() {
    if (!game_) return;
    EXPECT_EQ(game_->Quit(), 0);
    game_.reset();
  }

  // Ends the process at once, as the system does: nothing is saved on the way out.
  void Kill() { game_.reset(); }

  // The running game's commands: player->Tap("ShopBtn").
  GameSession* operator->() { return game_.get(); }

 private:
  TempFolder dir_;
  std::string language_;
  std::unique_ptr<GameSession> game_;
};
