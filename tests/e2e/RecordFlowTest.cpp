// A player's record across focus changes and restarts, driven through the real binary.
#include <gtest/gtest.h>

#include "GameSession.h"
#include "TempFolder.h"

namespace {

using Json = GameSession::Json;

// Both sessions open the same folder, so the second starts from what the first one stored. In the
// first, 100 s away at an averageProfit of 37 add 3700 to the starting 20000 coins.
TEST(RecordFlow, FocusLossSavesAndTimeAwayIsCredited) {
  TempFolder folder;
  const std::string& dir = folder.path();
  {
    GameSession game(dir, {"--clock", "2026-12-24T09:00:00"});
    game.Send({{"cmd", "frames"}, {"n", 2}});
    Json store = game.Send({{"cmd", "store"}});
    EXPECT_TRUE(store["AppData"].is_null()) << "a first start writes nothing before the app is left";

    EXPECT_EQ(game.Send({{"cmd", "set"}, {"path", "appData.averageProfit"}, {"value", 37}}), Json({{"ok", true}}));
    game.Send({{"cmd", "focus"}, {"value", false}});
    store = game.Send({{"cmd", "store"}});
    for (const char* key : {"AppData", "CoinDailyData", "CoinRatesData", "AchieveData", "DiamondsRateData"})
      EXPECT_TRUE(store[key].is_string()) << key;
    // The store keeps each record as JSON text inside a JSON string, so it has to be parsed a
    // second time before its fields can be compared.
    Json saved = Json::parse(store["AppData"].get<std::string>());
    EXPECT_EQ(saved["averageProfit"], 37);
    EXPECT_EQ(Json::parse(store["CoinDailyData"].get<std::string>()),
              Json::parse(R"({"AttributeCoinValues":1,"AttributeDailyIncome":1})"));

    // The jump has to fall between the two focus commands, since the time away is counted from the
    // loss of focus to its return.
    game.Send({{"cmd", "clock"}, {"advance", 100}});
    game.Send({{"cmd", "focus"}, {"value", true}});
    Json state = game.Send({{"cmd", "state"}});
    EXPECT_EQ(state["appData"]["switchTime"], 100);
    EXPECT_DOUBLE_EQ(state["appData"]["coinCount"].get<double>(), 20000.0 + 3700.0);
    EXPECT_EQ(game.Quit(), 0);
  }
  {
    // 100 s after the quit's save.
    GameSession game(dir, {"--clock", "2026-12-24T09:03:20"});
    Json state = game.Send({{"cmd", "state"}});
    EXPECT_EQ(state["appData"]["averageProfit"], 37);
    // The first session ended at 09:01:40 on its own clock, so this start comes 100 s later. That
    // span is reported in outSpanTime, while coinCount still holds the 23700 of the last save.
    EXPECT_EQ(state["appData"]["outSpanTime"], 100);
    EXPECT_DOUBLE_EQ(state["appData"]["coinCount"].get<double>(), 23700.0);
    EXPECT_EQ(game.Quit(), 0);
  }
}

// A window without focus keeps running its frames, and the grid keeps paying in them: the return pays no
// second of that again, so the player ends as rich as one who kept the focus.
TEST(RecordFlow, AnUnfocusedWindowThatRanOnIsNotPaidTwice) {
  // Plays the same 100 seconds with or without the focus and returns the coins earned. Folder,
  // clock and seed are alike in both runs, and a single frame stands in for each focus command, so
  // the focus is what differs.
  auto coinsAfter = [](bool leaveFocus) {
    TempFolder dir;
    GameSession game(dir.path(), {"--clock", "2026-12-24T09:00:00", "--seed", "3"});
    game.Advance(3);
    // Starting from zero after the loading leaves only the grid's payments in the result.
    game.Send({{"cmd", "set"}, {"path", "appData.coinCount"}, {"value", 0}});
    if (leaveFocus)
      game.Send({{"cmd", "focus"}, {"value", false}});
    else
      game.Send({{"cmd", "frames"}, {"n", 1}});
    game.Send({{"cmd", "advance"}, {"seconds", 100}});
    if (leaveFocus)
      game.Send({{"cmd", "focus"}, {"value", true}});
    else
      game.Send({{"cmd", "frames"}, {"n", 1}});
    double coins = game.Send({{"cmd", "state"}})["appData"]["coinCount"].get<double>();
    EXPECT_EQ(game.Quit(), 0);
    return coins;
  };
  const double kept = coinsAfter(false);
  // Without this check two runs that earned nothing would also compare equal.
  EXPECT_GT(kept, 0.0) << "the grid paid while the frames ran";
  EXPECT_DOUBLE_EQ(coinsAfter(true), kept);
}

TEST(RecordFlow, ASetAndAQuitWithNoFrameBetweenSave) {
  TempFolder folder;
  {
    GameSession game(folder.path());
    EXPECT_EQ(game.Set("appData.coinCount", 12345), Json({{"ok", true}}));
    EXPECT_EQ(game.Quit(), 0);
  }
  GameSession game(folder.path());
  // Reads the stored text, not the live state, so the value must have reached the folder in the
  // first session, whose quit followed the set directly.
  EXPECT_EQ(Json::parse(game.Send({{"cmd", "store"}})["AppData"].get<std::string>())["coinCount"], 12345);
  EXPECT_EQ(game.Quit(), 0);
}

TEST(RecordFlow, BadCommandsAnswerAnErrorAndTheGameGoesOn) {
  TempFolder dir;
  GameSession game(dir.path());
  // In turn: an unknown command, no command, an unknown path, a time that cannot be parsed and a
  // missing argument. One session takes them all, so an error that stopped the game would fail the
  // sends after it.
  for (const char* bad : {R"({"cmd":"fly"})", R"({"nocmd":1})", R"({"cmd":"set","path":"appData.nope","value":1})",
                          R"({"cmd":"clock","set":"yesterday"})", R"({"cmd":"advance"})"})
    EXPECT_TRUE(game.Send(Json::parse(bad)).contains("error")) << bad;
  EXPECT_EQ(game.Send({{"cmd", "frames"}, {"n", 1}}), Json({{"ok", true}}));
  EXPECT_EQ(game.Quit(), 0);
}

}  // namespace
