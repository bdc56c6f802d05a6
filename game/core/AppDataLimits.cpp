/*
 * Brings a player record within its legal ranges and keeps a list of what had to change. Mend
 * passes the record's fields one after another to a Mender, which compares the present value with
 * the legal one and, only where they differ, stores both as text and overwrites the field. Lists
 * are first rebuilt by the helpers below and then compared whole. Describe turns the resulting
 * changes into one line of text.
 */
#include "game/core/AppDataLimits.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <sstream>

#include "game/core/AppData.h"
#include "game/core/Boosts.h"

namespace {

using Change = AppDataLimits::Change;

// Streams at the default six significant digits, so a large double is rounded: 1234567.0 reads
// 1.23457e+06. Two nearby values can therefore look alike in a Change although they differ; the
// text is for reading, not for restoring.
template <class T>
std::string Text(const T& value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

template <class T>
std::string Text(const std::vector<T>& values) {
  // Appended piece by piece: a "," + std::string join trips GCC 12's false -Wrestrict at -O3.
  std::string text = "[";
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) text += ',';
    text += Text(values[i]);
  }
  text += ']';
  return text;
}

const char* AttributeName(CoinDailyAttribute attribute) {
  return attribute == CoinDailyAttribute::AttributeCoinValues ? "AttributeCoinValues" : "AttributeDailyIncome";
}

// Collects the changes while the record is mended, one member at a time.
class Mender {
 public:
  explicit Mender(std::vector<Change>& changes) : changes_(changes) {}

  template <class T>
  void Within(const char* name, T& value, T lowest, T highest) {
    Set(name, value, std::clamp(value, lowest, highest));
  }

  // A floating value made finite and held within [lowest, highest]; not a number becomes lowest.
  template <class T>
  void Finite(const char* name, T& value, T lowest = std::numeric_limits<T>::lowest(),
              T highest = std::numeric_limits<T>::max()) {
    // The test for not a number must come before clamp, whose comparisons would all be false for
    // it and hand it back unchanged. Infinities end at the nearer bound.
    Set(name, value, std::isnan(value) ? lowest : std::clamp(value, lowest, highest));
  }

  template <class T>
  void Set(const std::string& name, T& value, const T& legal) {
    if (value == legal) return;  // never true for a value that is not a number
    changes_.push_back({name, Text(value), Text(legal)});
    value = legal;
  }

  void List(const char* name, std::vector<int>& values, std::vector<int> legal) {
    if (values == legal) return;
    // One change covers the whole list, even when a single item differs. The texts must be made
    // before the move below gives the contents of legal away.
    changes_.push_back({name, Text(values), Text(legal)});
    values = std::move(legal);
  }

  void Levels(const char* storeKey, std::map<CoinDailyAttribute, int>& levels) {
    for (auto& [attribute, level] : levels) {
      const std::string name = std::string(storeKey) + "." + AttributeName(attribute);
      Within(name.c_str(), level, 1, INT_MAX - 1);  // the next level must still be countable
    }
  }

  void Counts(const char* storeKey, std::map<int, int>& counts) {
    for (auto& [key, count] : counts) {
      // Only negatives are mended: 0 and every positive count pass, however large, and the keys
      // are not checked.
      if (count >= 0) continue;
      changes_.push_back({std::string(storeKey) + "." + std::to_string(key), Text(count), "0"});
      count = 0;
    }
  }

 private:
  std::vector<Change>& changes_;
};

bool IsKnifeLevel(int id) { return id >= 1 && id <= AppDataLimits::kMaxKnifeLevel; }

// A slot id of the table: an out-of-table knife becomes the highest knife, anything else unknown empty.
int LegalSlotId(int id) {
  // 31 becomes 30, 0 and -5 become -2 (empty), while -1 (gift box) and 1 to 30 stay.
  if (id > AppDataLimits::kMaxKnifeLevel) return AppDataLimits::kMaxKnifeLevel;
  if (IsKnifeLevel(id) || id == AppDataLimits::kGiftBoxSlot) return id;
  return AppDataLimits::kEmptySlot;
}

// Slots past the twelfth are dropped and a short grid is filled up with empty ones: [3, 45]
// becomes [3, 30, -2, -2]. A grid of 4 to 12 slots keeps its length.
std::vector<int> LegalGrid(const std::vector<int>& slots) {
  std::vector<int> grid;
  for (size_t i = 0; i < slots.size() && i < AppDataLimits::kMaxSlots; ++i) grid.push_back(LegalSlotId(slots[i]));
  grid.resize(std::max(grid.size(), AppDataLimits::kMinSlots), AppDataLimits::kEmptySlot);
  return grid;
}

// Each item held within [lowest, highest].
std::vector<int> Held(const std::vector<int>& items, int lowest, int highest) {
  std::vector<int> legal;
  // Items are clamped, never dropped, so order and length survive and an empty list stays empty.
  for (int item : items) legal.push_back(std::clamp(item, lowest, highest));
  return legal;
}

// The knife levels reached: each held within the table, and at least the first.
std::vector<int> LegalLevels(const std::vector<int>& levels) {
  // [0, 31] becomes [1, 30], and an empty list becomes [1].
  std::vector<int> legal = Held(levels, 1, AppDataLimits::kMaxKnifeLevel);
  if (legal.empty()) legal.push_back(1);
  return legal;
}

}  // namespace

std::vector<Change> AppDataLimits::Mend(AppData& r) {
  std::vector<Change> changes;
  Mender m(changes);
  constexpr double kMaxDouble = std::numeric_limits<double>::max();
  m.Finite("volume", r.volume, 0.0f, 1.0f);
  m.Within("videoCount", r.videoCount, 0, INT_MAX);
  m.List("scabbardIds", r.scabbardIds, LegalGrid(r.scabbardIds));
  m.List("knifesIds", r.knifesIds, LegalLevels(r.knifesIds));
  m.Within("curMaxKnifeLevel", r.curMaxKnifeLevel, 1, kMaxKnifeLevel);
  m.Within("curMinKnifeLevel", r.curMinKnifeLevel, 1, kMaxKnifeLevel);
  m.Within("curKnife", r.curKnife, 1, kMaxKnifeLevel);
  // The type is spelled out because the literal 0 is an int and would clash with int64_t in
  // deduction.
  m.Within<int64_t>("averageProfit", r.averageProfit, 0, INT64_MAX);
  m.Within("playerLevel", r.playerLevel, 1, kMaxPlayerLevel);
  m.Finite("curKnifeExp", r.curKnifeExp, 0.0, kMaxDouble);
  m.Finite("curLevelExp", r.curLevelExp, 0.0, kMaxDouble);
  m.Within<int64_t>("highestScore", r.highestScore, 0, INT64_MAX);
  m.Within("curLevel", r.curLevel, 1, INT_MAX - 1);  // the next level must still be countable
  m.Finite("coinCount", r.coinCount, 0.0, kMaxDouble);
  m.Finite("sliderCoin", r.sliderCoin, 0.0, kMaxDouble);
  m.Finite("diamonds", r.diamonds, 0.0, kMaxDouble);
  m.Within("curEnergy", r.curEnergy, 0, INT_MAX);
  m.Finite("everyDayCoin", r.everyDayCoin, 0.0, kMaxDouble);
  // Negative values are legal here, since the range starts a full clock reach below one day's
  // seconds: -5 is kept, while 90000 becomes 86400.
  m.Finite("totalTime", r.totalTime, kDaySeconds - kClockReach, kDaySeconds);  // only ever counts down
  m.Finite("curEveryDayCoinTime", r.curEveryDayCoinTime, 0.0f, kClockReach);
  m.Within("lastDailyAwardIndex", r.lastDailyAwardIndex, -1, INT_MAX - 1);
  m.Within("dailyCount", r.dailyCount, 0, kSignInDays - 1);
  m.Finite("quickTotalTime", r.quickTotalTime, 0.0f, Boosts::kSpeedUpCap);
  m.Finite("curQuickTime", r.curQuickTime, 0.0f);
  // 1 and 2 are the rates Boosts::FollowTimers sets, so a change of kSpeedUpRate must be carried
  // over to this range; the 5 for planeProfitRate goes with kProfitRate in the same way.
  m.Within("quickRate", r.quickRate, 1, 2);
  m.List("completeTasks", r.completeTasks, Held(r.completeTasks, 0, INT_MAX));
  m.Within("EverySynthetiseCount", r.EverySynthetiseCount, 0, INT_MAX - 1);
  m.Within("SeeAdCount", r.SeeAdCount, 0, INT_MAX - 1);
  m.List("completeAchieves", r.completeAchieves, Held(r.completeAchieves, 0, INT_MAX));
  m.List("killEnemies", r.killEnemies, Held(r.killEnemies, 0, INT_MAX));
  m.Finite("propTime", r.propTime, 0.0f, kDaySeconds);
  m.Within("airdropCount", r.airdropCount, 0, INT_MAX - 1);
  m.Within("shopAirdropCount", r.shopAirdropCount, 0, INT_MAX - 1);
  m.Within("shopId", r.shopId, 0, kMaxKnifeLevel);  // 0: no delivery pending
  m.Within("planeProfitRate", r.planeProfitRate, 1, 5);
  m.Finite("ProfitRateTime", r.ProfitRateTime, 0.0f);
  m.Within("gratisCount", r.gratisCount, 0, INT_MAX);
  m.Finite("propProbability", r.propProbability, 0.0f, 1.0f);
  m.Within("gratisInfo.count", r.gratisInfo.count, 0, INT_MAX);
  m.Within("energyAdCount", r.energyAdCount, 0, INT_MAX);
  // Unlike shopId, an entry of 0 is not legal here and becomes 1.
  m.List("shopDeliveries", r.shopDeliveries, Held(r.shopDeliveries, 1, kMaxKnifeLevel));
  m.Levels("CoinDailyData", r.coinDailyDic());
  m.Counts("CoinRatesData", r.coinRatesDic());
  m.Counts("AchieveData", r.achieveDic());
  m.Counts("DiamondsRateData", r.diamondsRateDic());
  return changes;
}

std::string AppDataLimits::Describe(const std::vector<Change>& changes) {
  std::string text;
  for (const Change& c : changes) {
    if (!text.empty()) text += ", ";
    text.append(c.member).append(" ").append(c.was).append(" -> ").append(c.now);
  }
  return text;
}
