// The balance simulator through the real binary: three game days of a casual player give a CSV whose columns
// are the documented ones, whose best knife never falls and whose coins add up by source; the same seed gives
// the same sessions byte for byte. The sanitizer build, many times slower a frame, plays one day (its battles
// included) and leaves the comparison of seeds to the normal build.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameRun.h"
#include "TempFolder.h"
#include "support/Sanitized.h"

namespace {

using Row = std::vector<std::string>;

#ifdef KW_SANITIZED_BUILD
constexpr int kDays = 1;
#else
constexpr int kDays = 3;
#endif

const Row kColumns = {"day",
                      "session",
                      "coins",
                      "diamonds",
                      "best_knife",
                      "player_level",
                      "open_slots",
                      "income_shown",
                      "income_paid",
                      "battle_level",
                      "battle_score",
                      "battle_levels_played",
                      "purchases",
                      "merges",
                      "sales",
                      "gift_boxes",
                      "airdrops",
                      "adverts",
                      "coins_slots",
                      "coins_away",
                      "coins_battles",
                      "coins_rewards",
                      "coins_sales",
                      "coins_spent",
                      "away_in_background",
                      "looks",
                      "looks_nothing_affordable",
                      "looks_full_no_pair"};
const Row kSources = {"coins_slots", "coins_away", "coins_battles", "coins_rewards", "coins_sales"};

std::string Read(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<Row> Csv(const std::string& text) {
  std::vector<Row> rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    Row row;
    std::istringstream fields(line);
    for (std::string field; std::getline(fields, field, ',');) row.push_back(field);
    rows.push_back(row);
  }
  return rows;
}

double Column(const Row& row, const std::string& name) {
  for (size_t i = 0; i < kColumns.size(); ++i)
    if (kColumns[i] == name) return std::stod(row.at(i));
  ADD_FAILURE() << "no column " << name;
  return 0;
}

GameRun Simulate(const std::string& days, const std::string& out) {
  return GameRun::Of({"--simulate", days, "--player", "casual", "--out", out, "--seed", "5"});
}

// One run for the suite: the game's frames are what a simulated day costs.
class SimulationFlow : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    days = new TempFolder();
    daysRun = new GameRun(Simulate(std::to_string(kDays), days->path()));
  }
  static void TearDownTestSuite() {
    delete daysRun;
    delete days;
  }
  static std::string Days(const std::string& file) { return days->path() + "/" + file; }

  static inline TempFolder* days = nullptr;
  static inline GameRun* daysRun = nullptr;
  TempFolder folder;
};

TEST_F(SimulationFlow, DaysOfACasualPlayerAddUpSessionBySession) {
  ASSERT_EQ(daysRun->status, 0) << daysRun->output;
  const std::string bar = "day " + std::to_string(kDays) + "/" + std::to_string(kDays);
  EXPECT_NE(daysRun->output.find(bar), std::string::npos) << "a progress bar on standard error";

  const std::vector<Row> rows = Csv(Read(Days("sessions.csv")));
  ASSERT_EQ(rows.size(), 1u + 3 * kDays) << "a header and three sessions a day";
  EXPECT_EQ(rows[0], kColumns);
  const nlohmann::json summary = nlohmann::json::parse(Read(Days("summary.json")));
  double coins = summary["start_coins"];
  int best = 1;
  for (size_t i = 1; i < rows.size(); ++i) {
    const Row& row = rows[i];
    ASSERT_EQ(row.size(), kColumns.size()) << "session " << i;
    EXPECT_GE(Column(row, "best_knife"), best) << "the best knife never falls (session " << i << ")";
    best = int(Column(row, "best_knife"));
    for (const std::string& source : kSources) coins += Column(row, source);
    coins -= Column(row, "coins_spent");
    // Each written figure is rounded to a whole coin.
    EXPECT_NEAR(Column(row, "coins"), coins, 8.0 * double(i) + 1e-9 * coins) << "coins by source, session " << i;
    coins = Column(row, "coins");
  }
  EXPECT_EQ(summary["days_to_knife"]["10"]["day"], 1) << "knife level 10 on the first day";
  EXPECT_GT(Column(rows.back(), "coins_away"), 0) << "a quitting player is paid for the time away";
  EXPECT_GT(summary["coins_by_source"]["coins"]["battles"].get<double>(), 0) << "the bot wins battles";
}

// A day of the same seed again: byte for byte the first day of the longer run.
TEST_F(SimulationFlow, TheSameSeedPlaysTheSameSessions) {
  if (kDays == 1) GTEST_SKIP() << "the sanitizer build plays one simulated day (the normal build compares seeds)";
  ASSERT_EQ(Simulate("1", folder.path()).status, 0);
  const std::string oneDay = Read(folder.path() + "/sessions.csv");
  const std::string longer = Read(Days("sessions.csv"));
  ASSERT_EQ(std::count(oneDay.begin(), oneDay.end(), '\n'), 1 + 3);
  EXPECT_EQ(oneDay, longer.substr(0, oneDay.size()));
}

TEST_F(SimulationFlow, ABadCommandLineIsRefusedWithItsReason) {
  const struct {
    std::vector<std::string> args;
    const char* reason;
  } cases[] = {
      {{"--simulate", "3", "--player", "whale", "--out", folder.path()}, "unknown player kind whale"},
      {{"--simulate", "3"}, "--simulate needs --out DIR"},
      {{"--simulate", "0", "--out", folder.path()}, "--simulate takes a number of days above 0"},
  };
  for (const auto& c : cases) {
    const GameRun run = GameRun::Of(c.args);
    EXPECT_EQ(run.status, 2) << c.reason;
    EXPECT_NE(run.output.find(c.reason), std::string::npos) << run.output;
  }
}

}  // namespace
