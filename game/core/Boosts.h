#pragma once

class AppData;

// The two boosts of the workshop's income, as one rule over the record's timers and rates: the speed-up
// (slot timers run twice as fast) counts down on game time, the profit boost (five times each payout) on real
// time. A rate always follows its timer: boosted while the timer runs, 1 once it has run out, whether it ran
// out in play or while the game was closed. The app ticks it once a frame; the screens only show it.
class Boosts {
 public:
  static constexpr int kSpeedUpRate = 2;
  static constexpr int kProfitRate = 5;
  static constexpr float kSpeedUpGrant = 150.0f;  // seconds one speed-up advert adds
  static constexpr float kSpeedUpCap = 1800.0f;

  // One frame of game time (scaled) and of real time.
  static void Tick(AppData& data, float deltaTime, float unscaledDeltaTime);
  // Seconds the game was closed, taken off both timers.
  static void CountAway(AppData& data, float seconds);
  static void GrantSpeedUp(AppData& data);
  static void GrantProfit(AppData& data, float seconds);
  static void FollowTimers(AppData& data);
};
