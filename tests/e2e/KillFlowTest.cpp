// The game killed at random moments of play — in a battle, just after a claim, just after a purchase —
// loses at most the last 30 s of play, and a claim or a purchase a few seconds old is never lost. The suite
// kills once at each moment; scripts/kill-test kills as often as KW_KILL_ROUNDS asks.
#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <iostream>
#include <random>
#include <string>

#include "BattleBot.h"
#include "GameSession.h"
#include "TempFolder.h"

namespace {

using Json = GameSession::Json;

constexpr double kMostLost = 30.0 + 1.0;  // the autosave's bound, and the record's whole seconds
constexpr double kSafeAfter = 5.0;        // a claim or purchase this old is on disk (flights and coalescing)

enum class Moment { Battle, Claim, Purchase };

int Rounds() {
  const char* rounds = std::getenv("KW_KILL_ROUNDS");
  return rounds ? std::max(1, std::atoi(rounds)) : 3;
}

// The device clock of the driven game, in seconds.
long long Clock(GameSession& game) {
  const std::string now = game.Send({{"cmd", "clock"}, {"advance", 0}})["now"];
  std::tm t{};
  strptime(now.c_str(), "%Y-%m-%dT%H:%M:%S", &t);
  return static_cast<long long>(timegm(&t));
}

Json SavedRecord(GameSession& game) {
  const Json store = game.Send({{"cmd", "store"}});
  return store["AppData"].is_string() ? Json::parse(store["AppData"].get<std::string>()) : Json();
}

struct Kill {
  double lost = 0;       // seconds of play between the last save on disk and the kill
  double eventAge = -1;  // seconds since the claim or purchase, when one was made
  Json before;           // the record in memory just before the kill
  Json saved;            // the record on disk after it
};

// Plays up to the moment, waits a random while, kills the game and measures on its save what was lost.
Kill KillAt(Moment moment, std::mt19937& random) {
  TempFolder folder;
  Kill kill;
  long long startClock = 0, startSaved = 0;
  {
    GameSession game(folder.path(), {"--seed", std::to_string(random() % 1000), "--clock", "2026-12-24T09:00:00"});
    game.Set("appData.completeGuids", Json::parse("[0,1,2,3,4,5,6,7]"));
    game.Advance(3.0);
    game.Send({{"cmd", "focus"}, {"value", false}});  // a save whose time is known
    game.Send({{"cmd", "focus"}, {"value", true}});
    startClock = Clock(game);
    startSaved = SavedRecord(game)["outTime"];
    BattleBot bot(game);
    std::uniform_real_distribution<double> wait(0.0, 2.0 * kSafeAfter);
    if (moment == Moment::Battle) {
      bot.PlayLevel(std::uniform_real_distribution<double>(1.0, 90.0)(random));
    } else if (moment == Moment::Claim) {
      if (bot.PlayLevel().endDialog == "FigerUpDlg") {
        game.Tap("HideBtn");
        kill.eventAge = wait(random);
        game.Advance(kill.eventAge);
      }
    } else {
      game.Advance(std::uniform_real_distribution<double>(0.0, 40.0)(random));
      game.Tap("PlaneBtn");
      kill.eventAge = wait(random);
      game.Advance(kill.eventAge);
    }
    kill.before = game.Record();
    const long long killClock = Clock(game);
    game.Signal(SIGKILL);
    GameSession after(folder.path());
    kill.saved = SavedRecord(after);
    kill.lost = double((killClock - startClock) - (kill.saved["outTime"].get<long long>() - startSaved));
  }
  return kill;
}

TEST(KillFlow, AKillAtAnyMomentOfPlayLosesAtMostThirtySeconds) {
  std::mt19937 random(unsigned(std::getenv("KW_KILL_ROUNDS") ? std::time(nullptr) : 5));
  const Moment moments[] = {Moment::Battle, Moment::Claim, Moment::Purchase};
  const char* names[] = {"battle", "claim", "purchase"};
  double most = 0;
  const int rounds = Rounds();
  for (int round = 0; round < rounds; ++round) {
    const int m = round % 3;
    SCOPED_TRACE(std::string(names[m]) + " round " + std::to_string(round));
    const Kill kill = KillAt(moments[m], random);
    most = std::max(most, kill.lost);
    EXPECT_LE(kill.lost, kMostLost);
    if (kill.eventAge < kSafeAfter) continue;
    const Json& saved = kill.saved;
    EXPECT_EQ(saved["curLevel"], kill.before["curLevel"]) << "the claimed level is kept";
    EXPECT_EQ(saved["scabbardIds"], kill.before["scabbardIds"]) << "the grid is kept";
    EXPECT_EQ(saved["diamonds"], kill.before["diamonds"]) << "the diamonds are kept";
  }
  std::cout << rounds << " kills, at most " << most << " s of play lost\n";
}

}  // namespace
