// Replays through the real binary: a new player's tutorial battle played with clicks and Space, a focus loss
// and a watched advert is recorded, replays headless to the same record and analytics, and a replay with one
// press moved reports the frame where the runs part; a recording made in a window (its advert on the
// window's overlay) replays headless to the same end.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "GameRun.h"
#include "GameSession.h"
#include "TempFolder.h"

namespace {

using Json = GameSession::Json;

// Whether the JSON array holds the name as an exact string; an empty array gives false.
bool Has(const Json& list, const std::string& name) {
  for (const Json& item : list)
    if (item == name) return true;
  return false;
}

class ReplayFlow : public testing::Test {
 protected:
  // The session writes its recording into the folder it was started on, so this path is complete
  // only after Quit.
  std::string Replay() const { return folder.path() + "/" + GameSession::kReplayFile; }

  // The tutorial battle to its win, throwing with clicks and Space in turn, away once in the middle, taking the
  // win dialog's advert; back in the workshop, the buy step's button.
  void PlayTheTutorialRecorded(GameSession& game) {
    game.Advance(3.5);
    game.Tap("StartBtn");
    bool space = false;
    bool wentAway = false;
    // Each turn reads the state afresh and makes one move chosen from it. Dialogs are tested
    // first, so they are answered before any throw. The limit turns a stuck battle into a failure
    // instead of an endless loop.
    for (int turn = 0; turn < 6000; ++turn) {
      const Json state = game.State();
      const Json& run = state["dynamic"];
      if (Has(state["dialogs"], "GuideTipDlg")) {
        game.Tap("GuideTipDlg/HideBtn");
      } else if (Has(state["dialogs"], "FigerUpDlg")) {
        game.Ads("success");
        game.Tap("FigerUpDlg/AdBtn");
        // The advert's outcome is set before the tap that asks for it; these seconds let it play
        // and the win dialog go.
        game.Advance(4.0);
      } else if (!run["isBegain"].get<bool>() && run["isAirportManager"].get<bool>() && turn > 10) {
        // Back in the workshop after the battle. The turn > 10 condition keeps the first eleven
        // turns, right after StartBtn, from being taken for the return.
        game.Advance(1.5);
        game.Tap("PlaneBtn");
        return;
      } else if (!state["battle"].is_object() || !run["isBegain"].get<bool>()) {
        // Waiting here while there is no battle object also protects the later branches, which
        // read fields inside it.
        game.Send({{"cmd", "frames"}, {"n", 3}});
      } else if (game.Shown("skillBtn")) {
        game.Tap("skillBtn");
      } else if (game.Shown("ShootArea")) {
        game.Tap("ShootArea");
      } else if (run["isCoinLevel"].get<bool>()) {
        // The absence happens once, on the coin level: the focus goes, the clock moves 30 s, the
        // focus returns. The recording then holds a focus loss to replay.
        if (!wentAway) {
          game.Send({{"cmd", "focus"}, {"value", false}});
          game.Send({{"cmd", "clock"}, {"advance", 30}});
          game.Send({{"cmd", "focus"}, {"value", true}});
          wentAway = true;
        }
        game.Send({{"cmd", "swipe"}, {"dx", space ? 300 : -300}});
        // The same flag drives swipes and throws: false swipes left or presses the pointer, true
        // swipes right or hits Space. Flipping it after each use gets both kinds of input into the
        // recording.
        space = !space;
      } else if (state["battle"]["aim"].is_string() && !state["battle"]["knife"]["flying"].get<bool>()) {
        game.Send(space ? Json{{"cmd", "key"}, {"key", "space"}} : Json{{"cmd", "press"}});
        space = !space;
        game.Send({{"cmd", "frames"}, {"n", 2}});
      } else {
        game.Send({{"cmd", "frames"}, {"n", 1}});
      }
    }
    // FAIL returns from this helper only, so the caller has to check HasFailure before it goes on.
    FAIL() << "the tutorial battle did not end";
  }

  static std::vector<std::string> Lines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  static void Write(const std::string& path, const std::vector<std::string>& lines) {
    // Replaces an existing file, and closes it on return, so a replay started afterwards reads it
    // whole.
    std::ofstream out(path);
    for (const std::string& line : lines) out << line << "\n";
  }

  // The fixture is built anew for each test, so recordings of different tests never meet in one
  // folder.
  TempFolder folder;
};

TEST_F(ReplayFlow, ATutorialBattleReplaysToTheSameEndAndATamperedOnePartsAtItsFrame) {
  {
    GameSession game(folder.path(), {"--lang", "en", "--seed", "5"}, GameSession::Tutorial::NotStarted);
    PlayTheTutorialRecorded(game);
    ASSERT_FALSE(HasFailure());
    const std::vector<Json> steps = game.Events("gt_guide");
    EXPECT_TRUE(std::any_of(steps.begin(), steps.end(), [](const Json& e) { return e["guide_id"] == 7; }))
        << "the battle was won and the buy step reached";
    EXPECT_EQ(game.Quit(), 0);
  }
  std::vector<std::string> lines = Lines(Replay());
  for (const char* input :
       {R"("key":"space","down":true)", R"("pointer":"down")", R"("focus":false)", R"("advert":true)"})
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(input) != l.npos; }))
        << "recorded: " << input;
  ASSERT_NE(lines.back().find("\"end\""), std::string::npos) << "the end's digest closes the file";

  const GameRun same = GameRun::Of({"--replay", Replay()});
  EXPECT_EQ(same.status, 0) << same.output;
  EXPECT_NE(same.output.find("the same end"), std::string::npos) << same.output;

  // The start button's press moved off the button: the battle never starts.
  const std::regex startPress(R"(\{"pointer":"down","x":([0-9.]+),"y":([0-9.]+),"at":([0-9]+)\})");
  // Stays -1 if no line matches, which the assertion after the loop catches. A press with "at":210
  // gives 211, and the parting may then be reported at frames 211 to 213.
  int pressFrame = -1;
  for (std::string& line : lines) {
    std::smatch m;
    if (!std::regex_match(line, m, startPress)) continue;
    pressFrame = std::stoi(m[3]) + 1;
    // The match points into the line's own text, so the new text is built in full before the
    // assignment replaces it, and the loop ends without using the match again. Only the first
    // press changes; later lines stay as recorded.
    line = R"({"pointer":"down","x":5.0,"y":5.0,"at":)" + m[3].str() + "}";
    break;
  }
  ASSERT_GT(pressFrame, 0);
  const std::string tampered = folder.path() + "/tampered.jsonl";
  Write(tampered, lines);
  const GameRun parted = GameRun::Of({"--replay", tampered});
  EXPECT_EQ(parted.status, 1);
  std::smatch where;
  // The match refers to parted.output, which must outlive it. The exit status tells the outcomes
  // apart: 0 for the same end, 1 for a parting, 2 for a refused file.
  ASSERT_TRUE(std::regex_search(parted.output, where, std::regex("parted at frame ([0-9]+)"))) << parted.output;
  EXPECT_GE(std::stoi(where[1]), pressFrame);
  EXPECT_LE(std::stoi(where[1]), pressFrame + 2) << "the press counts at its release, a frame later";
}

TEST_F(ReplayFlow, AWindowedSessionReplaysHeadlessToTheRecordedEnd) {
  {
    GameSession game(folder.path(), {"--lang", "en", "--seed", "9"}, GameSession::Tutorial::Played,
                     GameSession::Screen::Offscreen);
    game.Advance(3.5);
    game.Tap("QuickUpgradeBtn");  // the window's advert holds the game while it plays
    game.Advance(6.0);
    EXPECT_GT(game.Record()["curQuickTime"].get<double>(), 0.0) << "the speed-up advert was watched";
    game.Tap("PlaneBtn");
    game.Tap("StartBtn");
    game.Advance(2.0);
    // A throw after the advert gives the replay battle input to reproduce as well.
    game.Send({{"cmd", "key"}, {"key", "space"}});
    game.Advance(2.0);
    EXPECT_EQ(game.Quit(), 0);
  }
  const std::vector<std::string> lines = Lines(Replay());
  // Fatal, because front() on an empty list is undefined.
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.front().find(R"("window":true)"), std::string::npos);
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.find("advert") != l.npos; }));
  const GameRun replay = GameRun::Of({"--replay", Replay()});
  EXPECT_EQ(replay.status, 0) << replay.output;
}

TEST_F(ReplayFlow, AFileThatIsNoReplayIsRefusedWithItsLine) {
  const std::string path = folder.path() + "/broken.jsonl";
  // The header is well formed, so the refusal must come from the second line, where frame 2
  // follows directly with no frame before it.
  Write(path, {R"({"replay":1,"seed":1,"clockMs":0,"language":"English","screen":[1080,1920],"record":{}})",
               R"({"f":2,"h":"0"})"});
  const GameRun run = GameRun::Of({"--replay", path});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.output.find("line 2: a frame out of order"), std::string::npos) << run.output;
}

}  // namespace
