// The first run through the real binary, from an empty data folder: the start step, the tutorial battle to
// its win (tap-to-shoot, the tip dialog, the skill step, the coin level), back home to the buy step and the
// first merge; every tutorial report in order, and a second run that shows no step.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "GameSession.h"
#include "TempFolder.h"

namespace {

using Json = GameSession::Json;

class TutorialFlow : public ::testing::Test {
 protected:
  TutorialFlow() : dir(folder.path()) {}

  void Start(int seed = 5, double loading = 3.5) {
    game = std::make_unique<GameSession>(dir, std::vector<std::string>{"--lang", "en", "--seed", std::to_string(seed)},
                                         GameSession::Tutorial::NotStarted);
    Advance(loading);
  }
  Json Send(const Json& command) { return game->Send(command); }
  Json Advance(double seconds) { return Send({{"cmd", "advance"}, {"seconds", seconds}}); }
  Json Frames(int n) { return Send({{"cmd", "frames"}, {"n", n}}); }
  Json State() { return Send({{"cmd", "state"}}); }
  bool Shown(const std::string& name) { return Send({{"cmd", "find"}, {"name", name}}).value("active", false); }
  std::string Tap(const std::string& name) {
    Json answer = Send({{"cmd", "tap"}, {"name", name}});
    return answer["hit"].is_string() ? answer["hit"].get<std::string>() : answer.dump();
  }
  // The dialog's button, or with the keys the back key (read in the next frame).
  void Dismiss(const std::string& dialog, bool keys) {
    if (keys) {
      Send({{"cmd", "key"}, {"key", "back"}});
      Frames(1);
    } else {
      Tap(dialog + "/HideBtn");
    }
  }
  static bool Has(const Json& list, const Json& wanted) {
    for (const Json& item : list)
      if (item == wanted) return true;
    return false;
  }
  std::vector<std::pair<int, std::string>> Reports() {
    std::vector<std::pair<int, std::string>> out;
    for (const Json& e : game->Events("gt_guide")) {
      EXPECT_EQ(e["guide_type"], "新手引导");
      out.emplace_back(e["guide_id"].get<int>(), e["guide_name"].get<std::string>());
    }
    return out;
  }

  // Plays the tutorial battle as a player who follows every step: the lit control when a step shows (or, with
  // the keys, Space for every throw, the arrows in the coin level and the back key on the tip and win
  // dialogs), the tip dialog's button, a throw whenever the knife aims at something, sweeps in the coin level,
  // and the win dialog's claim. Returns once the game is back in the workshop, or as soon as stopHere holds.
  enum class Hands { Taps, Keys };
  void PlayTheTutorialBattle(Hands hands = Hands::Taps,
                             const std::function<bool(const Json& state)>& stopHere = nullptr) {
    const bool keys = hands == Hands::Keys;
    bool sweepLeft = true;
    for (int turn = 0; turn < 6000; ++turn) {
      const Json state = State();
      if (stopHere && stopHere(state)) return;
      const Json& holders = state["timeScaleHolders"];
      if (holders.contains("tutorial fan") && holders["tutorial fan"] == 0 && state["timeScale"] == 0) fanFroze = true;
      const Json& dialogs = state["dialogs"];
      ASSERT_FALSE(Has(dialogs, "ReliveDlg")) << "the tutorial's hundred knives never run out";
      if (state["dynamic"]["isGuideTip"].get<bool>()) fireKnives = true;
      if (Has(dialogs, "GuideTipDlg")) {
        Dismiss("GuideTipDlg", keys);
      } else if (Has(dialogs, "FigerUpDlg")) {
        Dismiss("FigerUpDlg", keys);
        Advance(3.0);
      } else if (!state["battle"].is_object() || !state["dynamic"]["isBegain"].get<bool>()) {
        if (!state["dynamic"]["isBegain"].get<bool>() && state["dynamic"]["isAirportManager"].get<bool>()) return;
        Frames(3);
      } else if (!keys && Shown("skillBtn")) {  // the skill step shows over tap-to-shoot when both are due
        Tap("skillBtn");
      } else if (!keys && Shown("ShootArea")) {
        Tap("ShootArea");
      } else if (state["dynamic"]["isCoinLevel"].get<bool>()) {
        if (keys)
          Send({{"cmd", "sweep"}, {"key", sweepLeft ? "left" : "right"}, {"seconds", 0.5}});
        else
          Send({{"cmd", "swipe"}, {"dx", sweepLeft ? 300 : -300}});
        sweepLeft = !sweepLeft;
      } else if (state["battle"]["knife"].is_object() && !state["battle"]["knife"]["flying"].get<bool>() &&
                 (state["battle"]["aim"].is_string() || (keys && Shown("skillBtn")))) {
        Send(keys ? Json{{"cmd", "key"}, {"key", "space"}} : Json{{"cmd", "press"}});
        Frames(2);
      } else {
        Frames(1);
      }
    }
    FAIL() << "the tutorial battle did not end";
  }

  bool fanFroze = false;    // the skill's fan opened while the game's time stood still
  bool fireKnives = false;  // the tip dialog was answered: the next knives are the level-30 fire knife
  TempFolder folder;        // before the game, which runs in it
  std::string dir;
  std::unique_ptr<GameSession> game;
};

TEST_F(TutorialFlow, ANewPlayerIsLedFromTheStartButtonToTheFirstMerge) {
  Start();
  ASSERT_TRUE(Shown("GuideStartBtn/backGround")) << "the start step waits on the main screen";
  EXPECT_EQ(Tap("PlaneBtn"), "backGround") << "nothing else takes a press";
  EXPECT_EQ(Tap("StartBtn"), "StartBtn");
  Frames(10);
  EXPECT_EQ(State()["dynamic"]["curKnifeCount"], 100) << "the tutorial battle has a hundred knives";

  PlayTheTutorialBattle();
  Json record = State()["appData"];
  EXPECT_EQ(record["curLevel"], 1) << "the first win returns home with level 1";

  Advance(1.5);
  ASSERT_TRUE(Shown("GuideSynthesisBtn/backGround")) << "the buy step";
  EXPECT_EQ(Tap("PlaneBtn"), "PlaneBtn");
  Advance(1.5);
  ASSERT_TRUE(Shown("GuideSynthesisPlane/backGround")) << "the merge step";
  Send({{"cmd", "drag"}, {"from", "Box0"}, {"to", "Box1"}});
  Frames(3);
  EXPECT_FALSE(Shown("GuideSynthesisPlane/backGround"));

  // Tap-to-shoot shows for every knife that aims at an aim mark: reported 2 the first time, then 4 for each of
  // the three targets of the second stage, and nothing elsewhere.
  using Report = std::pair<int, std::string>;
  EXPECT_EQ(Reports(), (std::vector<Report>{{1, "开始游戏"},
                                            {2, "点击射击"},
                                            {3, "立即体验"},
                                            {4, "点击射击"},
                                            {4, "点击射击"},
                                            {4, "点击射击"},
                                            {5, "释放大招"},
                                            {6, "滑动射击"},
                                            {7, "购买飞刀"},
                                            {8, "合成飞刀"}}));
  EXPECT_EQ(State()["appData"]["completeGuids"], Json::parse("[0,1,3,7,4,5,6]"));
  EXPECT_EQ(game->Quit(), 0);

  Start();
  if (Shown("OfflineDlg")) Tap("OfflineDlg/HideBtn");
  Advance(1.5);
  EXPECT_FALSE(Shown("GuideStartBtn/backGround")) << "a second run shows no step";
  EXPECT_TRUE(Reports().empty());
  EXPECT_EQ(Tap("PlaneBtn"), "PlaneBtn");
  EXPECT_EQ(game->Quit(), 0);
}

// The tutorial battle's reward is paid once, whatever moment the game stops: the won tutorial is in the record
// that is saved, so the next start does not play (and pay) the tutorial battle again.
TEST_F(TutorialFlow, TheTutorialRewardIsPaidOnceWhereverTheGameStops) {
  struct Moment {
    const char* name;
    std::function<bool(const Json&)> stopHere;
    bool claimFirst;  // the win dialog's claim pressed, its coins still flying
    bool focusThenKill;
  };
  const auto coinLevel = [](const Json& s) { return s["dynamic"]["isCoinLevel"].get<bool>(); };
  const auto winDialog = [](const Json& s) { return Has(s["dialogs"], "FigerUpDlg"); };
  for (const Moment& moment : {Moment{"quit in the coin level", coinLevel, false, false},
                               Moment{"focus lost in the coin level, then killed", coinLevel, false, true},
                               Moment{"quit in the win dialog", winDialog, false, false},
                               Moment{"quit while the claimed coins fly", winDialog, true, false}}) {
    SCOPED_TRACE(moment.name);
    TempFolder fresh;
    dir = fresh.path();
    Start();
    Tap("StartBtn");
    PlayTheTutorialBattle(Hands::Taps, moment.stopHere);
    if (moment.claimFirst) {
      Tap("FigerUpDlg/HideBtn");
      Frames(20);
    }
    const Json atStop = State();
    const double reward = atStop["dynamic"]["hitCount"].get<double>();
    const double coins = atStop["appData"]["coinCount"].get<double>();
    ASSERT_GT(reward, 0);
    if (moment.focusThenKill) {
      Send({{"cmd", "focus"}, {"value", false}});
      game.reset();
    } else {
      EXPECT_EQ(game->Quit(), 0);
    }
    Start();
    const Json record = State()["appData"];
    // Claimed, part of it has landed already; else all of it is still owed.
    EXPECT_LE(record["coinCount"].get<double>(), coins + reward);
    EXPECT_GE(record["coinCount"].get<double>(), moment.claimFirst ? coins : coins + reward);
    EXPECT_EQ(record["diamonds"].get<double>(), 2);
    EXPECT_EQ(record["curLevel"], 1);
    EXPECT_TRUE(Has(record["completeGuids"], 4)) << "won, so not played (and paid) again";
    EXPECT_EQ(game->Quit(), 0);
  }
}

// A focus lost in the coin level settles the win (a save in between holds it), and the game plays on: the
// tutorial's win still plays out as the tutorial's, home at level 1 to the buy step, and pays nothing twice.
TEST_F(TutorialFlow, AFocusLostInTheCoinLevelStillEndsTheTutorialAtHome) {
  Start();
  Tap("StartBtn");
  PlayTheTutorialBattle(Hands::Taps, [](const Json& s) { return s["dynamic"]["isCoinLevel"].get<bool>(); });
  const double settledHits = State()["dynamic"]["hitCount"].get<double>();
  Send({{"cmd", "focus"}, {"value", false}});
  Send({{"cmd", "focus"}, {"value", true}});
  PlayTheTutorialBattle(Hands::Taps, [](const Json& s) { return Has(s["dialogs"], "FigerUpDlg"); });
  const Json atDialog = State();
  const double owed = atDialog["dynamic"]["hitCount"].get<double>() - settledHits;
  PlayTheTutorialBattle();
  const Json record = State()["appData"];
  EXPECT_EQ(record["curLevel"], 1);
  EXPECT_EQ(record["diamonds"].get<double>(), 2);
  // What the slot earns while the coins fly is a payout or two of a level-1 knife.
  EXPECT_NEAR(record["coinCount"].get<double>(), atDialog["appData"]["coinCount"].get<double>() + owed, 25)
      << "the claim pays only what the settlement left owed";
  Advance(1.5);
  EXPECT_TRUE(Shown("GuideSynthesisBtn/backGround")) << "the buy step";
  EXPECT_EQ(game->Quit(), 0);
}

// A step that was due and not done is due again at the next start: the buy step, quit while it waits.
TEST_F(TutorialFlow, TheBuyStepLeftUndoneShowsAgainAtTheNextStart) {
  Start();
  Tap("StartBtn");
  PlayTheTutorialBattle();
  Advance(1.5);
  ASSERT_TRUE(Shown("GuideSynthesisBtn/backGround"));
  EXPECT_EQ(game->Quit(), 0);

  Start();
  if (Shown("OfflineDlg")) Tap("OfflineDlg/HideBtn");
  Advance(1.5);
  ASSERT_TRUE(Shown("GuideSynthesisBtn/backGround")) << "the buy step is due again";
  EXPECT_EQ(Tap("StartBtn"), "backGround") << "only the buy button takes a press";
  EXPECT_EQ(Tap("PlaneBtn"), "PlaneBtn");
  Advance(1.5);
  EXPECT_TRUE(Shown("GuideSynthesisPlane/backGround")) << "the merge step follows";
  EXPECT_EQ(game->Quit(), 0);
}

// Space throws every knife of the tutorial battle: each step it lights ends with the throw and takes its
// darkening, finger, tip and touch area with it, so the next "Start Game" starts a battle. The back key on the
// tip dialog answers it as its button does: the fire knives come and the step is reported.
TEST_F(TutorialFlow, TheTutorialBattlePlaysWithSpaceAndABattleStartsAfterIt) {
  Start();
  EXPECT_EQ(Tap("StartBtn"), "StartBtn");
  Frames(10);
  PlayTheTutorialBattle(Hands::Keys);
  EXPECT_TRUE(fireKnives) << "back on the tip dialog gives the fire knives";
  bool tipReported = false;
  for (const auto& [number, name] : Reports()) tipReported = tipReported || (number == 3 && name == "立即体验");
  EXPECT_TRUE(tipReported) << "back on the tip dialog reports its step";
  EXPECT_TRUE(fanFroze) << "the skill step's throw opens the frozen-time fan";
  EXPECT_FALSE(State()["timeScaleHolders"].contains("tutorial fan")) << "and gives the time back";
  for (const char* step : {"GuidePointRwo/backGround", "ShootArea", "GuideSkill/backGround", "skillBtn"})
    EXPECT_FALSE(Shown(step)) << step;
  Advance(1.5);
  ASSERT_TRUE(Shown("GuideSynthesisBtn/backGround")) << "the buy step";
  EXPECT_EQ(Tap("PlaneBtn"), "PlaneBtn");
  Advance(1.5);
  Send({{"cmd", "drag"}, {"from", "Box0"}, {"to", "Box1"}});
  Frames(3);
  ASSERT_EQ(State()["dialogs"], Json::array({"MergeDlg"})) << "the first merge shows its new knife";
  Send({{"cmd", "key"}, {"key", "escape"}});
  EXPECT_EQ(Tap("StartBtn"), "StartBtn");
  Advance(1.0);
  const Json state = State();
  EXPECT_TRUE(state["dynamic"]["isBegain"].get<bool>()) << "a battle runs";
  EXPECT_FALSE(state["dynamic"]["isAirportManager"].get<bool>());
  EXPECT_EQ(state["dynamic"]["curKnifeCount"], 5);
  EXPECT_TRUE(state["battle"]["knife"].is_object());
  EXPECT_EQ(game->Quit(), 0);
}

// Whenever the player starts, the knife at the tutorial's boss stage swings: the aim marks of targets the skill
// fan broke go with them and hold no knife.
TEST_F(TutorialFlow, TheBossStageKnifeSwingsWhateverTheSeedAndStart) {
  for (int seed = 1; seed <= 10; ++seed) {
    Start(seed, 1.2);
    Tap("StartBtn");
    Frames(10);
    PlayTheTutorialBattle();
    EXPECT_TRUE(State()["dynamic"]["isAirportManager"].get<bool>()) << "seed " << seed;
    EXPECT_EQ(game->Quit(), 0);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
}

}  // namespace
