#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

// The curves that set what knives cost and earn. Pure functions of the values they are given, so the
// screens pass in the record's fields and keep the results where they belong.
class Economy {
 public:
  // The knife the buy button offers: the candidate range, the chosen level and its price.
  struct BuyOffer {
    int minPlaneLevel = 1;
    int maxPlaneLevel = 1;
    int nowPlaneLevel = 1;
    double costCoin = 0;
  };

  // Coins for one more knife of `level` after `purchaseCount` purchases of that level (unrounded).
  static double KnifeCoinPrice(int level, int purchaseCount);
  // The cheapest candidate per level-1 knife equivalent; coinRates maps knife level -> purchases so far.
  static BuyOffer MinimumCoinCost(int curMaxKnifeLevel, const std::map<int, int>& coinRates);

  // Seconds of slot timer (frame time x quickRate) between two payouts of a level-`level` knife.
  static float SlotPayInterval(int level);
  static double SlotPayout(int level, double planeProfitRate);

  // Coins per second shown with "/S" and credited for time away; nothing when the grid holds no knife
  // (the caller then keeps its last figure). slotIds are the grid's slot ids; entries <= 0 are no knives.
  static std::optional<int64_t> ShownIncome(const std::vector<int>& slotIds, double planeProfitRate);
  // The offline-earnings dialog's coins per second; nothing when the grid holds no knife.
  static std::optional<int64_t> OfflineIncomeRate(const std::vector<int>& slotIds);
  // Coins earned while away: at most 5400 s of the income per second count.
  static double OfflineCoins(int64_t averageProfit, uint64_t outSpanTime);
  // The coins per second one knife of `level` earns in its slot at normal rates: the figure the knife shop
  // and the new-knife dialog show for it.
  static int64_t ShopIncomeLabel(int level);
  // The coins per second the grid's slots really pay, the profit boost included: the workshop's "/S" figure,
  // which for a single knife agrees with ShopIncomeLabel (ShownIncome, the record's averageProfit, counts
  // twice that plus one and stays the base of the battle's scores and the offline earnings).
  static int64_t PaidIncome(const std::vector<int>& slotIds, double planeProfitRate);

  // Coins a recycled knife of `level` pays: 2% of its price after `sold` purchases of that level.
  static double RecyclePayout(int level, int sold);

  // The rewards of a new player level P: diamonds, and coins from kFirstCoinLevel on.
  static constexpr int kFirstCoinLevel = 10;
  static double LevelUpDiamonds(int playerLevel);
  static double LevelUpCoins(int playerLevel);

  static float MergeExperience(int level);            // experience for merging two knives of `level`
  static float LevelExperienceGoal(int playerLevel);  // where the experience bar of that player level ends

  static int64_t KnifeFireConst(int level = 999);
  static double CoinValuesAttribute(int lv);   // value of the "coin values" attribute at level lv
  static double DailyIncomeAttribute(int lv);  // value of the "daily income" attribute at level lv
};
