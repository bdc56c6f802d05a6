/*
 * Checks how the player's record and its four level maps survive loading, mending and saving as
 * five JSON texts in a settings store. Each test gets a temporary store, a pinned clock and a
 * fixed device id. Text goes into the store first, then StartAt plays the start of a process and
 * SaveAndQuit its end, so a change reaches the next start only through the store. The record is
 * one shared instance that reads the store when it is created, which is why the clock, the cached
 * day and the instance are reset together. The loads are judged by the record's members, the log
 * lines and the backups left under ".corrupt." keys.
 */
#include "game/core/AppData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/DeviceClock.h"
#include "engine/storage/SettingsStore.h"
#include "game/core/AppDataJson.h"
#include "game/core/Utils.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::DateTime;
using engine::SettingsStore;
using nlohmann::ordered_json;

// 2026-03-10 is day 69 of the year.
const DateTime kStart = DateTime::FromCivil(2026, 3, 10, 12, 0, 0);

// Compared as text, so the order of the members and the form of the numbers count: 1.0 and 1 are
// different here. The id "device-1" and the day 69 come from what SetUp pins, not from the
// record's own defaults.
const char* const kNewRecordText =
    R"({"languageType":1,"id":"device-1","nickName":"","avatarUrl":"","volume":1.0,"isEffectOn":true,)"
    R"("isMusicOn":true,"isShock":true,"isFirstSign":true,"videoCount":10,"scabbardIds":[1,-2,-2,-2],)"
    R"("knifesIds":[1],"curMaxKnifeLevel":1,"curMinKnifeLevel":1,"curKnife":1,"averageProfit":1,)"
    R"("isFirstUpPlaneRate":true,"playerLevel":1,"curKnifeExp":1.0,"curLevelExp":1.0,"highestScore":0,)"
    R"("curLevel":1,"coinCount":20000.0,"sliderCoin":235.0,"diamonds":0.0,"curEnergy":80,"everyDayCoin":0.0,)"
    R"("totalTime":86400.0,"curTime":0,"outTime":0,"outSpanTime":0,"beginSwitchTime":0,"endSwitchTime":0,)"
    R"("switchTime":0,"curEveryDayCoinTime":0.0,"payId":-1,"selfIndex":2,"rankStart":0,"rankCount":20,)"
    R"("lastDailyDay":-1,"lastDailyAwardIndex":-1,"dailyCount":0,"isSignDot":false,"quickTotalTime":1800.0,)"
    R"("curQuickTime":0.0,"quickRate":1,"completeTasks":[],"EverySynthetiseCount":0,"SeeAdCount":0,)"
    R"("isTaskComplete":false,"completeAchieves":[],"killEnemies":[0],"propTime":8.0,"isFree":false,)"
    R"("airdropCount":0,"shopAirdropCount":0,"shopId":0,"planeProfitRate":1,"ProfitRateTime":0.0,)"
    R"("gratisCount":5,"isAdGratis":false,"isTurntableDouble":false,"propProbability":0.5,)"
    R"("gratisInfo":{"day":69,"count":10},"energyAdCount":0,"completeGuids":[0],"shopDeliveries":[]})";

// CoinDailyData is keyed by the names of the enumeration, the other maps by numbers. Other tests
// parse this text to learn the store keys and how many entries each map must have.
const char* const kNewMapsText =
    R"({"CoinDailyData":{"AttributeCoinValues":1,"AttributeDailyIncome":1},)"
    R"("CoinRatesData":{"1":0,"2":0,"3":0,"4":0,"5":0,"6":0,"7":0,"8":0,"9":0,"10":0,"11":0,"12":0,"13":0,)"
    R"("14":0,"15":0,"16":0,"17":0,"18":0,"19":0,"20":0,"21":0,"22":0,"23":0,"24":0,"25":0,"26":0,"27":0,)"
    R"("28":0,"29":0,"30":0,"31":0,"32":0,"33":0,"34":0,"35":0,"36":0,"37":0,"38":0,"39":0,"40":0},)"
    R"("AchieveData":{"4":0,"7":0,"11":0,"15":0,"19":0,"23":0,"27":0,"30":0,"34":0,"38":0,"42":0,"46":0,)"
    R"("50":0},"DiamondsRateData":{"1":0,"2":0,"3":0,"4":0,"5":0,"6":0,"7":0}})";

// Deleting these keys empties the record and its maps but leaves the ".corrupt." backups in place,
// so backup numbers keep rising within a test.
const char* const kStoreKeys[] = {"AppData", "CoinDailyData", "CoinRatesData", "AchieveData", "DiamondsRateData"};

// The fields hold bare pointers, so a text built at run time must outlive the table that uses it.
struct RangeCase {
  const char* key;  // the store key the text goes under
  const char* text;
  const char* member;    // the member of the loaded record (or map entry) to look at
  const char* expected;  // its JSON after loading
};

class AppDataTest : public EngineFixture {
 protected:
  // The shared record is dropped last, so that the first Instance() call of a test is built from
  // the temporary store, the pinned id and the pinned day.
  void SetUp() override {
    EngineFixture::SetUp();
    std::string pattern = (fs::temp_directory_path() / "kw_record_XXXXXX").string();
    // mkdtemp writes the unique name over the six X characters, so it needs a writable buffer and
    // not a literal.
    dir_ = mkdtemp(pattern.data());
    SettingsStore::Open((dir_ / "settings.db").string());
    previousDeviceId_ = engine::Application::deviceUniqueIdentifier();
    engine::Application::SetDeviceUniqueIdentifier("device-1");
    engine::DeviceClock::Set(kStart);
    Utils::ResetToday();
    AppData::ResetForTests();
  }
  // The store is closed before its directory is removed, and the cached day is dropped after the
  // system clock is back, so that no later test sees the pinned date.
  void TearDown() override {
    AppData::ResetForTests();
    SettingsStore::Close();
    engine::Application::SetDeviceUniqueIdentifier(previousDeviceId_);
    engine::DeviceClock::UseSystem();
    Utils::ResetToday();
    fs::remove_all(dir_);
    EngineFixture::TearDown();
  }

  // A new process starting at `now`: today and the record are read afresh.
  AppData& StartAt(const DateTime& now) {
    // The order matters: the load reads the clock for the time away and the day for the daily
    // reset, so both must be in place before Instance() creates the record.
    engine::DeviceClock::Set(now);
    Utils::ResetToday();
    AppData::ResetForTests();
    return AppData::Instance();
  }
  void SaveAndQuit() {
    // SaveData stamps outTime with the current clock, so the moment of this call is where the next
    // start's time away begins. A failed assertion leaves only this helper, with the record not
    // reset; the calling test goes on.
    ASSERT_TRUE(AppData::Instance().SaveData());
    AppData::ResetForTests();
  }
  // This changes only the store. A record that is already loaded doesn't see the text, so the call
  // must come before StartAt.
  static void Store(const std::string& key, const std::string& text) {
    SettingsStore::SetString(key, text);
    ASSERT_TRUE(SettingsStore::Save());
  }

  // Each text loaded alone: the member holds its expected value, one line logged, the text kept aside.
  template <size_t N>
  void ExpectMended(const RangeCase (&cases)[N]) {
    // The number restarts at 0 for each call and so relies on the fresh store of the test. AppData
    // backups stay, so the second AppData case must find its text under "AppData.corrupt.2".
    int backups = 0;
    for (const RangeCase& c : cases) {
      SCOPED_TRACE(c.text);
      for (const char* key : kStoreKeys) SettingsStore::DeleteKey(key);
      // An empty object loads without a log line, so in a map case the one line counted below
      // comes from the map's text. In an AppData case the next call overwrites it.
      Store("AppData", "{}");
      Store(c.key, c.text);
      logged.clear();

      AppData& record = StartAt(kStart);
      const bool isMap = std::string(c.key) != "AppData";
      // A map entry is looked up under its store key first, while a member of the record sits at
      // the top level of the written JSON.
      const ordered_json found =
          isMap ? AppDataJson::Maps(record)[c.key][c.member] : AppDataJson::Write(record)[c.member];
      // Parsed values are compared, not text, so an expected 0 would also match 0.0.
      EXPECT_EQ(found, ordered_json::parse(c.expected));
      // This one stops the helper on failure, because the next line indexes the first entry.
      ASSERT_EQ(logged.size(), 1u);
      EXPECT_THAT(logged[0], ::testing::HasSubstr("out of range"));
      const std::string backup = std::string(c.key) + ".corrupt." + std::to_string(isMap ? 1 : ++backups);
      EXPECT_EQ(SettingsStore::GetString(backup), c.text);
      // With the map's backup gone, the next case for the same map gets the number 1 again, as the
      // name built above expects.
      if (isMap) SettingsStore::DeleteKey(backup);
    }
  }

  fs::path dir_;
  std::string previousDeviceId_;
};

// The record is constructed directly and not through Instance(), so nothing is loaded and no time
// away is credited. The last check reads a flag that isn't part of the written text.
TEST_F(AppDataTest, ANewRecordIsWrittenWithTheStartValuesInFieldOrder) {
  AppData record;
  EXPECT_EQ(AppDataJson::Text(AppDataJson::Write(record)), kNewRecordText);
  EXPECT_EQ(AppDataJson::Text(AppDataJson::Maps(record)), kNewMapsText);
  EXPECT_TRUE(record.umengStatisticsInfo.firstBeginGameUserCount);
}

// The stored number is only a level; value and price are worked out from it. At level 91 the daily
// income is 21 * 91 = 1911, while the untouched attribute still gives its level 1 figures.
TEST_F(AppDataTest, TheAttributesFollowTheStoredLevels) {
  AppData record;
  record.coinDailyDic()[CoinDailyAttribute::AttributeDailyIncome] = 91;
  auto attributes = record.GetCoinDailyAttribute();
  ASSERT_EQ(attributes.size(), 2u);
  const AttributeInfo& coinValues = attributes[CoinDailyAttribute::AttributeCoinValues];
  const AttributeInfo& dailyIncome = attributes[CoinDailyAttribute::AttributeDailyIncome];
  EXPECT_EQ(coinValues.lv, 1);
  EXPECT_EQ(coinValues.value, 6.0);
  EXPECT_EQ(coinValues.coin, 235.0);
  EXPECT_EQ(dailyIncome.lv, 91);
  EXPECT_EQ(dailyIncome.value, 21.0 * 91);
  EXPECT_EQ(dailyIncome.coin, 1372250.0);
  EXPECT_EQ(record.GetKnifeFireConst(), 30070000);
}

// Loading from an empty store must leave it empty. The clock stands still, so outTime can be
// compared with Now() exactly, and the maps can be compared as text because ordered_json keeps the
// order of their keys.
TEST_F(AppDataTest, AFirstStartWritesNothingUntilTheFirstSaveWritesAllFiveTexts) {
  AppData& record = AppData::Instance();
  for (const char* key : kStoreKeys) EXPECT_FALSE(SettingsStore::HasKey(key)) << key;

  ASSERT_TRUE(record.SaveData());
  EXPECT_EQ(record.outTime, Utils::Now());
  EXPECT_EQ(SettingsStore::ReadCommitted("AppData"), AppDataJson::Text(AppDataJson::Write(record)));
  ordered_json maps = ordered_json::parse(kNewMapsText);
  for (const auto& [key, map] : maps.items()) EXPECT_EQ(SettingsStore::ReadCommitted(key), map.dump()) << key;
}

// The values are picked to break a careless conversion: quotes and non-ASCII letters need correct
// escaping, and 0.7f would come out as 0.699999988... if it were widened to a double before
// printing.
TEST_F(AppDataTest, ASavedRecordReadsBackIdentically) {
  AppData& saved = StartAt(kStart);
  saved.languageType = LanguageType::Chinese;
  saved.nickName = "刀 \"quoted\"";
  saved.volume = 0.7f;
  saved.totalTime = 86399.983f;
  // This is 2^53 + 1. A detour through a double would round it to 9007199254740992.
  saved.averageProfit = 9007199254740993;  // beyond a double's exact integers
  saved.coinCount = 1.2345678901234567e30;
  saved.scabbardIds = {3, -1, -2, 5, 7};
  const std::vector<GuideId> guides = {GuideId::None, GuideId::StartBtn, GuideId::Skill};
  saved.completeGuids = guides;
  saved.coinDailyDic()[CoinDailyAttribute::AttributeDailyIncome] = 3;
  saved.coinRatesDic()[3] = 4;
  saved.achieveDic()[11] = 2;
  saved.diamondsRateDic()[7] = 1;
  SaveAndQuit();

  // Starting at the same second keeps the time away at 0. A later start would move the timers and
  // the time stamps, and the text could no longer match the saved one.
  AppData& loaded = StartAt(kStart);
  EXPECT_EQ(AppDataJson::Text(AppDataJson::Write(loaded)), SettingsStore::ReadCommitted("AppData"));
  EXPECT_EQ(AppDataJson::Text(AppDataJson::Maps(loaded)["CoinRatesData"]),
            SettingsStore::ReadCommitted("CoinRatesData"));
  EXPECT_EQ(loaded.volume, 0.7f);
  EXPECT_EQ(loaded.totalTime, 86399.983f);
  EXPECT_EQ(loaded.averageProfit, 9007199254740993);
  EXPECT_EQ(loaded.completeGuids, guides);
  EXPECT_EQ(loaded.coinDailyDic().at(CoinDailyAttribute::AttributeDailyIncome), 3);
  EXPECT_EQ(loaded.achieveDic().at(11), 2);
  EXPECT_THAT(*SettingsStore::ReadCommitted("AppData"), ::testing::HasSubstr(R"("volume":0.7,)"));
}

// The first two numbers are set before quitting; the rest describe the record after the next
// start.
struct AwayCase {
  const char* name;
  float curQuickTime;
  float profitRateTime;
  int awaySeconds;  // negative: the clock was set back
  uint64_t outSpanTime;
  int energyGain;
  float expectedQuickTime;
  float expectedProfitRateTime;
};

// Energy grows by one for each full 360 s in these cases: 719 s gives 1, 720 s gives 2 and 300 s
// gives none. Timers lose the time away but stop at 0, so 400 - 250 leaves 150 and 100 - 250
// leaves 0. A clock set back by 100 s counts as no time at all, and both timers keep their values.
TEST_F(AppDataTest, TheTimeAwayIsCreditedOnTheNextStart) {
  const AwayCase cases[] = {
      {"719 s away", 0, 0, 719, 719, 1, 0, 0},
      {"720 s away", 0, 0, 720, 720, 2, 0, 0},
      {"speed-up runs out", 100, 0, 250, 250, 0, 0, 0},
      {"speed-up goes on", 400, 0, 250, 250, 0, 150, 0},
      {"profit boost ends exactly", 0, 300, 300, 300, 0, 0, 0},
      {"profit boost goes on", 0, 300, 100, 100, 0, 0, 200},
      {"clock set back", 100, 300, -100, 0, 0, 100, 300},
  };
  for (const AwayCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the next case would start from the last one's energy and timers instead of 80
    // and 0.
    SettingsStore::DeleteKey("AppData");
    AppData& before = StartAt(kStart);
    before.curQuickTime = c.curQuickTime;
    before.ProfitRateTime = c.profitRateTime;
    SaveAndQuit();

    AppData& after = StartAt(kStart.AddSeconds(c.awaySeconds));
    EXPECT_EQ(after.curTime, Utils::Now());
    EXPECT_EQ(after.beginSwitchTime, Utils::Now());
    EXPECT_EQ(after.outSpanTime, c.outSpanTime);
    EXPECT_EQ(after.curEnergy, 80 + c.energyGain);
    EXPECT_EQ(after.curQuickTime, c.expectedQuickTime);
    EXPECT_EQ(after.ProfitRateTime, c.expectedProfitRateTime);
    // The count-down loses exactly what the line below gains: after 719 s it stands at 85681.
    // Whole numbers of this size are exact in a float, so plain equality works.
    EXPECT_EQ(after.totalTime, 86400.0f - float(c.outSpanTime));
    EXPECT_EQ(after.curEveryDayCoinTime, float(c.outSpanTime));
  }
}

// A boost whose timer ran out while the game was closed is off at the next start; one still running is on.
TEST_F(AppDataTest, EachBoostRateFollowsItsTimerAtLoad) {
  struct Case {
    const char* name;
    float curQuickTime, profitRateTime;
    int quickRate, planeProfitRate, awaySeconds;
    int expectedQuickRate, expectedProfitRate;
  };
  // The timer left after the time away decides the rate, whatever rate was saved. In the last row
  // 400 - 250 leaves 150 s, so a saved speed-up rate of 1 is raised to 2, while the profit timer
  // is used up and its rate falls from 5 to 1.
  const Case cases[] = {
      {"both ran out while closed", 100, 100, 2, 5, 250, 1, 1},
      {"timers at 0, rates left on", 0, 0, 2, 5, 10, 1, 1},
      {"both still running", 400, 400, 2, 5, 250, 2, 5},
      {"speed-up running, profit ran out", 400, 100, 1, 5, 250, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SettingsStore::DeleteKey("AppData");
    AppData& before = StartAt(kStart);
    before.curQuickTime = c.curQuickTime;
    before.ProfitRateTime = c.profitRateTime;
    before.quickRate = c.quickRate;
    before.planeProfitRate = c.planeProfitRate;
    SaveAndQuit();

    AppData& after = StartAt(kStart.AddSeconds(c.awaySeconds));
    EXPECT_EQ(after.quickRate, c.expectedQuickRate);
    EXPECT_EQ(after.planeProfitRate, c.expectedProfitRate);
  }
  // With outTime 0 no time away is counted, yet the rates must still be checked against the
  // timers, which are absent here and so start at 0.
  Store("AppData", R"({"outTime":0,"quickRate":2,"planeProfitRate":5})");
  AppData& neverSaved = StartAt(kStart);
  EXPECT_EQ(neverSaved.quickRate, 1) << "a record never saved, with no timer running";
  EXPECT_EQ(neverSaved.planeProfitRate, 1);
}

// An outTime of 0 means that no save has happened. Taken as a real time, it would make the whole
// clock value count as time away, which would use up the 100 s timer and add energy.
TEST_F(AppDataTest, ARecordNeverSavedGetsNoTimeAway) {
  Store("AppData", R"({"outTime":0,"curQuickTime":100.0})");
  AppData& record = StartAt(kStart.AddSeconds(5000));
  EXPECT_EQ(record.curTime, Utils::Now());
  EXPECT_EQ(record.outSpanTime, 0u);
  EXPECT_EQ(record.curEnergy, 80);
  EXPECT_EQ(record.curQuickTime, 100.0f);
  EXPECT_EQ(record.totalTime, 86400.0f);
}

struct DayCase {
  const char* name;
  DateTime loadedAt;
  bool resets;
};

// The day is compared by its number within the year. March 10 is day 69 in both 2026 and 2027, so
// the third case keeps its counters although a year has passed; March 11 is day 70 and resets
// them.
TEST_F(AppDataTest, ANewDayResetsTheDailyCountersOnLoad) {
  const DayCase cases[] = {
      {"next day", DateTime::FromCivil(2026, 3, 11, 9, 0, 0), true},
      {"same day, later", DateTime::FromCivil(2026, 3, 10, 23, 59, 59), false},
      {"same day of the year, a year later", DateTime::FromCivil(2027, 3, 10, 9, 0, 0), false},
  };
  for (const DayCase& c : cases) {
    SCOPED_TRACE(c.name);
    SettingsStore::DeleteKey("AppData");
    AppData& before = StartAt(kStart);
    // Each value differs from the one a reset gives, so a counter that was skipped or cleared by
    // mistake shows up.
    before.EverySynthetiseCount = 7;
    before.completeTasks = {3, 4};
    before.gratisInfo.count = 2;
    before.isSignDot = false;
    before.SeeAdCount = 4;
    before.isAdGratis = true;
    before.videoCount = 3;
    before.gratisCount = 1;
    SaveAndQuit();

    AppData& after = StartAt(c.loadedAt);
    EXPECT_EQ(after.isSignDot, c.resets);
    EXPECT_EQ(after.EverySynthetiseCount, c.resets ? 0 : 7);
    EXPECT_EQ(after.gratisInfo.count, c.resets ? 10 : 2);
    EXPECT_EQ(after.completeTasks.empty(), c.resets);
    EXPECT_EQ(after.SeeAdCount, c.resets ? 0 : 4);
    EXPECT_EQ(after.isAdGratis, !c.resets);
    EXPECT_EQ(after.videoCount, c.resets ? 10 : 3);
    // The load on day 70 compares against the stored 69 but leaves it there, and it leaves
    // gratisCount alone too.
    EXPECT_EQ(after.gratisInfo.day, 69) << "the first frame stamps the day";
    EXPECT_EQ(after.gratisCount, 1) << "the first frame refills it";
  }
}

// The two amounts are what the record must hold after the load: the start values, unless the
// member itself could be read.
struct CorruptCase {
  const char* name;
  const char* text;
  double coinCount;
  double diamonds;
};

// A list with one bad item is dropped as a whole: [1,"x"] gives the start list [1,-2,-2,-2] and
// not [1]. The number 3000000000 doesn't fit a 32-bit int, so curEnergy stays at 80. The same
// checks fit all three cases because only diamonds is readable.
TEST_F(AppDataTest, AnUnreadableRecordIsKeptAsideAndTheGameStarts) {
  const CorruptCase cases[] = {
      {"not JSON", R"({"coinCount": 5, )", 20000, 0},
      {"not an object", "[1, 2, 3]", 20000, 0},
      // The members that can be read are kept; each member of the wrong kind keeps its start value.
      {"members of the wrong kind",
       R"({"coinCount":"lots","diamonds":7.5,"scabbardIds":[1,"x"],"curEnergy":3000000000,)"
       R"("completeGuids":[0,99],"gratisInfo":{"day":"monday"},"isShock":1})",
       20000, 7.5},
  };
  int backups = 0;
  for (const CorruptCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string backup = "AppData.corrupt." + std::to_string(++backups);  // each case adds one
    Store("AppData", c.text);
    // A well-formed map beside the broken record shows that one bad text doesn't stop the others
    // from loading, and it adds no log line.
    Store("CoinRatesData", R"({"1":5})");
    logged.clear();

    AppData& record = StartAt(kStart);
    EXPECT_EQ(record.coinCount, c.coinCount);
    EXPECT_EQ(record.diamonds, c.diamonds);
    EXPECT_EQ(record.scabbardIds, (std::vector<int>{1, -2, -2, -2}));
    EXPECT_EQ(record.curEnergy, 80);
    EXPECT_EQ(record.completeGuids, std::vector<GuideId>{GuideId::None});
    EXPECT_EQ(record.gratisInfo, (GratisInfo{69, 10}));
    EXPECT_TRUE(record.isShock);
    EXPECT_EQ(record.id, "device-1");
    EXPECT_EQ(record.coinRatesDic().at(1), 5) << "the maps are still loaded";
    // There is one line for the text, not one for each member, even in the last case with its six
    // unreadable members.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_THAT(logged[0], ::testing::HasSubstr(backup));

    // The save replaces the broken text under its own key, so from here on the backup is the only
    // copy of it.
    ASSERT_TRUE(record.SaveData());
    EXPECT_EQ(SettingsStore::ReadCommitted(backup), c.text);
    EXPECT_EQ(SettingsStore::ReadCommitted("AppData"), AppDataJson::Text(AppDataJson::Write(record)));
  }
}

// A key that was never stored and an empty text are separate cases; both must leave the start
// values without a log line.
struct MapCase {
  const char* name;
  const char* key;
  std::optional<std::string> text;  // nothing: never stored
  const char* entry;
  int expected;
  size_t logLines;
};

// Stored entries are laid over the start map. The key "0" is accepted as the number of
// AttributeCoinValues. For {"1":"x","2":3,"abc":1} entry 2 becomes 3, the other two are ignored,
// and the whole text is logged once and kept.
TEST_F(AppDataTest, MapTextsMergeIntoTheStartValueMaps) {
  const MapCase cases[] = {
      {"enumeration by number", "CoinDailyData", R"({"0":3,"AttributeDailyIncome":4})", "AttributeCoinValues", 3, 0},
      {"never stored", "CoinRatesData", std::nullopt, "40", 0, 0},
      {"empty", "CoinRatesData", "", "40", 0, 0},
      {"not JSON", "CoinRatesData", "{oops", "1", 0, 1},
      {"unreadable entries", "CoinRatesData", R"({"1":"x","2":3,"abc":1})", "2", 3, 1},
      {"some keys only", "AchieveData", R"({"11":2})", "11", 2, 0},
      {"not an object", "DiamondsRateData", "[1]", "7", 0, 1},
  };
  const ordered_json start = ordered_json::parse(kNewMapsText);
  for (const MapCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* key : kStoreKeys) SettingsStore::DeleteKey(key);
    Store("AppData", "{}");
    if (c.text) Store(c.key, *c.text);
    logged.clear();

    ordered_json map = AppDataJson::Maps(StartAt(kStart))[c.key];
    EXPECT_EQ(map[c.entry], c.expected);
    // The size is unchanged even with the unknown key "abc", so a stored text neither adds nor
    // removes entries.
    EXPECT_EQ(map.size(), start[c.key].size()) << "every start key is still there";
    EXPECT_EQ(logged.size(), c.logLines);
    if (c.logLines) {
      // Two cases break CoinRatesData and its backups aren't deleted in between, so the last key
      // is the one that belongs to this case.
      const auto backups = SettingsStore::KeysWithPrefix(std::string(c.key) + ".corrupt.");
      ASSERT_FALSE(backups.empty());
      EXPECT_EQ(SettingsStore::GetString(backups.back()), c.text) << "the newest backup";
    }
  }
}

// Out-of-range values never reach the game: each is logged, replaced by the nearest legal value and the text
// kept as it was. A legal value, however large, stays.
TEST_F(AppDataTest, ValuesOutOfRangeAreMendedOnLoadAndTheTextKept) {
  // Builds a list of 100 ones, of which the load keeps 12.
  std::string many = "[1";
  for (int i = 1; i < 100; ++i) many += ",1";
  many += "]";
  // The table below stores only a pointer into this string, so it must stay alive until
  // ExpectMended returns.
  const std::string manyText = R"({"scabbardIds":)" + many + "}";
  // In scabbardIds -2 and -1 are legal, as are the levels up to 30. So 999 becomes 30, -1 stays,
  // and both 0 and -7 become -2, even though -1 is nearer to 0. An empty list is filled up to four
  // entries of -2.
  const RangeCase cases[] = {
      {"AppData", R"({"coinCount":-1e308})", "coinCount", "0.0"},
      {"AppData", R"({"diamonds":-5})", "diamonds", "0.0"},
      {"AppData", R"({"curLevel":-5})", "curLevel", "1"},
      {"AppData", R"({"playerLevel":0})", "playerLevel", "1"},
      {"AppData", R"({"playerLevel":2147483647})", "playerLevel", "60"},
      {"AppData", R"({"curMaxKnifeLevel":-2147483648})", "curMaxKnifeLevel", "1"},
      {"AppData", R"({"curMaxKnifeLevel":999})", "curMaxKnifeLevel", "30"},
      {"AppData", R"({"scabbardIds":[]})", "scabbardIds", "[-2,-2,-2,-2]"},
      {"AppData", manyText.c_str(), "scabbardIds", "[1,1,1,1,1,1,1,1,1,1,1,1]"},
      {"AppData", R"({"scabbardIds":[999,0,-7,-1,5]})", "scabbardIds", "[30,-2,-2,-1,5]"},
      {"AppData", R"({"knifesIds":[1,999,-3]})", "knifesIds", "[1,30,1]"},
      {"AppData", R"({"shopId":99})", "shopId", "30"},
      {"AppData", R"({"dailyCount":-3})", "dailyCount", "0"},
      {"AppData", R"({"gratisInfo":{"day":69,"count":-1}})", "gratisInfo", R"({"day":69,"count":0})"},
      {"CoinRatesData", R"({"3":-4})", "3", "0"},
  };
  ExpectMended(cases);

  // Values that sit exactly on a limit, such as level 30 or 60, must pass unchanged and without a
  // log line.
  for (const char* key : kStoreKeys) SettingsStore::DeleteKey(key);
  Store("AppData", R"({"coinCount":1e308,"curMaxKnifeLevel":30,"playerLevel":60,"scabbardIds":[-1,30,-2,-2]})");
  logged.clear();
  EXPECT_EQ(StartAt(kStart).coinCount, 1e308);
  EXPECT_TRUE(logged.empty());
}

// The members the game keeps but hardly reads have legal ranges too: a volume within 0..1, times and
// amounts that are not negative (the count-down of totalTime within the clock's reach), list items that are
// counts or ids (not negative; shop deliveries are knife levels) and attribute levels from 1.
TEST_F(AppDataTest, TheLittleUsedMembersAreMendedOnLoadToo) {
  // The lower limit depends on the member: -7 in killEnemies becomes 0, while 0 in shopDeliveries
  // becomes 1 because a knife level starts there. Only the bad items of a list change, so [0,99,4]
  // turns into [1,30,4].
  const RangeCase cases[] = {
      {"AppData", R"({"volume":-1e12})", "volume", "0.0"},
      {"AppData", R"({"volume":7})", "volume", "1.0"},
      {"AppData", R"({"quickTotalTime":-1e30})", "quickTotalTime", "0.0"},
      {"AppData", R"({"propTime":-8})", "propTime", "0.0"},
      {"AppData", R"({"propProbability":3})", "propProbability", "1.0"},
      {"AppData", R"({"totalTime":1e30})", "totalTime", "86400.0"},
      {"AppData", R"({"totalTime":-1e30})", "totalTime", "-253402218496.0"},
      {"AppData", R"({"curEveryDayCoinTime":-5})", "curEveryDayCoinTime", "0.0"},
      {"AppData", R"({"curKnifeExp":-1e300})", "curKnifeExp", "0.0"},
      {"AppData", R"({"sliderCoin":-235})", "sliderCoin", "0.0"},
      {"AppData", R"({"everyDayCoin":-1})", "everyDayCoin", "0.0"},
      {"AppData", R"({"completeTasks":[3,-2147483648]})", "completeTasks", "[3,0]"},
      {"AppData", R"({"completeAchieves":[-1]})", "completeAchieves", "[0]"},
      {"AppData", R"({"killEnemies":[-7,2]})", "killEnemies", "[0,2]"},
      {"AppData", R"({"shopDeliveries":[0,99,4]})", "shopDeliveries", "[1,30,4]"},
      {"CoinDailyData", R"({"AttributeCoinValues":-2147483648})", "AttributeCoinValues", "1"},
      {"CoinDailyData", R"({"AttributeDailyIncome":0})", "AttributeDailyIncome", "1"},
  };
  ExpectMended(cases);
}

// A sum that ran away during play is saved as the largest number, never as a null that resets it to 20000.
TEST_F(AppDataTest, ANonFiniteValueIsSavedAsItsNearestLegalValue) {
  AppData& record = StartAt(kStart);
  record.coinCount = std::numeric_limits<double>::infinity();
  record.diamonds = std::nan("");
  SaveAndQuit();
  const ordered_json saved = ordered_json::parse(*SettingsStore::ReadCommitted("AppData"));
  EXPECT_EQ(saved["coinCount"], std::numeric_limits<double>::max());
  EXPECT_EQ(saved["diamonds"], 0.0);
  EXPECT_EQ(StartAt(kStart).coinCount, std::numeric_limits<double>::max());
}

// Each broken text gets a backup of its own; a few are kept, always with the first.
TEST_F(AppDataTest, BackupsAreNeverOverwritten) {
  const std::vector<std::string> broken = {"{first", "[2]", R"({"unknown":3})", "{4", "{5", "{6", "{7"};
  for (const std::string& text : broken) {
    Store("AppData", text);
    SaveAndQuit();
    StartAt(kStart);
    SaveAndQuit();
  }
  EXPECT_EQ(SettingsStore::KeysWithPrefix("AppData.corrupt."),
            (std::vector<std::string>{"AppData.corrupt.1", "AppData.corrupt.4", "AppData.corrupt.5",
                                      "AppData.corrupt.6", "AppData.corrupt.7"}));
  EXPECT_EQ(SettingsStore::GetString("AppData.corrupt.1"), "{first");
  EXPECT_EQ(SettingsStore::GetString("AppData.corrupt.7"), "{7");
  // This is valid JSON, but with no known member it is treated like a broken record, unlike the
  // empty object used elsewhere.
  Store("AppData", R"({"unknown":3})");
  logged.clear();
  StartAt(kStart);
  ASSERT_EQ(logged.size(), 1u) << "a record that holds no known member is kept too";
  EXPECT_THAT(logged[0], ::testing::HasSubstr("holds no member of the record"));
}

// An id of "-1" stands for no id, and the new one is an MD5 digest written as 32 upper-case hex
// digits. A stored record with that id also gets one of eight avatar names.
TEST_F(AppDataTest, ADeviceWithoutAnIdGetsAnMd5Id) {
  engine::Application::SetDeviceUniqueIdentifier("-1");
  EXPECT_THAT(AppData().id, ::testing::MatchesRegex("[0-9A-F]{32}"));

  Store("AppData", R"({"id":"-1"})");
  EXPECT_THAT(StartAt(kStart).avatarUrl, ::testing::MatchesRegex("touxiang_[0-7]"));
}

}  // namespace
