// Whole battles through the real binary with a fixed seed: the aiming bot clears level 1 to the boss, a
// streak smashes, the skill fan clears a batch, misses lead to the revive offer and home, and a pause keeps
// the run.
#include <gtest/gtest.h>

#include <string>

#include "BattlePlayer.h"

namespace {

using Json = BattlePlayer::Json;

// The text is compared whole, so key order and spacing matter. The batch is counted from 1 here,
// while the state's curBatch counts from 0: StartPlay(1, 2, "普通关") ends in
// "ectype_num":2,"ectype_mode":"普通关"} and belongs to curBatch 1.
std::string StartPlay(int level, int batch, const std::string& mode) {
  return R"({"ectype_type":"普通模式","ectype_id":)" + std::to_string(level) + R"(,"ectype_num":)" +
         std::to_string(batch) + R"(,"ectype_mode":")" + mode + R"("})";
}

// Index 2 is the last of three batches, so this fits only levels of that length, such as level 1.
// It also waits for the camera to stop and a knife to be on the stand.
bool OnTheBossStage(const Json& state) {
  const Json& battle = state["battle"];
  return battle["curBatch"] == 2 && !battle["isRotaing"].get<bool>() && battle["knife"].is_object();
}

// Looks through the whole list, so the dialog is found even when another one lies over it.
bool DialogShown(const Json& state, const std::string& name) {
  for (const Json& dialog : state["dialogs"])
    if (dialog == name) return true;
  return false;
}

TEST(BattleFlowTest, TheBotClearsEveryTargetBatchOfLevelOneAndReachesTheBoss) {
  BattlePlayer player(1);
  ASSERT_EQ(player.Tap("StartBtn"), "StartBtn");
  player.Frames(10);
  EXPECT_EQ(player.Attributes("gt_start_play"), std::vector<std::string>{StartPlay(1, 1, "普通关")});
  // Three batches use the last three of the six marker slots; the first of them is lit.
  for (int slot = 0; slot < 6; ++slot)
    EXPECT_EQ(player.Shown("BattlePanel/content/Batch" + std::to_string(slot)), slot >= 3) << slot;
  EXPECT_TRUE(player.Shown("BattlePanel/content/Batch3/Cur"));
  EXPECT_FALSE(player.Shown("BattlePanel/content/Batch4/Cur"));

  int turningFrames = 0;
  // The last argument watches the states passed on the way and counts those with a turning camera;
  // the two turns should give about 300 of them, less a little slack.
  bool reached = player.PlayUntil(OnTheBossStage, BattlePlayer::Aimed, 3600, [&](const Json& state) {
    if (!state["battle"]["isRotaing"].get<bool>()) return;
    ++turningFrames;
    EXPECT_FALSE(state["dynamic"]["isBegain"].get<bool>()) << "no throw while the camera turns";
  });
  ASSERT_TRUE(reached);
  // Two turns of 1.5 s and 60 frames each.
  EXPECT_GE(turningFrames, 2 * (90 + 60) - 4);
  // With no miss at all, every throw the bot made on an aimed target has landed.
  EXPECT_EQ(player.Dynamic()["miss"], 0);
  EXPECT_EQ(
      player.Attributes("gt_start_play"),
      (std::vector<std::string>{StartPlay(1, 1, "普通关"), StartPlay(1, 2, "普通关"), StartPlay(1, 3, "boss战")}));
  // Batch n has marker slot n + 3 here, so the boss batch, index 2, lights slot 5. Slot 4 stays
  // lit behind it, as marks of finished batches are not put out.
  EXPECT_TRUE(player.Shown("BattlePanel/content/Batch4/Cur"));
  EXPECT_TRUE(player.Shown("BattlePanel/content/Batch5/Cur"));
  EXPECT_TRUE(player.Shown("bossTip"));
  Json battle = player.Battle();
  EXPECT_EQ(battle["targets"].size(), 0u);
  EXPECT_EQ(battle["boss"]["hp"], 3);
  EXPECT_GT(player.Dynamic()["hitCount"].get<int64_t>(), 0);
}

TEST(BattleFlowTest, TheFourthHitOfAStreakSmashesItsTargetAndTheKnifeFliesOn) {
  BattlePlayer player(1);
  player.Tap("StartBtn");
  // The count is captured by value because the returned predicate outlives this call.
  auto streak = [](int n) { return [n](const Json& state) { return state["dynamic"]["hitFire"] == n; }; };
  ASSERT_TRUE(player.PlayUntil(streak(3), BattlePlayer::Aimed));
  // Waits without pressing until a knife is ready and the camera is still. The third hit may have
  // cleared a batch, and the targets must be counted in the batch where the fourth hit will land.
  ASSERT_TRUE(player.PlayUntil(
      [](const Json& state) {
        return state["battle"]["knife"].is_object() && !state["battle"]["isRotaing"].get<bool>();
      },
      [](const Json&) { return false; }));
  int standing = int(player.Battle()["targets"].size());
  ASSERT_TRUE(player.PlayUntil(streak(4), BattlePlayer::Aimed));
  Json battle = player.Battle();
  // Exactly one target goes, so the knife that flies on has not taken a neighbour with it yet.
  EXPECT_EQ(int(battle["targets"].size()), standing - 1);
  ASSERT_TRUE(battle["knife"].is_object()) << "the smashing knife is still on its way";
  EXPECT_TRUE(battle["knife"]["flying"].get<bool>());
  EXPECT_TRUE(player.Shown("praise"));
}

TEST(BattleFlowTest, TheSkillChargesOnTheNinthHitAndItsFanClearsABatchWithoutANewKnife) {
  BattlePlayer player(10);
  player.Set("appData.curMaxKnifeLevel", 30);
  player.Tap("StartBtn");
  double before = 0.0;
  // Each hit adds 0.112, so eight give 0.896 and the ninth gives 1.008, the first value to reach
  // 1. The last rate below 1 is kept in `before`, which shows that the charge came in one step
  // from the eighth hit.
  ASSERT_TRUE(player.PlayUntil(
      [&](const Json& state) {
        double rate = state["dynamic"]["skillRate"];
        if (rate >= 1.0) return true;
        before = rate;
        return false;
      },
      BattlePlayer::Aimed));
  EXPECT_NEAR(before, 8 * 0.112, 1e-4);
  EXPECT_NEAR(player.Dynamic()["skillRate"].get<double>(), 9 * 0.112, 1e-4);

  // Waits for an aimed knife without throwing it, so that the batch and the knife's id can be read
  // before the one press that sets off the fan.
  ASSERT_TRUE(player.PlayUntil([](const Json& state) { return BattlePlayer::Aimed(state["battle"]); },
                               [](const Json&) { return false; }));
  Json battle = player.Battle();
  int batch = battle["curBatch"];
  int thrown = battle["knife"]["id"];
  player.Send({{"cmd", "press"}});
  bool knifeBack = false;
  bool cleared = player.PlayUntil([&](const Json& state) { return state["battle"]["curBatch"] == batch + 1; },
                                  [](const Json&) { return false; }, 600,
                                  [&](const Json& state) {
                                    // The thrown knife may still be listed while it flies, so only
                                    // a different id counts as a new one on the stand.
                                    const Json& knife = state["battle"]["knife"];
                                    if (knife.is_object() && knife["id"] != thrown) knifeBack = true;
                                  });
  EXPECT_TRUE(cleared);
  EXPECT_FALSE(knifeBack) << "no knife was put on the stand before the batch was cleared";
  // The rate drops to zero, not to 0.008: what was charged beyond 1 is not carried over.
  EXPECT_EQ(player.Dynamic()["skillRate"], 0.0);
}

TEST(BattleFlowTest, FiveMissesOfferTheReviveWhoseAdvertGoesOnWithFiveKnivesAndASecondLossFails) {
  BattlePlayer player(1);
  player.Tap("StartBtn");
  ASSERT_TRUE(
      player.PlayUntil([](const Json& state) { return state["dynamic"]["miss"] == 2; }, BattlePlayer::AimingAtNothing));
  // Each miss lights one more knife mark.
  EXPECT_TRUE(player.Shown("knifes/Knife0/Red"));
  EXPECT_TRUE(player.Shown("knifes/Knife1/Red"));
  EXPECT_FALSE(player.Shown("knifes/Knife2/Red"));
  ASSERT_TRUE(player.PlayUntil([](const Json& state) { return DialogShown(state, "ReliveDlg"); },
                               BattlePlayer::AimingAtNothing));
  EXPECT_EQ(player.Dynamic()["miss"], 5);

  // The advert's outcome is set before the tap, since the tap is what asks for the advert.
  player.Ads("success");
  EXPECT_EQ(player.Tap("AdReceiveBtn"), "AdReceiveBtn");
  player.Frames(10);
  EXPECT_EQ(player.Dialogs(), Json::array());
  // The same run goes on with a full set of five knives, its red marks cleared and the revive
  // marked as used.
  Json run = player.Dynamic();
  EXPECT_EQ(run["curKnifeCount"], 5);
  EXPECT_TRUE(run["isRelive"].get<bool>());
  EXPECT_TRUE(run["isBegain"].get<bool>());
  EXPECT_TRUE(player.Battle()["knife"].is_object());
  EXPECT_FALSE(player.Shown("knifes/Knife0/Red"));
  EXPECT_EQ(
      player.Attributes("gt_revive"),
      std::vector<std::string>{
          R"({"ectype_type":"普通模式","ectype_id":1,"ectype_num":1,"ectype_mode":"普通关","method":"观看视频"})"});

  // With isRelive set, the next loss leads to the fail dialog instead of a second offer.
  ASSERT_TRUE(
      player.PlayUntil([](const Json& state) { return DialogShown(state, "FailDlg"); }, BattlePlayer::AimingAtNothing));
  EXPECT_EQ(player.Tap("HideBtn"), "HideBtn");
  player.Frames(5);
  Json state = player.State();
  EXPECT_TRUE(state["dynamic"]["isAirportManager"].get<bool>());
  EXPECT_EQ(state["appData"]["curLevel"], 1);
  std::vector<std::string> ends = player.Attributes("gt_end_play");
  ASSERT_EQ(ends.size(), 1u);
  // A search pinned to position 0 tests how the text starts, which leaves the fields after the
  // result open.
  EXPECT_EQ(ends[0].rfind(
                R"({"ectype_type":"普通模式","ectype_id":1,"ectype_num":1,"ectype_mode":"普通关","result":"fail",)", 0),
            0u)
      << ends[0];
  // Misses add up over the revive: five before it and five after it make ten, in one report for
  // the whole level.
  EXPECT_NE(ends[0].find(R"("miss":10})"), std::string::npos) << ends[0];
}

TEST(BattleFlowTest, AFailedAdvertOrTheEndOfTheCountDownTakesThePlayerHomeWithTheLevelUnchanged) {
  // Both ways out must end alike: in one round the advert fails, in the other nobody touches the
  // offer.
  for (bool watchAdvert : {true, false}) {
    BattlePlayer player(2);
    player.Tap("StartBtn");
    ASSERT_TRUE(player.PlayUntil([](const Json& state) { return DialogShown(state, "ReliveDlg"); },
                                 BattlePlayer::AimingAtNothing));
    if (watchAdvert) {
      player.Ads("fail");
      player.Tap("AdReceiveBtn");
      player.Frames(30);
      EXPECT_EQ(player.Dialogs(), Json::array({"ReliveDlg"})) << "the count-down goes on";
      player.Tap("AdReceiveBtn");
      player.Frames(30);
      // The entry is there although the advert failed, so it stands for the request and not for a
      // revive that was granted.
      EXPECT_EQ(player.Attributes("gt_revive").size(), 1u) << "a second press asks for no second advert";
    }
    // Long enough for the count-down to run out even in the round where no advert was asked for.
    player.Advance(9.5);
    Json state = player.State();
    EXPECT_EQ(state["dialogs"], Json::array()) << watchAdvert;
    EXPECT_TRUE(state["dynamic"]["isAirportManager"].get<bool>()) << watchAdvert;
    EXPECT_EQ(state["appData"]["curLevel"], 2) << watchAdvert;
    std::vector<std::string> ends = player.Attributes("gt_end_play");
    ASSERT_EQ(ends.size(), 1u) << watchAdvert;
    EXPECT_NE(ends[0].find(R"("result":"fail")"), std::string::npos) << ends[0];
  }
}

TEST(BattleFlowTest, PauseAndResumeKeepTheRun) {
  BattlePlayer player(1);
  player.Tap("StartBtn");
  // Some score is needed first, or a run begun anew would look the same as the one kept.
  ASSERT_TRUE(player.PlayUntil([](const Json& state) { return state["dynamic"]["hitCount"].get<int64_t>() > 0; },
                               BattlePlayer::Aimed));
  Json before = player.State();
  EXPECT_EQ(player.Tap("PauseBtn"), "PauseBtn");
  Json paused = player.Dynamic();
  EXPECT_TRUE(paused["isPause"].get<bool>());
  EXPECT_TRUE(paused["isAirportManager"].get<bool>());
  // Time passes at home while the battle is paused; none of it may show in the values compared
  // below.
  player.Advance(2.0);
  EXPECT_EQ(player.Tap("StartBtn"), "StartBtn");
  player.Frames(5);
  Json after = player.State();
  EXPECT_FALSE(after["dynamic"]["isPause"].get<bool>());
  EXPECT_EQ(after["battle"]["curBatch"], before["battle"]["curBatch"]);
  EXPECT_EQ(after["dynamic"]["hitCount"], before["dynamic"]["hitCount"]);
  EXPECT_EQ(after["dynamic"]["curKnifeCount"], before["dynamic"]["curKnifeCount"]);
  EXPECT_TRUE(after["battle"]["knife"].is_object());
  EXPECT_EQ(player.Attributes("gt_start_play").size(), 1u) << "a resume is not a new battle";
  // Reaching the next batch shows that the resumed battle can still be played, not just that its
  // numbers survived.
  EXPECT_TRUE(
      player.PlayUntil([](const Json& state) { return state["battle"]["curBatch"] == 1; }, BattlePlayer::Aimed));
}

// Back on the revive offer and on the fail dialog does what their buttons do: home, and the next "Start Game"
// plays a fresh battle.
TEST(BattleFlowTest, TheBackKeyOnTheReviveAndFailDialogsGoesHomeAndTheNextStartPlays) {
  for (const std::string dialog : {"ReliveDlg", "FailDlg"}) {
    BattlePlayer player(1);
    player.Tap("StartBtn");
    ASSERT_TRUE(player.PlayUntil([](const Json& state) { return DialogShown(state, "ReliveDlg"); },
                                 BattlePlayer::AimingAtNothing));
    // The fail dialog can only be reached through a used revive, so this round takes the advert
    // and then loses again.
    if (dialog == "FailDlg") {  // the revive offer is spent first
      player.Ads("success");
      player.Tap("AdReceiveBtn");
      player.Frames(10);
      ASSERT_TRUE(player.PlayUntil([](const Json& state) { return DialogShown(state, "FailDlg"); },
                                   BattlePlayer::AimingAtNothing));
    }
    player.Send({{"cmd", "key"}, {"key", "back"}});
    player.Frames(5);
    Json state = player.State();
    EXPECT_EQ(state["dialogs"], Json::array()) << dialog;
    EXPECT_TRUE(state["dynamic"]["isAirportManager"].get<bool>()) << dialog << ": home";
    EXPECT_EQ(player.Attributes("gt_end_play").size(), 1u) << dialog << ": the lost level is reported";
    EXPECT_EQ(player.Tap("StartBtn"), "StartBtn") << dialog;
    player.Frames(10);
    state = player.State();
    EXPECT_TRUE(state["dynamic"]["isBegain"].get<bool>()) << dialog << ": a new battle";
    EXPECT_FALSE(state["dynamic"]["isAirportManager"].get<bool>()) << dialog;
    // Knives and misses are back at their starting values, so nothing of the lost run leaks into
    // the new one.
    EXPECT_EQ(state["dynamic"]["curKnifeCount"], 5) << dialog;
    EXPECT_EQ(state["dynamic"]["miss"], 0) << dialog;
    EXPECT_TRUE(state["battle"]["knife"].is_object()) << dialog;
    // One start for the lost battle and one for the new; the revive on the way to the fail dialog
    // adds none, unlike a fresh start.
    EXPECT_EQ(player.Attributes("gt_start_play").size(), 2u) << dialog;
  }
}

// A level lost at its second stage is reported as lost there, not at the first stage of the level built anew.
TEST(BattleFlowTest, ALostLevelIsReportedAtTheStageItWasLostAt) {
  BattlePlayer player(1);
  player.Tap("StartBtn");
  // Waits for the turn to the second batch to end, so that the misses that follow are all thrown
  // there.
  ASSERT_TRUE(player.PlayUntil(
      [](const Json& state) { return state["battle"]["curBatch"] == 1 && !state["battle"]["isRotaing"].get<bool>(); },
      BattlePlayer::Aimed));
  ASSERT_TRUE(player.PlayUntil([](const Json& state) { return DialogShown(state, "ReliveDlg"); },
                               BattlePlayer::AimingAtNothing));
  player.Advance(2.5);  // the give-up button shows after 2 s
  EXPECT_EQ(player.Tap("HideBtn"), "HideBtn");
  player.Frames(5);
  const std::vector<std::string> ends = player.Attributes("gt_end_play");
  ASSERT_EQ(ends.size(), 1u);
  // The stage lost at has curBatch 1 and is reported as 2. A report made after the level was
  // rebuilt would say 1.
  EXPECT_EQ(ends[0].rfind(
                R"({"ectype_type":"普通模式","ectype_id":1,"ectype_num":2,"ectype_mode":"普通关","result":"fail")", 0),
            0u)
      << ends[0];
}

// From level 11 on half the targets patrol: each one moves up and down, wherever its batch stands.
TEST(BattleFlowTest, EveryPatrollerPatrols) {
  for (int level : {11, 15, 25}) {
    BattlePlayer player(level);
    player.Tap("StartBtn");
    player.Advance(3.0);
    int patrollers = 0;
    const Json battle = player.Battle();
    for (const Json& target : battle["targets"]) {
      const std::string motion = target["motion"];
      EXPECT_NE(motion, "still") << level;
      // The comparison adds 1 for each patroller. Requiring at least one below also catches an
      // empty target list, for which the loop would check nothing.
      patrollers += motion == "patrol";
    }
    EXPECT_GT(patrollers, 0) << level;
  }
}

// In a window the driver's keys go through the display's keyboard events: Space throws, F11 switches to
// fullscreen and back. Headless there is no window to switch.
TEST(BattleFlowTest, TheKeysComeThroughTheWindowsKeyboard) {
  BattlePlayer player(1, "en", BattlePlayer::Display::Offscreen);
  player.Tap("StartBtn");
  player.Advance(1.0);
  const Json before = player.Battle()["knife"];
  ASSERT_TRUE(before.is_object());
  EXPECT_EQ(player.Send({{"cmd", "key"}, {"key", "space"}})["ok"], true);
  player.Frames(2);
  const Json after = player.Battle()["knife"];
  // Two frames after the key the throw can show in three ways: no knife listed, the knife in
  // flight, or the next one already there under another id.
  EXPECT_TRUE(after.is_null() || after["flying"].get<bool>() || after["id"] != before["id"]) << "Space threw";
  // Each answer gives the mode after the switch, so the second press must bring the window back.
  EXPECT_EQ(player.Send({{"cmd", "key"}, {"key", "f11"}})["fullscreen"], true);
  EXPECT_EQ(player.Send({{"cmd", "key"}, {"key", "f11"}})["fullscreen"], false);

  BattlePlayer headless(1);
  EXPECT_TRUE(headless.Send({{"cmd", "key"}, {"key", "f11"}}).contains("error"));
  // A key that has no use here is answered with an error as well, instead of being passed over in
  // silence.
  EXPECT_TRUE(headless.Send({{"cmd", "key"}, {"key", "tab"}}).contains("error"));
}

}  // namespace
