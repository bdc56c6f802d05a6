/*
 * Condenses the session rows of a simulated run into one JSON report. Of gathers the parts:
 * DayOfKnife for the milestones, Stalls, Sources, and TimeAway, which includes DailyShares. The
 * rows have to be in the order they were played, because the last one stands for the final state
 * and the projection measures from a middle row to it. The helpers keep no state, and Share guards
 * the divisions that could meet an empty total.
 */
#include "app/sim/SimSummary.h"

#include <algorithm>
#include <array>
#include <map>

#include <cmath>
#include "app/sim/SimPlayer.h"

namespace {

using Json = SimSummary::Json;

constexpr std::array<int, 3> kKnifeMilestones = {10, 20, 30};
// Indexed like coinsBySource, so the names must stay in the order of CoinSource.
constexpr std::array<const char*, CoinLedger::kSources> kSourceNames = {"slots", "away", "battles", "rewards", "sales"};

double Share(double part, double whole) { return whole > 0 ? part / whole : 0.0; }

// Rounded for reading; the CSV keeps the exact figures.
double Rounded(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

// Days elapsed at the end of a session: day 1 session 3 gives 1.0, day 2 session 1 gives 1.33.
double Fraction(int day, int session) { return day - 1 + double(session) / SimPlayer::kSessionsPerDay; }

}  // namespace

Json SimSummary::Of(const std::vector<SessionRow>& rows, const std::string& player, double startCoins) {
  Json days = Json::object();
  for (int level : kKnifeMilestones) days[std::to_string(level)] = DayOfKnife(rows, level);
  // Without rows the report still has all its keys, with zeros for the day and the levels.
  const SessionRow* last = rows.empty() ? nullptr : &rows.back();
  return {{"player", player},
          {"days", last ? last->day : 0},
          {"sessions", rows.size()},
          {"start_coins", startCoins},
          {"best_knife", last ? last->bestKnife : 0},
          {"player_level", last ? last->playerLevel : 0},
          {"battle_level", last ? last->battleLevel : 0},
          {"days_to_knife", days},
          {"stalls", Stalls(rows)},
          {"coins_by_source", Sources(rows)},
          {"time_away", TimeAway(rows)}};
}

// The day a level was first held; else when the second half's pace would reach it, or null for no progress.
Json SimSummary::DayOfKnife(const std::vector<SessionRow>& rows, int level) {
  for (const SessionRow& row : rows)
    if (row.bestKnife >= level) return {{"day", row.day}, {"projected", false}};
  if (rows.size() < 2) return {{"day", nullptr}, {"projected", true}};
  // Only the second half sets the pace, so the quick early levels do not flatter it. With six rows
  // over two days, from is day 2 session 1 (1.33) and to is day 2 session 3 (2.0). Going from
  // knife 6 to 8 is 3 levels a day, so level 10 falls at 2.67, reported as day 3.
  const SessionRow& from = rows[rows.size() / 2];
  const SessionRow& to = rows.back();
  const double elapsed = Fraction(to.day, to.session) - Fraction(from.day, from.session);
  // With two rows both ends are the same row, so elapsed is 0 and the pace counts as none.
  const double pace = elapsed > 0 ? (to.bestKnife - from.bestKnife) / elapsed : 0.0;
  if (pace <= 0) return {{"day", nullptr}, {"projected", true}, {"levels_per_day", 0.0}};
  const double day = std::ceil(Fraction(to.day, to.session) + (level - to.bestKnife) / pace);
  return {{"day", day}, {"projected", true}, {"levels_per_day", Rounded(pace, 3)}};
}

Json SimSummary::Stalls(const std::vector<SessionRow>& rows) {
  // Summed over the whole run before dividing, so a session with many looks weighs more than one
  // with few.
  long long looks = 0, broke = 0, stuck = 0;
  for (const SessionRow& row : rows) {
    looks += row.counts.looks;
    broke += row.counts.nothingAffordable;
    stuck += row.counts.fullWithoutPair;
  }
  return {{"looks", looks},
          {"nothing_affordable", Rounded(Share(double(broke), double(looks)), 4)},
          {"full_grid_no_pair", Rounded(Share(double(stuck), double(looks)), 4)}};
}

Json SimSummary::Sources(const std::vector<SessionRow>& rows) {
  std::array<double, CoinLedger::kSources> totals{};
  double spent = 0;
  for (const SessionRow& row : rows) {
    for (size_t i = 0; i < totals.size(); ++i) totals[i] += row.coinsBySource[i];
    spent += row.coinsSpent;
  }
  double all = 0;
  for (double total : totals) all += total;
  Json coins = Json::object();
  Json shares = Json::object();
  for (size_t i = 0; i < totals.size(); ++i) {
    coins[kSourceNames[i]] = std::round(totals[i]);
    // Taken from the unrounded totals, as a part of the coins earned; what was spent does not
    // enter.
    shares[kSourceNames[i]] = Rounded(Share(totals[i], all), 4);
  }
  return {{"coins", coins}, {"shares", shares}, {"spent", std::round(spent)}};
}

// The time away's share of each day's coins, from the second day on (the first starts with no absence).
Json SimSummary::DailyShares(const std::vector<SessionRow>& rows) {
  std::map<int, std::pair<double, double>> days;  // day -> away, all
  for (const SessionRow& row : rows) {
    if (row.day < 2) continue;
    // A day seen for the first time starts as a pair of zeros, and its sessions then add up in it.
    auto& [away, all] = days[row.day];
    away += row.coinsBySource[size_t(CoinSource::TimeAway)];
    for (double coins : row.coinsBySource) all += coins;
  }
  if (days.empty()) return nullptr;
  // Shares lie between 0 and 1, so the first day replaces both starting values. A day that earned
  // nothing counts as 0 and pulls the minimum down.
  double low = 1.0, high = 0.0;
  for (const auto& [day, coins] : days) {
    low = std::min(low, Share(coins.first, coins.second));
    high = std::max(high, Share(coins.first, coins.second));
  }
  return {{"min", Rounded(low, 4)}, {"max", Rounded(high, 4)}};
}

// What one 7 h 50 min absence paid, by how the player left: quitting or in the background.
Json SimSummary::TimeAway(const std::vector<SessionRow>& rows) {
  double quit = 0, background = 0;
  int quits = 0, backgrounds = 0;
  // Begins at the second row because a row holds the absence before its session, and the first has
  // none.
  for (size_t i = 1; i < rows.size(); ++i) {
    const double away = rows[i].coinsBySource[size_t(CoinSource::TimeAway)];
    if (rows[i].awayInBackground) {
      background += away;
      ++backgrounds;
    } else {
      quit += away;
      ++quits;
    }
  }
  const double perQuit = quits ? quit / quits : 0.0;
  const double perBackground = backgrounds ? background / backgrounds : 0.0;
  Json away = {{"absences_quit", quits},
               {"absences_background", backgrounds},
               {"coins_per_absence_quit", std::round(perQuit)},
               {"coins_per_absence_background", std::round(perBackground)}};
  // Left out unless both ways of leaving occurred. With 300 coins per background absence and 200
  // per quit it is 1.5.
  if (quits && backgrounds) away["background_over_quit"] = Rounded(Share(perBackground, perQuit), 2);
  away["share_of_coins_by_day"] = DailyShares(rows);
  return away;
}
