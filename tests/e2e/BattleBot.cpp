/*
 * Plays a battle through the driver in a loop: fetch the state, note what it shows, look for an
 * ending, then act. Acting means a press, a held sweep key or one idle frame, and each adds its
 * frames to frames_, the clock behind both the time limits and the flight lengths. Notes come
 * before the ending is checked, so the last state is recorded too. lastAim_ and sweeps_ carry the
 * rhythm of presses and sweeps from one step to the next.
 */
#include "BattleBot.h"

namespace {

constexpr int kFps = 60;
constexpr double kFirstSweep = 0.4;  // from straight up to one side
constexpr double kSweep = 0.8;       // from one side to the other

bool Aimable(const std::string& aim) { return aim == "Target" || aim == "Boss" || aim == "core"; }

}  // namespace

BattleBot::Seen BattleBot::PlayLevel(double seconds) {
  game_.Send({{"cmd", "tap"}, {"name", "StartBtn"}});
  return Play(seconds);
}

BattleBot::Seen BattleBot::Play(double seconds) {
  seen_ = Seen();
  lastHp_ = 3;
  sweeps_ = 0;
  const int end = frames_ + int(seconds * kFps);
  while (frames_ < end) {
    Json state = State();
    Note(state);
    if (!state["dialogs"].empty()) {
      seen_.endDialog = state["dialogs"].back().get<std::string>();
      break;
    }
    Step(state);
  }
  return seen_;
}

bool BattleBot::PlayToCoinLevel(double seconds) {
  game_.Send({{"cmd", "tap"}, {"name", "StartBtn"}});
  seen_ = Seen();
  const int end = frames_ + int(seconds * kFps);
  while (frames_ < end) {
    Json state = State();
    Note(state);
    if (state["dynamic"]["isCoinLevel"].get<bool>()) return true;
    if (!state["dialogs"].empty()) return false;
    Step(state);
  }
  return false;
}

void BattleBot::Note(const Json& state) {
  const Json& battle = state["battle"];
  const Json& run = state["dynamic"];
  NoteFlight(battle);
  if (battle.is_object() && battle["boss"].is_object()) {
    const Json& boss = battle["boss"];
    if (seen_.bossKind.empty()) seen_.bossKind = boss["kind"];  // the next arena brings its own boss
    const int hp = boss["hp"];
    if (battle["aim"] == "Boss" && hp == 3 && battle["curBatch"] == battle["sumBatch"].get<int>() - 1)
      seen_.bossRevealed = true;
    // Only a fall counts: from 3 to 1 adds two hits, while a rise, as with a fresh boss, just
    // moves the baseline.
    if (hp < lastHp_) seen_.bossHits += lastHp_ - hp;
    lastHp_ = hp;
  }
  const bool coin = run["isCoinLevel"];
  if (coin && !seen_.coinLevel) seen_.scoreBeforeCoinLevel = run["hitCount"];
  // The score is still -1 until the first state after the coin level, so later hits do not
  // overwrite it.
  if (!coin && seen_.coinLevel && seen_.scoreAfterCoinLevel < 0) seen_.scoreAfterCoinLevel = run["hitCount"];
  seen_.coinLevel = seen_.coinLevel || coin;
  if (coin && battle.is_object()) seen_.maxPigs = std::max(seen_.maxPigs, int(battle["pigs"].size()));
  if (seen_.scoreAfterCoinLevel >= 0 && !seen_.boxOpened) seen_.boxOpened = BoxOpen();
}

void BattleBot::NoteFlight(const Json& battle) {
  const bool flying = battle.is_object() && battle["knife"].is_object() && battle["knife"]["flying"].get<bool>();
  const int id = flying ? battle["knife"]["id"].get<int>() : -1;
  // A new id restarts the clock, so two knives thrown back to back are not timed as one flight;
  // first seen at frame 100 and last at 130 gives 0.5 s.
  if (id != flyingId_) flightStart_ = frames_;
  flyingId_ = id;
  if (flying) seen_.longestFlight = std::max(seen_.longestFlight, double(frames_ - flightStart_) / kFps);
}

bool BattleBot::BoxOpen() {
  Json open = game_.Send({{"cmd", "find"}, {"name", "box/Open"}});
  return open.contains("active") && open["active"].get<bool>();
}

void BattleBot::Step(const Json& state) {
  const Json& battle = state["battle"];
  if (state["dynamic"]["isCoinLevel"].get<bool>()) {
    // The first sweep starts in the middle and lasts 24 frames; later ones cross the full width in
    // 48.
    const double seconds = sweeps_ == 0 ? kFirstSweep : kSweep;
    game_.Send({{"cmd", "sweep"}, {"key", sweeps_ % 2 == 0 ? "left" : "right"}, {"seconds", seconds}});
    ++sweeps_;
    frames_ += int(seconds * kFps);
    return;
  }
  const std::string aim = battle.is_object() && battle["aim"].is_string() ? battle["aim"].get<std::string>() : "";
  const bool ready = battle.is_object() && battle["knife"].is_object() && !battle["knife"]["flying"].get<bool>();
  // The same aim must be read in two steps running. Clearing it after a press makes the next throw
  // wait for two new readings.
  if (ready && Aimable(aim) && aim == lastAim_) {
    game_.Send({{"cmd", "press"}});
    frames_ += 2;
    lastAim_.clear();
    return;
  }
  lastAim_ = aim;
  game_.Send({{"cmd", "frames"}, {"n", 1}});
  frames_ += 1;
}
