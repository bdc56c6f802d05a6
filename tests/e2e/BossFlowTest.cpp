// A level to its end through the real binary: the boss revealed and killed, the coin bonus level, the treasure
// box, the win dialog and what follows it (home after level 1, straight on after level 2); a boss of each kind.
#include <gtest/gtest.h>

#include "BattleBot.h"
#include "GameSession.h"
#include "TempFolder.h"

namespace {

using Json = GameSession::Json;

// Drives the real game by JSON commands and compares its state, saved record and event reports
// before and after a level. Start comes first in each test, as it makes the folder, the game and
// the bot that the other helpers use. The bot plays up to the win dialog, then the test claims the
// reward itself and looks at what changed. The tests finish by checking the game's exit code.
class BossFlow : public ::testing::Test {
 protected:
  // May be called again within a test, once the earlier game has quit: each call gives a fresh
  // folder, game and bot. The fixed seed and clock keep runs repeatable.
  void Start(int level, const std::vector<std::string>& extra = {}) {
    std::vector<std::string> args = {"--lang", "en", "--seed", "5", "--clock", "2026-12-24T09:00:00"};
    args.insert(args.end(), extra.begin(), extra.end());
    // Earlier folders stay in the list until the fixture is destroyed, so a replaced game never
    // loses the folder it runs in.
    folders.push_back(std::make_unique<TempFolder>());
    game = std::make_unique<GameSession>(folders.back()->path(), args);
    game->Send({{"cmd", "set"}, {"path", "appData.curLevel"}, {"value", level}});
    // An empty grid earns nothing, so the coins change only by the level's reward.
    game->Send({{"cmd", "set"}, {"path", "appData.scabbardIds"}, {"value", Json::parse("[-2,-2,-2,-2]")}});
    // Lets the game load with the level already set, so that StartBtn can be tapped afterwards.
    Advance(3.0);
    // Made last and anew on every Start, because it is built on the game just launched.
    bot = std::make_unique<BattleBot>(*game);
  }
  Json Advance(double seconds) { return game->Send({{"cmd", "advance"}, {"seconds", seconds}}); }
  Json State() { return game->Send({{"cmd", "state"}}); }
  Json Record() { return State()["appData"]; }
  Json Tap(const std::string& name) { return game->Send({{"cmd", "tap"}, {"name", name}}); }
  // The attribute texts of the events of that name, as sent.
  std::vector<std::string> Sent(const std::string& name) {
    std::vector<std::string> found;
    const Json sent = game->Send({{"cmd", "events"}});
    for (const Json& e : sent["events"])
      if (e["event"] == name) found.push_back(e["attribute"]);
    return found;
  }
  // The expected gt_get_coins report. The left argument is the balance before the payment, not
  // after it: 2 diamonds paid onto 10 are reported with coin_left 10.
  static Json Reward(const char* type, double amount, double left) {
    return {{"coin_type", type}, {"coin_num", amount}, {"method", "挑战胜利"}, {"coin_left", left}};
  }

  // Members are destroyed in reverse order, so the bot goes first, then the game, then its
  // folders.
  std::vector<std::unique_ptr<TempFolder>> folders;  // before the game, which runs in them
  std::unique_ptr<GameSession> game;
  std::unique_ptr<BattleBot> bot;
};

TEST_F(BossFlow, LevelOneToTheWinDialogThenHome) {
  Start(1);
  const Json before = Record();
  BattleBot::Seen seen = bot->PlayLevel();
  // The later checks read the win dialog and its score, so the test stops here if the level ended
  // otherwise.
  ASSERT_EQ(seen.endDialog, "FigerUpDlg");
  EXPECT_EQ(seen.bossKind, "Disco");
  EXPECT_TRUE(seen.bossRevealed);
  EXPECT_EQ(seen.bossHits, 3);
  EXPECT_TRUE(seen.coinLevel);
  EXPECT_GT(seen.maxPigs, 0);
  const int64_t profit = before["averageProfit"];
  const int64_t pigCoins = seen.scoreAfterCoinLevel - seen.scoreBeforeCoinLevel;
  EXPECT_GT(pigCoins, 0) << "the sweeps break some pigs";
  // With an income of 4, for example, three broken pigs add 12, and a remainder would mean that
  // coins came from elsewhere.
  EXPECT_EQ(pigCoins % profit, 0) << "each pig adds the income per second, " << profit;
  EXPECT_TRUE(seen.boxOpened);
  Json state = State();
  // The level number has already grown while the dialog still names the stage just won.
  EXPECT_EQ(state["appData"]["curLevel"], 2);
  const int64_t score = state["dynamic"]["hitCount"];
  EXPECT_EQ(game->Send({{"cmd", "find"}, {"name", "curLevelCoin"}})["text"], "Coins " + std::to_string(score));
  EXPECT_EQ(game->Send({{"cmd", "find"}, {"name", "FigerUpDlg/curLevel"}})["text"], "Stage 1");
  EXPECT_EQ(Sent("Boss被击杀"), (std::vector<std::string>{"beat_boss"}));

  // Read while the dialog is open, before the claim: with 100 coins and a score of 30 the balance
  // must then become 130.
  const double coins = state["appData"]["coinCount"];
  Tap("HideBtn");
  Advance(3.0);
  state = State();
  EXPECT_DOUBLE_EQ(state["appData"]["coinCount"].get<double>(), coins + double(score));
  EXPECT_DOUBLE_EQ(state["appData"]["diamonds"].get<double>(), before["diamonds"].get<double>() + 2);
  // The order counts too: the diamonds are reported before the coins.
  EXPECT_EQ(game->Events("gt_get_coins"),
            (std::vector<Json>{Reward("钻石", 2, before["diamonds"]), Reward("金币", double(score), coins)}));
  std::vector<Json> ends = game->Events("gt_end_play");
  ASSERT_FALSE(ends.empty());
  // Going home ends the run as "leave"; going straight on to the next level reports "success".
  EXPECT_EQ(ends.back()["result"], "leave");
  EXPECT_EQ(ends.back()["score"], score);
  EXPECT_TRUE(state["dynamic"]["isAirportManager"].get<bool>()) << "level 2 is even: back to the workshop";
  EXPECT_EQ(state["dialogs"], Json::array());
  EXPECT_EQ(game->Quit(), 0);
}

TEST_F(BossFlow, LevelTwoGoesStraightOnToLevelThreeAndTheAdvertDoubles) {
  Start(2, {"--ads", "success"});
  const Json before = Record();
  BattleBot::Seen seen = bot->PlayLevel();
  ASSERT_EQ(seen.endDialog, "FigerUpDlg");
  Json state = State();
  EXPECT_EQ(state["appData"]["curLevel"], 3);
  const int64_t score = state["dynamic"]["hitCount"];
  const double coins = state["appData"]["coinCount"];
  Tap("AdBtn");
  Advance(8.0);  // the advert, the flights, the flight to the next arena
  state = State();
  // The advert doubles both parts of the reward: the score counts twice, and the diamonds rise by
  // 4 instead of 2.
  EXPECT_DOUBLE_EQ(state["appData"]["coinCount"].get<double>(), coins + 2.0 * double(score));
  EXPECT_DOUBLE_EQ(state["appData"]["diamonds"].get<double>(), before["diamonds"].get<double>() + 4);
  std::vector<Json> ends = game->Events("gt_end_play");
  ASSERT_FALSE(ends.empty());
  EXPECT_EQ(ends.back()["result"], "success");
  EXPECT_FALSE(state["dynamic"]["isAirportManager"].get<bool>()) << "level 3 is played on the spot";
  EXPECT_TRUE(state["dynamic"]["isBegain"].get<bool>());
  // The next level has begun afresh, at its first stage and with no score carried over.
  EXPECT_EQ(state["battle"]["curBatch"], 0);
  EXPECT_EQ(state["dynamic"]["hitCount"], 0);
  EXPECT_EQ(state["dialogs"], Json::array());
  EXPECT_EQ(game->Quit(), 0);
}

TEST_F(BossFlow, LeavingDuringTheCoinLevelKeepsTheWonLevelAndItsCoinsOnce) {
  Start(1);
  ASSERT_TRUE(bot->PlayToCoinLevel());
  Advance(2.0);
  // Taken before the focus is lost, because that is when the coins won so far are settled.
  const double start = Record()["coinCount"];
  game->Send({{"cmd", "focus"}, {"value", false}});
  // The store keeps AppData as text that is itself JSON, so it is parsed once more.
  const Json stored = Json::parse(game->Send({{"cmd", "store"}})["AppData"].get<std::string>());
  const int64_t early = State()["dynamic"]["hitCount"];
  EXPECT_EQ(stored["curLevel"], 2) << "the saved record holds the won level";
  EXPECT_DOUBLE_EQ(stored["coinCount"].get<double>(), start + double(early)) << "and the coins won so far";
  EXPECT_DOUBLE_EQ(stored["diamonds"].get<double>(), 2);
  game->Send({{"cmd", "focus"}, {"value", true}});
  // The bot carries on from the middle of the coin level, so the score can still grow after the
  // early settlement.
  BattleBot::Seen seen = bot->Play();
  ASSERT_EQ(seen.endDialog, "FigerUpDlg");
  const Json won = State();
  const int64_t score = won["dynamic"]["hitCount"];
  EXPECT_EQ(won["appData"]["curLevel"], 2) << "the level number grows once";
  Tap("HideBtn");
  Advance(3.0);
  const Json end = Record();
  EXPECT_DOUBLE_EQ(end["diamonds"].get<double>(), 2) << "the diamonds were paid once";
  // Say start is 50, early 20 and score 45: the record holds 70 at the loss of focus and 95 at the
  // end, not 115.
  EXPECT_DOUBLE_EQ(end["coinCount"].get<double>(), start + double(score))
      << "the claim pays only what the early settlement had not";
  EXPECT_EQ(game->Quit(), 0);
}

// The theme follows the level, so kinds[level - 1] is the expected boss: level 3 gives "Khazra".
// The checks do not stop the test, so one failing boss does not hide the rest.
TEST_F(BossFlow, ABossOfEveryKindIsBeaten) {
  const char* kinds[] = {"Disco", "Lava", "Khazra", "Semicircle", "Witch"};
  for (int level = 1; level <= 5; ++level) {
    Start(level);
    BattleBot::Seen seen = bot->PlayLevel();
    EXPECT_EQ(seen.bossKind, kinds[level - 1]) << level;
    EXPECT_EQ(seen.bossHits, 3) << kinds[level - 1];
    EXPECT_EQ(seen.endDialog, "FigerUpDlg") << kinds[level - 1];
    // Quit before the next Start replaces the game, so that each exit code is checked.
    EXPECT_EQ(game->Quit(), 0);
  }
}

TEST_F(BossFlow, TheGameAsksBeforeItIsLeft) {
  Start(1);
  game->Send({{"cmd", "key"}, {"key", "back"}});
  EXPECT_EQ(State()["dialogs"], Json::array({"ExitDlg"})) << "the back key with no dialog open";
  // Dismisses the question, so the close below starts with no dialog open.
  Tap("HideBtn");
  EXPECT_EQ(State()["dialogs"], Json::array());
  Tap("StartBtn");
  Advance(1.0);
  Json closed = game->Send({{"cmd", "close"}});
  EXPECT_FALSE(closed["quitting"].get<bool>()) << "closing the window during a battle asks first";
  EXPECT_EQ(State()["dialogs"], Json::array({"ExitDlg"}));
  Tap("HideBtn");
  EXPECT_EQ(State()["dialogs"], Json::array());
  EXPECT_FALSE(State()["dynamic"]["isAirportManager"].get<bool>()) << "the battle goes on";
  // A marker set just before closing; finding it in a new session shows that the exit itself saved
  // the record.
  game->Send({{"cmd", "set"}, {"path", "appData.nickName"}, {"value", "closed"}});
  // The earlier question was dismissed, so this close asks again and the next one confirms.
  game->Send({{"cmd", "close"}});
  EXPECT_TRUE(game->Send({{"cmd", "close"}})["quitting"].get<bool>()) << "a second close while it asks quits";
  // The game is already on its way out, so the test waits for it instead of sending Quit.
  EXPECT_EQ(game->WaitForExit(), 0) << "a closed game ends as quitting does";
  // Lets go of the ended game before another session opens the same folder.
  game.reset();
  GameSession saved(folders.back()->path());
  EXPECT_EQ(saved.Record()["nickName"], "closed") << "and saves on the way out";
}

// Back on the win dialog claims, as its button does; the game goes home and the next start plays level 2.
TEST_F(BossFlow, TheBackKeyOnTheWinDialogClaimsTheReward) {
  Start(1);
  ASSERT_EQ(bot->PlayLevel().endDialog, "FigerUpDlg");
  const Json won = State();
  // Read before the claim, as the next run starts its score from zero.
  const int64_t score = won["dynamic"]["hitCount"];
  game->Send({{"cmd", "key"}, {"key", "back"}});
  Advance(3.0);
  Json state = State();
  EXPECT_DOUBLE_EQ(state["appData"]["coinCount"].get<double>(), won["appData"]["coinCount"].get<double>() + score);
  EXPECT_EQ(state["dialogs"], Json::array());
  EXPECT_TRUE(state["dynamic"]["isAirportManager"].get<bool>());
  Tap("StartBtn");
  Advance(1.0);
  state = State();
  EXPECT_TRUE(state["dynamic"]["isBegain"].get<bool>());
  EXPECT_TRUE(state["battle"]["knife"].is_object());
  EXPECT_EQ(game->Quit(), 0);
}

// From the boss's death until the next level plays there is no pause: the bonus and the win play out, and the
// next start is a fresh run with its start report.
TEST_F(BossFlow, NoPauseFromTheBossDeathUntilTheNextLevel) {
  Start(1);
  ASSERT_TRUE(bot->PlayToCoinLevel());
  EXPECT_FALSE(game->Shown("PauseBtn"));
  // A tap on a button that is not shown answers with an error, which proves more than a tap
  // without effect would.
  EXPECT_TRUE(Tap("PauseBtn").contains("error")) << "nothing to press";
  Advance(2.0);
  EXPECT_FALSE(game->Shown("PauseBtn")) << "the coin level";
  ASSERT_EQ(bot->Play().endDialog, "FigerUpDlg");
  EXPECT_FALSE(game->Shown("PauseBtn")) << "the win";
  Tap("HideBtn");
  Advance(3.0);
  // Counted before the tap, because the first level has already sent its own start report.
  const size_t starts = game->Events("gt_start_play").size();
  Tap("StartBtn");
  Advance(1.0);
  const Json state = State();
  EXPECT_FALSE(state["dynamic"]["isPause"].get<bool>());
  EXPECT_FALSE(state["dynamic"]["isCoinLevel"].get<bool>());
  EXPECT_EQ(state["dynamic"]["curKnifeCount"], 5);
  EXPECT_FLOAT_EQ(state["dynamic"]["pigShowTime"].get<float>(), 15.0f);
  EXPECT_EQ(game->Events("gt_start_play").size(), starts + 1);
  EXPECT_TRUE(game->Shown("PauseBtn")) << "level 2 plays";
  EXPECT_EQ(game->Quit(), 0);
}

// Level 2 won, level 3 follows on the spot: the battle's label names level 3, the win's report level 2 and its
// boss stage (the coin level's own throws are no misses), the start report level 3's first stage.
TEST_F(BossFlow, ALevelPlayedStraightOnIsShownAndReportedAsItself) {
  Start(2);
  ASSERT_EQ(bot->PlayLevel().endDialog, "FigerUpDlg");
  // Kept now, while the won level's count still stands, to compare with its end report below.
  const int misses = State()["dynamic"]["miss"];
  EXPECT_LT(misses, 5) << "the coin level's throws are no misses";
  Tap("HideBtn");
  Advance(8.0);
  const Json state = State();
  ASSERT_FALSE(state["dynamic"]["isAirportManager"].get<bool>());
  EXPECT_EQ(game->Text("MainLayer/curLevel"), "Stage 3");
  // The newest report is the one for the level just won.
  const Json end = game->Events("gt_end_play").back();
  EXPECT_EQ(end["ectype_id"], 2);
  // Reports number the stages from 1 while curBatch counts from 0, so the boss stage is 3 here and
  // the opening stage below is 1.
  EXPECT_EQ(end["ectype_num"], 3);
  EXPECT_EQ(end["ectype_mode"], "boss战");
  EXPECT_EQ(end["result"], "success");
  EXPECT_EQ(end["miss"], misses);
  const Json start = game->Events("gt_start_play").back();
  EXPECT_EQ(start["ectype_id"], 3);
  EXPECT_EQ(start["ectype_num"], 1);
  EXPECT_EQ(start["ectype_mode"], "普通关");
  // JSON numbers compare by value, so 2.0 would pass for 2 in the reward checks; the type needs
  // its own check.
  for (const Json& coins : game->Events("gt_get_coins")) EXPECT_TRUE(coins["coin_num"].is_number_integer());
  EXPECT_EQ(game->Quit(), 0);
}

}  // namespace
