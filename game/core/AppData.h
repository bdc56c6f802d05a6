#pragma once
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/config/AttributeInfo.h"
#include "game/core/CoinDailyAttribute.h"
#include "game/core/GratisInfo.h"
#include "game/core/GuideId.h"
#include "game/core/LanguageType.h"
#include "game/core/UmengStatisticsInfo.h"

// The player's record: money, knife progress, the grid, settings, boost timers, daily counters and the
// tutorial. One instance per process, loaded from the settings store on first use and written back by
// SaveData. Times are record seconds (Utils::Now). The public fields are stored in declaration order as the
// "AppData" text; the four maps are stored under keys of their own.
class AppData {
 public:
  // A new record: start values, this device's id and today as the day of the last daily reset.
  AppData();

  // The record, loaded on first use: the saved texts, the daily reset, then Init.
  static AppData& Instance();
  // Drops the record so the next Instance() loads it again (tests and benchmarks only).
  static void ResetForTests();

  // Stamps outTime and writes the five texts in one transaction; false when the store could not commit.
  bool SaveData();
  // Start-of-process accounting: start time, then the time away credited to the boost timers and energy.
  void Init();

  std::map<int, int>& achieveDic() { return _achieveDic; }
  std::map<CoinDailyAttribute, int>& coinDailyDic() { return _coinDailyDic; }
  std::map<int, int>& coinRatesDic() { return _coinRatesDic; }
  std::map<int, int>& diamondsRateDic() { return _diamondsRateDic; }
  const std::map<int, int>& achieveDic() const { return _achieveDic; }
  const std::map<CoinDailyAttribute, int>& coinDailyDic() const { return _coinDailyDic; }
  const std::map<int, int>& coinRatesDic() const { return _coinRatesDic; }
  const std::map<int, int>& diamondsRateDic() const { return _diamondsRateDic; }

  // The fire constant curve of the attributes (see Economy::KnifeFireConst).
  int64_t GetKnifeFireConst(int level = 999) const;
  // Per stored attribute: its level, its value at that level and the coin price of that level.
  std::map<CoinDailyAttribute, AttributeInfo> GetCoinDailyAttribute() const;

  LanguageType languageType = LanguageType::English;
  std::string id;
  std::string nickName;
  std::string avatarUrl;
  float volume = 1.0f;
  bool isEffectOn = true;
  bool isMusicOn = true;
  bool isShock = true;
  bool isFirstSign = true;
  int videoCount = 10;
  UmengStatisticsInfo umengStatisticsInfo;  // never stored
  std::vector<int> scabbardIds = {1, -2, -2, -2};
  std::vector<int> knifesIds = {1};
  int curMaxKnifeLevel = 1;
  int curMinKnifeLevel = 1;
  int curKnife = 1;
  int64_t averageProfit = 1;
  bool isFirstUpPlaneRate = true;
  int playerLevel = 1;
  double curKnifeExp = 1;
  double curLevelExp = 1;
  int64_t highestScore = 0;
  int curLevel = 1;
  double coinCount = 20000;
  double sliderCoin = 235;
  double diamonds = 0;
  int curEnergy = 80;
  double everyDayCoin = 0;
  float totalTime = 86400.0f;
  uint64_t curTime = 0;
  uint64_t outTime = 0;  // 0: never saved
  uint64_t outSpanTime = 0;
  uint64_t beginSwitchTime = 0;
  uint64_t endSwitchTime = 0;
  uint64_t switchTime = 0;
  std::chrono::milliseconds taskSpan{0};  // never stored
  float curEveryDayCoinTime = 0.0f;
  int payId = -1;
  int selfIndex = 2;
  int rankStart = 0;
  int rankCount = 20;
  int lastDailyDay = -1;
  int lastDailyAwardIndex = -1;
  int dailyCount = 0;
  bool isSignDot = false;
  float quickTotalTime = 1800.0f;
  float curQuickTime = 0.0f;
  int quickRate = 1;
  std::vector<int> completeTasks;
  int EverySynthetiseCount = 0;
  int SeeAdCount = 0;
  bool isTaskComplete = false;
  std::vector<int> completeAchieves;
  std::vector<int> killEnemies = {0};
  float propTime = 8.0f;
  bool isFree = false;
  int airdropCount = 0;
  int shopAirdropCount = 0;
  int shopId = 0;
  int planeProfitRate = 1;
  float ProfitRateTime = 0.0f;
  int gratisCount = 5;
  bool isAdGratis = false;
  bool isTurntableDouble = false;
  float propProbability = 0.5f;
  GratisInfo gratisInfo;
  int energyAdCount = 0;
  std::vector<GuideId> completeGuids = {GuideId::None};
  // Levels of the shop deliveries still to come, oldest first, so each arrives as the knife it was (a
  // record from before this list delivers the ones it lacks at shopId).
  std::vector<int> shopDeliveries;

 private:
  static std::unique_ptr<AppData> Load();
  void ReadRecord(const std::string& text);
  void ReadMaps();
  void DailyResetOnLoad();
  uint64_t SecondsAway() const;

  std::map<int, int> _achieveDic;
  std::map<CoinDailyAttribute, int> _coinDailyDic;
  std::map<int, int> _coinRatesDic;
  std::map<int, int> _diamondsRateDic;
};
