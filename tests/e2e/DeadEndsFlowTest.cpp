// No dead ends: every level the record can hold plays (the knife stands by the camera and the first stage
// can be cleared), the back key at any moment around the revive offer leaves a way on, and every workshop
// dialog answers every input a player has.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "BattlePlayer.h"
#include "GameSession.h"
#include "TempFolder.h"

namespace {

using Json = BattlePlayer::Json;

double Distance(const Json& a, const Json& b) {
  double sum = 0.0;
  for (int i = 0; i < 3; ++i) sum += std::pow(a[i].get<double>() - b[i].get<double>(), 2);
  return std::sqrt(sum);
}

// Longer than the revive offer's count-down.
constexpr double kOfferSeconds = 10.0;

// The knife on its stand is this near the camera on every stage (6.4 units on the first).
constexpr double kStandReach = 12.0;

TEST(DeadEndsFlowTest, EveryLevelTheRecordHoldsPlaysItsFirstStage) {
  for (int level : {1, 107, 191, 231, 514, 761, 60000, 10000000, INT_MAX - 1}) {
    SCOPED_TRACE("level " + std::to_string(level));
    BattlePlayer player(level);
    player.Tap("StartBtn");
    double farthest = 0.0;
    const bool ended = player.PlayUntil(
        [](const Json& state) {
          return !state["dialogs"].empty() || (state["battle"].is_object() && state["battle"]["curBatch"] == 1);
        },
        BattlePlayer::Aimed, 3600,
        [&farthest](const Json& state) {
          const Json& battle = state["battle"];
          if (battle.is_object() && battle["knife"].is_object() && !battle["knife"]["flying"].get<bool>())
            farthest = std::max(farthest, Distance(battle["knife"]["tip"], battle["camera"]));
        });
    EXPECT_TRUE(ended) << "the first stage was never cleared";
    EXPECT_EQ(player.Dialogs(), Json::array()) << "the knives ran out on a stage the bot can clear";
    EXPECT_LT(farthest, kStandReach) << "the knife stands away from the camera";
  }
}

bool OnTop(const Json& state, const std::string& dialog) {
  return !state["dialogs"].empty() && state["dialogs"].back() == dialog;
}

// The back key at each moment around the revive offer: while the last knife flies (the exit dialog asks first,
// and the offer opens over it), as the offer opens, before its give-up button shows (2 s) and after it. Each
// ends at home once the offer has run out or been given up, and the next "Start Game" plays.
TEST(DeadEndsFlowTest, TheBackKeyAtAnyMomentOfTheReviveOfferLeavesAWayHome) {
  struct Moment {
    const char* name;
    int framesIntoOffer;  // -1: while the fifth missing knife flies
  };
  for (const Moment& moment : {Moment{"while the last knife flies", -1}, Moment{"as the offer opens", 0},
                               Moment{"before the give-up button", 60}, Moment{"after it", 180}}) {
    SCOPED_TRACE(moment.name);
    BattlePlayer player(1);
    player.Tap("StartBtn");
    const bool early = moment.framesIntoOffer < 0;
    ASSERT_TRUE(player.PlayUntil(
        [early](const Json& state) {
          const Json& knife = state["battle"]["knife"];
          if (early) return state["dynamic"]["miss"] == 4 && knife.is_object() && knife["flying"].get<bool>();
          return OnTop(state, "ReliveDlg");
        },
        BattlePlayer::AimingAtNothing));
    if (!early) player.Frames(moment.framesIntoOffer);
    player.Send({{"cmd", "key"}, {"key", "back"}});
    player.Advance(kOfferSeconds);
    Json state = player.State();
    EXPECT_TRUE(state["dynamic"]["isAirportManager"].get<bool>()) << "home";
    EXPECT_EQ(state["dialogs"], early ? Json::array({"ExitDlg"}) : Json::array())
        << "the offer ran out under no question of its own";
    if (early) player.Send({{"cmd", "key"}, {"key", "back"}});
    player.Frames(2);
    EXPECT_EQ(player.Tap("StartBtn"), "StartBtn");
    player.Frames(10);
    state = player.State();
    EXPECT_TRUE(state["dynamic"]["isBegain"].get<bool>()) << "a new battle";
    EXPECT_EQ(state["dynamic"]["curKnifeCount"], 5);
  }
}

// A workshop dialog, how a player opens it, and the button that dismisses it.
struct WorkshopDialog {
  const char* name;
  std::function<void(GameSession&)> open;
  const char* button;
};

void TapAll(GameSession& game, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    game.Tap(name);
    game.Advance(0.3);
  }
}

// The first level-2 knife: the new-knife dialog, its button shown after its show.
void FirstMerge(GameSession& game) {
  game.Tap("PlaneBtn");
  game.Drag("Box0", "Box1");
  game.Advance(2.0);
}

const std::vector<WorkshopDialog>& WorkshopDialogs() {
  static const std::vector<WorkshopDialog> dialogs = {
      {"ListingDlg", [](GameSession& g) { TapAll(g, {"ListingBtn"}); }, "ListingDlg/HideBtn"},
      {"SetDlg",
       [](GameSession& g) {
         TapAll(g, {"ListingBtn", "ListingDlg/SetBtn"});
       },
       "SetDlg/HideBtn"},
      {"SignDlg",
       [](GameSession& g) {
         TapAll(g, {"ListingBtn", "ListingDlg/SignBtn"});
       },
       "SignDlg/HideBtn"},
      {"KnifeShopDlg", [](GameSession& g) { TapAll(g, {"ShopBtn"}); }, "KnifeShopDlg/HideBtn"},
      {"RankDlg", [](GameSession& g) { TapAll(g, {"RankBtn"}); }, "RankDlg/HideBtn"},
      {"GetCoinDlg",
       [](GameSession& g) {
         g.Set("appData.completeGuids", Json::parse("[0,1,2,3,4,5,6,7]"));  // no merge step after the buy
         g.Set("appData.coinCount", 0);
         TapAll(g, {"PlaneBtn"});
       },
       "GetCoinDlg/HideBtn"},
      {"MergeDlg", FirstMerge, "MergeDlg/HideBtn"},
      {"UpgradeDlg",
       [](GameSession& g) {
         g.Set("appData.curLevelExp", 5);  // the first merge raises the player level
         FirstMerge(g);
         TapAll(g, {"MergeDlg/HideBtn"});
       },
       "UpgradeDlg/GetBtn"},
      {"ExitDlg",
       [](GameSession& g) {
         g.Back();
         g.Advance(0.3);
       },
       "ExitDlg/HideBtn"},
  };
  return dialogs;
}

// What a player can do to a dialog; only the dismissing button and back close it.
const std::vector<std::pair<const char*, std::function<void(GameSession&, const WorkshopDialog&)>>>& Inputs() {
  static const std::vector<std::pair<const char*, std::function<void(GameSession&, const WorkshopDialog&)>>> inputs = {
      {"button", [](GameSession& g, const WorkshopDialog& d) { g.Tap(d.button); }},
      {"back", [](GameSession& g, const WorkshopDialog&) { g.Back(); }},
      {"space",
       [](GameSession& g, const WorkshopDialog&) {
         g.Send({{"cmd", "key"}, {"key", "space"}});
       }},
      {"left",
       [](GameSession& g, const WorkshopDialog&) {
         g.Send({{"cmd", "key"}, {"key", "left"}});
       }},
      {"right",
       [](GameSession& g, const WorkshopDialog&) {
         g.Send({{"cmd", "key"}, {"key", "right"}});
       }},
      {"focus lost and back",
       [](GameSession& g, const WorkshopDialog&) {
         g.Send({{"cmd", "focus"}, {"value", false}});
         g.Send({{"cmd", "focus"}, {"value", true}});
       }},
  };
  return inputs;
}

// The coins a slot earns in the few frames by which two ways through a dialog differ.
constexpr double kFramesOfIncome = 5.0;

// Every input on every workshop dialog: the button and back close it with the same pay, the other inputs
// leave it open and change nothing; pressing back then always comes home, and "Start Game" plays.
TEST(DeadEndsFlowTest, EveryWorkshopDialogAnswersEveryInputAndBackDoesWhatItsButtonDoes) {
  for (const WorkshopDialog& dialog : WorkshopDialogs()) {
    Json paidByButton;
    for (const auto& [input, apply] : Inputs()) {
      SCOPED_TRACE(std::string(dialog.name) + ", " + input);
      TempFolder folder;
      GameSession game(folder.path(), {"--lang", "en", "--seed", "3", "--clock", "2026-12-24T09:00:00"});
      game.Advance(3.0);
      dialog.open(game);
      ASSERT_TRUE(OnTop(game.State(), dialog.name)) << game.Dialogs();
      apply(game, dialog);
      game.Advance(0.3);
      const bool closes = std::string(input) == "button" || std::string(input) == "back";
      EXPECT_NE(OnTop(game.State(), dialog.name), closes) << game.Dialogs();
      for (int presses = 0; presses < 4 && !game.Dialogs().empty(); ++presses) {
        game.Back();
        game.Advance(0.3);
      }
      game.Advance(2.0);  // the pay flies home
      const Json record = game.Record();
      EXPECT_EQ(game.Dialogs(), Json::array()) << "back leads home";
      if (paidByButton.is_null()) paidByButton = record;
      EXPECT_NEAR(record["coinCount"].get<double>(), paidByButton["coinCount"].get<double>(), kFramesOfIncome);
      EXPECT_EQ(record["diamonds"], paidByButton["diamonds"]);
      EXPECT_EQ(record["playerLevel"], paidByButton["playerLevel"]);
      EXPECT_EQ(game.Tap("StartBtn")["hit"], "StartBtn");
      game.Advance(1.0);
      EXPECT_TRUE(game.State()["dynamic"]["isBegain"].get<bool>()) << "a battle starts";
      EXPECT_EQ(game.Quit(), 0);
    }
  }
}

// A moment of a level-1 battle the aiming bot reaches, and what a player can do at it.
struct BattleMoment {
  const char* name;
  std::function<bool(const Json& state)> reached;
};

const std::vector<std::pair<const char*, std::function<void(BattlePlayer&)>>>& BattleInputs() {
  static const std::vector<std::pair<const char*, std::function<void(BattlePlayer&)>>> inputs = {
      {"back",
       [](BattlePlayer& p) {
         p.Send({{"cmd", "key"}, {"key", "back"}});
       }},
      {"space",
       [](BattlePlayer& p) {
         p.Send({{"cmd", "key"}, {"key", "space"}});
       }},
      {"left",
       [](BattlePlayer& p) {
         p.Send({{"cmd", "sweep"}, {"key", "left"}, {"seconds", 0.5}});
       }},
      {"right",
       [](BattlePlayer& p) {
         p.Send({{"cmd", "sweep"}, {"key", "right"}, {"seconds", 0.5}});
       }},
      {"a press",
       [](BattlePlayer& p) {
         p.Send({{"cmd", "press"}});
       }},
      {"pause", [](BattlePlayer& p) { p.Tap("PauseBtn"); }},
      {"focus lost and back",
       [](BattlePlayer& p) {
         p.Send({{"cmd", "focus"}, {"value", false}});
         p.Send({{"cmd", "focus"}, {"value", true}});
       }},
      {"window closed",
       [](BattlePlayer& p) {
         p.Send({{"cmd", "close"}});
       }},
  };
  return inputs;
}

// Every input at a stage, at the boss and in the coin level leaves the level winnable: the exit question is
// answered "stay" with back, a pause resumes with "Start Game", and the bot then wins the level.
TEST(DeadEndsFlowTest, EveryBattleInputAtEveryPhaseLeavesTheLevelWinnable) {
  const std::vector<BattleMoment> moments = {
      {"a stage", [](const Json& s) { return s["battle"].is_object() && s["battle"]["knife"].is_object(); }},
      {"the boss", [](const Json& s) { return s["battle"].is_object() && s["battle"]["curBatch"] == 2; }},
      {"the coin level", [](const Json& s) { return s["dynamic"]["isCoinLevel"].get<bool>(); }},
  };
  for (const BattleMoment& moment : moments) {
    for (const auto& [input, apply] : BattleInputs()) {
      SCOPED_TRACE(std::string(moment.name) + ", " + input);
      BattlePlayer player(1);
      player.Tap("StartBtn");
      ASSERT_TRUE(player.PlayUntil(moment.reached, BattlePlayer::Aimed));
      apply(player);
      player.Frames(2);
      if (OnTop(player.State(), "ExitDlg")) {
        player.Send({{"cmd", "key"}, {"key", "back"}});
        player.Frames(2);
      }
      if (player.Dynamic()["isPause"].get<bool>()) {
        EXPECT_EQ(player.Tap("StartBtn"), "StartBtn");
      }
      ASSERT_TRUE(player.PlayUntil([](const Json& s) { return !s["dialogs"].empty(); }, BattlePlayer::Aimed, 7200))
          << "the level never ended";
      EXPECT_EQ(player.Dialogs(), Json::array({"FigerUpDlg"}));
    }
  }
}

}  // namespace
