#include "game/core/Economy.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Prices and curves are worked out in single precision, as the game always has; money is widened after.
constexpr float kLevelOneBase = 100.0f;
constexpr float kLevelOneGrowth = 1.07f;  // per purchase
constexpr float kHigherBase = 1600.0f;
constexpr float kHigherLevelGrowth = 3.1f;  // per level above 2
constexpr float kHigherGrowth = 1.175f;     // per purchase
constexpr int kOfferSpan = 8;               // the cheapest candidate is this far below the best knife
constexpr int kOfferTop = 4;                // and the dearest this far below
constexpr double kCoinsPerPayout = 0.5 * 25;
constexpr double kShownIncomeFactor = 25;  // the shown income counts twice what a slot really pays
constexpr uint64_t kOfflineCap = 5400;     // seconds of absence that earn at most
constexpr float kFireConstGrowth = 1.07f;
constexpr float kRecycleShare = 0.02f;
constexpr float kLevelUpCoinBase = 400000.0f;
constexpr float kLevelUpCoinGrowth = 3.3f;  // per player level above the first that pays coins
constexpr float kLevelUpDiamondsPerLevel = 0.25f;
constexpr float kLevelUpDiamondBase = 3.0f;

// Exponents are widened first: a level from a broken record may be anywhere in int's range.
float PowF(float base, int64_t exponent) { return std::pow(base, float(exponent)); }

// A curve's value as a whole number, held at int64's ends where a huge level takes it past them.
int64_t SaturatedInt64(double value) {
  constexpr double kLimit = 9223372036854775807.0;  // rounds to 2^63, the first value past the range
  if (std::isnan(value)) return 0;
  if (value >= kLimit) return std::numeric_limits<int64_t>::max();
  if (value <= -kLimit) return std::numeric_limits<int64_t>::min();
  return int64_t(value);
}

int PurchaseCount(const std::map<int, int>& coinRates, int level) {
  auto it = coinRates.find(level);
  return it == coinRates.end() ? 0 : it->second;  // a level never bought counts no purchases
}

// 1 plus the truncated terms of the knives on the grid, summed in single precision.
template <typename Term>
std::optional<int64_t> IncomeSum(const std::vector<int>& slotIds, Term term) {
  float sum = 1.0f;
  bool anyKnife = false;
  for (int level : slotIds) {
    if (level <= 0) continue;
    anyKnife = true;
    sum += float(std::trunc(term(level)));
  }
  if (!anyKnife) return std::nullopt;
  return SaturatedInt64(sum);
}

// Coins per second of one knife at normal rates, single precision.
float KnifeIncomePerSecond(int level) {
  return PowF(2.0f, int64_t(level) - 1) * 0.5f * 25.0f / Economy::SlotPayInterval(level);
}

}  // namespace

double Economy::KnifeCoinPrice(int level, int purchaseCount) {
  if (level <= 1) return kLevelOneBase * PowF(kLevelOneGrowth, purchaseCount);
  return kHigherBase * PowF(kHigherLevelGrowth, int64_t(level) - 2) * PowF(kHigherGrowth, purchaseCount);
}

Economy::BuyOffer Economy::MinimumCoinCost(int curMaxKnifeLevel, const std::map<int, int>& coinRates) {
  BuyOffer offer;
  offer.costCoin = std::numeric_limits<double>::max();
  const int best = std::max(curMaxKnifeLevel, 1);  // below 1 the subtractions could overflow
  offer.minPlaneLevel = std::max(best - kOfferSpan, 1);
  offer.maxPlaneLevel = std::max(best - kOfferTop, 1);
  offer.nowPlaneLevel = offer.minPlaneLevel;
  double cheapest = std::numeric_limits<double>::max();
  for (int level = offer.minPlaneLevel; level <= offer.maxPlaneLevel; ++level) {
    const double price = KnifeCoinPrice(level, PurchaseCount(coinRates, level));
    // Price per level-1 knife equivalent; the strict test lets the lower level win a tie.
    const double weighted = price / std::pow(2.0, level - offer.maxPlaneLevel + 4);
    if (weighted < cheapest) {
      cheapest = weighted;
      offer.nowPlaneLevel = level;
      offer.costCoin = price;
    }
  }
  return offer;
}

float Economy::SlotPayInterval(int level) { return 1.0f + 50.4f / (float(level) + 8.6f); }

double Economy::SlotPayout(int level, double planeProfitRate) {
  return std::pow(2.0, double(level) - 1) * kCoinsPerPayout * planeProfitRate;
}

std::optional<int64_t> Economy::ShownIncome(const std::vector<int>& slotIds, double planeProfitRate) {
  return IncomeSum(slotIds, [planeProfitRate](int level) {
    return std::pow(2.0, double(level) - 1) * kShownIncomeFactor * planeProfitRate / double(SlotPayInterval(level));
  });
}

std::optional<int64_t> Economy::OfflineIncomeRate(const std::vector<int>& slotIds) {
  return IncomeSum(slotIds, KnifeIncomePerSecond);
}

double Economy::OfflineCoins(int64_t averageProfit, uint64_t outSpanTime) {
  return double(averageProfit) * double(std::min(outSpanTime, kOfflineCap));
}

int64_t Economy::ShopIncomeLabel(int level) { return SaturatedInt64(KnifeIncomePerSecond(level)); }

// The price curve above level 1 even for level 1 (the recycle has always worked it out so), grown per sale.
double Economy::RecyclePayout(int level, int sold) {
  const float growth = level <= 1 ? kLevelOneGrowth : kHigherGrowth;
  return double(PowF(kHigherLevelGrowth, int64_t(level) - 2) * kHigherBase * PowF(growth, sold) * kRecycleShare);
}

double Economy::LevelUpDiamonds(int playerLevel) {
  return std::ceil(kLevelUpDiamondsPerLevel * float(playerLevel) + kLevelUpDiamondBase);
}

double Economy::LevelUpCoins(int playerLevel) {
  if (playerLevel < kFirstCoinLevel) return 0;
  return PowF(kLevelUpCoinGrowth, int64_t(playerLevel) - kFirstCoinLevel) * kLevelUpCoinBase;
}

int64_t Economy::PaidIncome(const std::vector<int>& slotIds, double planeProfitRate) {
  double sum = 0.0;
  for (int level : slotIds)
    if (level > 0) sum += double(KnifeIncomePerSecond(level)) * planeProfitRate;
  return SaturatedInt64(sum);
}

float Economy::MergeExperience(int level) { return PowF(2.0f, int64_t(level) - 1); }

float Economy::LevelExperienceGoal(int playerLevel) { return 6.0f * PowF(2.2f, int64_t(playerLevel) - 1); }

int64_t Economy::KnifeFireConst(int level) {
  if (level >= 1 && level <= 90) {
    return int64_t((1.0f - PowF(kFireConstGrowth, level)) * -211.5f / (kFireConstGrowth - 1.0f) + 23.5f);
  }
  // Worked in 64 bits: the same figures as 32-bit arithmetic for every real level, and no wrap-around.
  if (level >= 91 && level <= 210) return 42250LL * level - 2472500;
  return 30000LL * level + 100000;
}

double Economy::CoinValuesAttribute(int lv) { return double(6LL * lv); }

double Economy::DailyIncomeAttribute(int lv) { return double(21LL * lv); }
