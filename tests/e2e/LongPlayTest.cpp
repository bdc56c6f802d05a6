// Level after level through the real binary, as the aiming bot plays them: every knife it throws lands,
// sticks or is lost within the flight bound, whatever it smashed on its way. The suite plays a few levels;
// scripts/bot-run plays as many as KW_BOT_LEVELS asks (2,000 for a release).
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "BattleBot.h"
#include "GameSession.h"
#include "TempFolder.h"

namespace {

using Json = GameSession::Json;

constexpr int kSuiteLevels = 3;
constexpr double kLevelSeconds = 240.0;
// The game ends a flight after 3 s of battle, or once a camera turn (1.5 s and a second's flight to the next
// stage, when no flight ends) is over; what the bot sees of it adds a few frames.
constexpr double kLongestFlight = 6.0;

int LevelsToPlay() {
  const char* levels = std::getenv("KW_BOT_LEVELS");
  return levels ? std::max(1, std::atoi(levels)) : kSuiteLevels;
}

// Closes the top dialog as a player in a hurry does: its close or claim button, else the back key.
void CloseDialog(GameSession& game) {
  if (game.Shown("HideBtn"))
    game.Tap("HideBtn");
  else
    game.Back();
  game.Advance(2.0);
}

TEST(LongPlayTest, EveryKnifeFlightEndsWithinTheBoundLevelAfterLevel) {
  const int levels = LevelsToPlay();
  const char* first = std::getenv("KW_BOT_FIRST_LEVEL");
  TempFolder folder;
  GameSession game(folder.path(), {"--seed", std::getenv("KW_BOT_SEED") ? std::getenv("KW_BOT_SEED") : "11"});
  game.Set("appData.completeGuids", Json::parse("[0,1,2,3,4,5,6,7]"));
  game.Set("appData.curLevel", first ? std::atoi(first) : 1);
  game.Advance(3.0);
  BattleBot bot(game);
  int played = 0, stalled = 0, stuck = 0;
  double longest = 0.0;
  while (played < levels) {
    const Json dialogs = game.Dialogs();
    if (!dialogs.empty()) {
      const std::string top = dialogs.back();
      if (top == "FigerUpDlg" || top == "FailDlg") ++played;
      CloseDialog(game);
      continue;
    }
    if (game.Shown("StartBtn")) game.Tap("StartBtn");
    const BattleBot::Seen seen = bot.Play(kLevelSeconds);
    longest = std::max(longest, seen.longestFlight);
    if (seen.longestFlight > kLongestFlight) {
      ++stalled;
      ADD_FAILURE() << "a flight of " << seen.longestFlight << " s at level " << game.Record()["curLevel"];
    }
    if (seen.endDialog.empty()) {
      // Nothing ended the battle: count it and go on the way a player would, through pause and resume.
      ++stuck;
      const Json state = game.State();
      ADD_FAILURE() << "the battle at level " << state["appData"]["curLevel"]
                    << " stood still: " << state["battle"].dump().substr(0, 600) << " " << state["dynamic"].dump();
      game.Tap("PauseBtn");
      game.Advance(1.0);
      ++played;
    }
  }
  std::cout << "levels " << played << ", stalled flights " << stalled << ", battles standing still " << stuck
            << ", longest flight " << longest << " s, reached level " << game.Record()["curLevel"] << "\n";
  EXPECT_EQ(game.Quit(), 0);
}

}  // namespace
