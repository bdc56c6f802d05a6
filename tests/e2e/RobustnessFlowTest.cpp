// The game under hostile input: stop signals, numbers it cannot honour, huge or deeply nested lines and a
// broken save file. Whatever comes in, the player's record survives and the driver answers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "GameSession.h"
#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Json = GameSession::Json;

// Reads the record back through a second process, so what it returns came from the save and not
// from the memory of the first game. The callers end their own session before calling it, which
// keeps two games off one folder.
Json SavedRecord(const std::string& dir) {
  GameSession game(dir);
  Json record = game.Send({{"cmd", "state"}})["appData"];
  game.Quit();
  return record;
}

struct SignalCase {
  const char* name;
  int signal;
  bool duringALongRun;  // else while the driver waits for its next command
};

// The nickname serves as the marker: a new record starts with an empty one, so "kept" in the
// second start can only have come from the save made on the signal.
TEST(RobustnessFlow, StopSignalsEndTheScriptedGameWithASave) {
  const SignalCase cases[] = {{"SIGTERM while waiting", SIGTERM, false}, {"SIGINT during frames", SIGINT, true}};
  for (const SignalCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::string& dir = folder.path();
    {
      GameSession game(dir);
      ASSERT_EQ(game.Send({{"cmd", "set"}, {"path", "appData.nickName"}, {"value", "kept"}}), Json({{"ok", true}}));
      game.Send({{"cmd", "frames"}, {"n", 1}});
      if (c.duringALongRun) {
        // Posted rather than sent, since waiting for the answer to a billion frames would hold the
        // signal back until the run was over.
        game.Post(R"({"cmd":"frames","n":1000000000})");
        // Without this wait the signal could arrive before the frames begin, and the case would
        // only repeat the first one.
        ASSERT_TRUE(game.WaitUntilBusy()) << "the long run is under way";
      }
      EXPECT_EQ(game.Signal(c.signal), 0) << "ends as quitting does";
    }
    EXPECT_EQ(SavedRecord(dir)["nickName"], "kept");
  }
}

// In a window the advert stand-in plays its overlay and pauses the game; quitting in the middle of it ends
// the advert and the pause in order and exits cleanly, with the record saved (the sanitizer build's run
// of this flow is what sees a freed holder read on the way out).
TEST(RobustnessFlow, QuittingWhileAnAdvertPlaysInAWindowExitsCleanlyAndSaves) {
  TempFolder folder;
  {
    GameSession game(folder.path(), {"--lang", "en"}, GameSession::Tutorial::Played, GameSession::Screen::Offscreen);
    game.Advance(3.0);
    // With no coins left the tap on PlaneBtn brings up the offer whose button starts the advert.
    game.Set("appData.coinCount", 0);
    game.Set("appData.nickName", "kept");
    game.Tap("PlaneBtn");
    game.Advance(0.3);
    ASSERT_EQ(game.Dialogs(), GameSession::Names({"GetCoinDlg"}));
    game.Tap("AdReceiveBtn");
    game.Advance(0.5);
    // Proves that the quit below falls inside the advert's pause; had the advert already ended,
    // the test would pass without trying anything.
    ASSERT_TRUE(game.State()["timeScaleHolders"].contains("HostAdvert")) << "the advert plays";
    EXPECT_EQ(game.Quit(), 0);
  }
  EXPECT_EQ(SavedRecord(folder.path())["nickName"], "kept");
}

TEST(RobustnessFlow, ValuesTheGameCannotHonourAnswerAnErrorAndChangeNothing) {
  TempFolder folder;
  GameSession game(folder.path(), {"--clock", "2026-12-24T09:00:00"});
  // Each line is well-formed JSON, so it is the value that gets refused. Some sit on integer
  // edges: 4294967297 is 2^32 + 1 and would turn into a plausible 1 if cut to 32 bits, and
  // 2147483647 is the largest 32-bit int, where one more overflows.
  const char* bad[] = {
      R"({"cmd":"clock","advance":9223371000000000})",
      R"({"cmd":"clock","advance":1e308})",
      R"({"cmd":"clock","advance":-1e308})",
      R"({"cmd":"clock","set":"0500-01-01T00:00:00"})",
      R"({"cmd":"frames","n":4294967297})",
      R"({"cmd":"frames","n":-1})",
      R"({"cmd":"frames","n":1.5})",
      R"({"cmd":"advance","seconds":1e308})",
      R"({"cmd":"advance","seconds":-1})",
      R"({"cmd":"swipe","dx":1e308})",
      R"({"cmd":"set","path":"appData.coinCount","value":-1e308})",
      R"({"cmd":"set","path":"appData.curLevel","value":-5})",
      R"({"cmd":"set","path":"appData.playerLevel","value":0})",
      R"({"cmd":"set","path":"appData.playerLevel","value":2147483647})",
      R"({"cmd":"set","path":"appData.curMaxKnifeLevel","value":999})",
      R"({"cmd":"set","path":"appData.scabbardIds","value":[]})",
      R"({"cmd":"set","path":"appData.scabbardIds","value":[1,999,-2,-2]})",
      R"({"cmd":"set","path":"maps.CoinRatesData.3","value":-1})",
  };
  const Json before = game.Send({{"cmd", "state"}})["appData"];
  for (const char* line : bad) EXPECT_TRUE(game.SendLine(line).contains("error")) << line;
  // Comparing the whole record also catches a command that answers an error after changing a part
  // of it.
  EXPECT_EQ(game.Send({{"cmd", "state"}})["appData"], before);
  // Advancing by 0 reads the clock without moving it, so this shows that none of the refused clock
  // and advance commands shifted the time.
  EXPECT_EQ(game.Send({{"cmd", "clock"}, {"advance", 0}}), Json({{"now", "2026-12-24T09:00:00"}}));

  // The counterpart to the refused lists: negative entries and a repeated -2 are accepted here, so
  // neither is a reason for refusal in itself.
  EXPECT_EQ(game.SendLine(R"({"cmd":"set","path":"appData.scabbardIds","value":[30,-1,-2,-2,5]})"),
            Json({{"ok", true}}));
  // 600 seconds are ten minutes, which takes the clock from 09:00:00 to 09:10:00.
  EXPECT_EQ(game.SendLine(R"({"cmd":"advance","seconds":600})"), Json({{"ok", true}}));
  EXPECT_EQ(game.Send({{"cmd", "clock"}, {"advance", 0}}), Json({{"now", "2026-12-24T09:10:00"}}))
      << "the device clock moves exactly with the frames";
  EXPECT_EQ(game.Quit(), 0);
}

TEST(RobustnessFlow, HugeAndDeeplyNestedLinesAnswerAShortError) {
  TempFolder folder;
  GameSession game(folder.path());
  const std::string longName(100000, 'x');
  // Sent as raw text because the first and last are not valid JSON and could not be built as a
  // Json value.
  const std::string lines[] = {
      "{" + longName,                                                                               // bad JSON
      R"({"cmd":")" + longName + R"("})",                                                           // unknown command
      R"({"cmd":"set","path":"appData.nickName","value":")" + std::string(3 << 20, 'y') + R"("})",  // too long
      R"({"msgs":)" + std::string(500000, '['),  // nested past any use
  };
  for (const std::string& line : lines) {
    const Json answer = game.SendLine(line);
    ASSERT_TRUE(answer.contains("error")) << line.substr(0, 40);
    // The name alone has 100000 characters, so a limit of 200 means that the error cannot echo its
    // input.
    EXPECT_LT(answer["error"].get<std::string>().size(), 200u) << line.substr(0, 40);
  }
  EXPECT_EQ(game.Send({{"cmd", "state"}})["appData"]["nickName"], "") << "the long value was not taken";
  EXPECT_EQ(game.Send({{"cmd", "frames"}, {"n", 1}}), Json({{"ok", true}}));
  EXPECT_EQ(game.Quit(), 0);
}

TEST(RobustnessFlow, AnUnreadableSaveIsMovedAsideAndThePlayerIsTold) {
  TempFolder folder;
  const std::string& dir = folder.path();
  // Written before the game starts, so that its first opening of the store meets the broken file.
  std::ofstream(dir + "/settings.db") << "not a store at all";
  {
    GameSession game(dir);
    game.Send({{"cmd", "advance"}, {"seconds", 4}});
    EXPECT_THAT(game.Send({{"cmd", "find"}, {"name", "TipDlg/tip"}})["text"].get<std::string>(),
                ::testing::HasSubstr("kept aside"));
    game.Send({{"cmd", "set"}, {"path", "appData.nickName"}, {"value", "kept"}});
    EXPECT_EQ(game.Quit(), 0);
  }
  int aside = 0;
  // The name ends in a varying part, so the folder is searched by prefix. The old bytes must be
  // unchanged, and there must be exactly one such file.
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().starts_with("settings.db.unreadable-")) {
      ++aside;
      std::ifstream in(entry.path());
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not a store at all");
    }
  }
  EXPECT_EQ(aside, 1);
  // The save made after the recovery has to be readable by the next start.
  EXPECT_EQ(SavedRecord(dir)["nickName"], "kept");
}

}  // namespace
