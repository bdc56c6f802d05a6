/*
 * Turns a finished session into one CSV line, with the matching header beside it. CsvLine appends
 * the fields through put in the order CsvHeader names them, so a new column has to go into both at
 * the same place. Neither string ends in a newline.
 */
#include "app/sim/SessionRow.h"

#include <cstdio>

namespace {

// Money is written in whole coins (the counter shows no fractions), rates with two decimals.
std::string Whole(double value) {
  // Rounds rather than cuts: 1234.6 becomes 1235.
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", value);
  return text;
}

std::string Rate(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

}  // namespace

std::string SessionRow::CsvHeader() {
  return "day,session,coins,diamonds,best_knife,player_level,open_slots,income_shown,income_paid,battle_level,"
         "battle_score,battle_levels_played,purchases,merges,sales,gift_boxes,airdrops,adverts,coins_slots,"
         "coins_away,coins_battles,coins_rewards,coins_sales,coins_spent,away_in_background,looks,"
         "looks_nothing_affordable,looks_full_no_pair";
}

std::string SessionRow::CsvLine() const {
  std::string line;
  // The comma goes before a field, and an empty line marks the first one; this works because the
  // first field, the day, is never empty text.
  auto put = [&](const std::string& field) {
    if (!line.empty()) line += ',';
    line += field;
  };
  for (long long n : {(long long)day, (long long)session}) put(std::to_string(n));
  put(Whole(coins));
  put(Whole(diamonds));
  for (long long n : {(long long)bestKnife, (long long)playerLevel, (long long)openSlots, incomeShown})
    put(std::to_string(n));
  put(Rate(incomePaid));
  for (long long n : {(long long)battleLevel, counts.battleScore, (long long)counts.battleLevels,
                      (long long)counts.purchases, (long long)counts.merges, (long long)counts.sales,
                      (long long)counts.giftBoxes, (long long)counts.airdrops, (long long)counts.adverts})
    put(std::to_string(n));
  // Fills the columns from coins_slots to coins_sales in the ledger's order, so a source added or
  // moved there needs the header changed too.
  for (double coins : coinsBySource) put(Whole(coins));
  put(Whole(coinsSpent));
  put(awayInBackground ? "1" : "0");
  for (int n : {counts.looks, counts.nothingAffordable, counts.fullWithoutPair}) put(std::to_string(n));
  return line;
}
