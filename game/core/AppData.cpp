#include "game/core/AppData.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "engine/core/Application.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/SettingsStore.h"
#include "game/core/AppDataJson.h"
#include "game/core/Economy.h"
#include "game/core/Utils.h"

using engine::SettingsStore;
using nlohmann::ordered_json;

namespace {

constexpr const char* kNoDeviceId = "-1";
constexpr const char* kBackupSuffix = ".corrupt";  // where an unreadable text is kept instead of lost
constexpr int kDailyGratisCount = 10;
constexpr int kDailyVideoCount = 10;
constexpr uint64_t kSecondsPerEnergy = 360;
constexpr int kAvatarCount = 8;

constexpr int kAchieveLevels[] = {4, 7, 11, 15, 19, 23, 27, 30, 34, 38, 42, 46, 50};
constexpr int kCoinRateLevels = 40;
constexpr int kDiamondsRateLevels = 7;

std::unique_ptr<AppData>& TheRecord() {
  static std::unique_ptr<AppData> record;
  return record;
}

std::map<int, int> ZeroCounts(int lastKey) {
  std::map<int, int> counts;
  for (int key = 1; key <= lastKey; ++key) counts[key] = 0;
  return counts;
}

std::map<int, int> StartAchieveDic() {
  std::map<int, int> counts;
  for (int level : kAchieveLevels) counts[level] = 0;
  return counts;
}

// The device's id; a device without one gets the MD5 of a random number and the current millisecond.
std::string NewRecordId() {
  std::string device = engine::Application::deviceUniqueIdentifier();
  if (device != kNoDeviceId) return device;
  float seed = engine::Random::value() + float(engine::DeviceClock::Now().millisecond());
  char text[32];
  auto end = std::to_chars(text, text + sizeof text, seed).ptr;
  return Utils::GetMD5(std::string(text, end));
}

int TodayOfYear() { return Utils::today().dayOfYear(); }

std::string Join(const std::vector<std::string>& names) {
  std::string joined;
  for (const auto& name : names) joined += (joined.empty() ? "" : ", ") + name;
  return joined;
}

// Keeps a text the game cannot read under a backup key (saved with the next save) and says so once.
void KeepUnreadable(const std::string& key, const std::string& text, const std::string& problem) {
  std::string backup = key + kBackupSuffix;
  SettingsStore::SetString(backup, text);
  engine::Log::Error("saved \"" + key + "\" " + problem + "; the text is kept under \"" + backup + "\"");
}

int AddClamped(int value, uint64_t more) {
  return int(std::min<int64_t>(int64_t(value) + int64_t(more), INT_MAX));
}

}  // namespace

AppData::AppData()
    : id(NewRecordId()),
      gratisInfo{TodayOfYear(), kDailyGratisCount},
      _achieveDic(StartAchieveDic()),
      _coinDailyDic{{CoinDailyAttribute::AttributeCoinValues, 1}, {CoinDailyAttribute::AttributeDailyIncome, 1}},
      _coinRatesDic(ZeroCounts(kCoinRateLevels)),
      _diamondsRateDic(ZeroCounts(kDiamondsRateLevels)) {}

AppData& AppData::Instance() {
  auto& record = TheRecord();
  if (!record) {
    record = Load();
    record->Init();
  }
  return *record;
}

void AppData::ResetForTests() { TheRecord().reset(); }

std::unique_ptr<AppData> AppData::Load() {
  auto record = std::make_unique<AppData>();
  std::string text = SettingsStore::GetString(AppDataJson::kRecordKey, "");
  if (text.empty()) return record;  // never saved: a new record, no daily reset
  record->ReadRecord(text);
  record->ReadMaps();
  record->DailyResetOnLoad();
  return record;
}

// Whatever can be read is kept: a member of the wrong kind keeps its start value, the others are loaded.
void AppData::ReadRecord(const std::string& text) {
  auto json = ordered_json::parse(text, nullptr, false);
  if (!json.is_object()) {
    KeepUnreadable(AppDataJson::kRecordKey, text, "is not a JSON object; the game starts from a new record");
    return;
  }
  auto unreadable = AppDataJson::Read(json, *this);
  if (!unreadable.empty()) {
    KeepUnreadable(AppDataJson::kRecordKey, text,
                   "has members of the wrong kind (" + Join(unreadable) + "), which keep their start values");
  }
}

// A map text that is missing or empty (never stored) leaves the start-value map.
void AppData::ReadMaps() {
  for (const char* key : AppDataJson::kMapKeys) {
    std::string text = SettingsStore::GetString(key, "");
    if (text.empty()) continue;
    auto json = ordered_json::parse(text, nullptr, false);
    if (!json.is_object()) {
      KeepUnreadable(key, text, "is not a JSON object; the map keeps its start values");
      continue;
    }
    auto unreadable = AppDataJson::ReadMap(key, json, *this);
    if (!unreadable.empty()) {
      KeepUnreadable(key, text, "has unreadable entries (" + Join(unreadable) + "), which keep their start values");
    }
  }
}

// The load-time half of the daily reset; the day itself is stamped by the first frame.
void AppData::DailyResetOnLoad() {
  if (gratisInfo.day == TodayOfYear()) return;
  gratisInfo.count = kDailyGratisCount;
  completeTasks.clear();
  EverySynthetiseCount = 0;
  SeeAdCount = 0;
  isSignDot = true;
  isAdGratis = false;
  videoCount = kDailyVideoCount;
}

void AppData::Init() {
  if (id == kNoDeviceId) avatarUrl = "touxiang_" + std::to_string(engine::Random::Range(0, kAvatarCount));
  curTime = Utils::Now();
  beginSwitchTime = curTime;
  if (outTime == 0) return;

  outSpanTime = SecondsAway();
  float away = float(outSpanTime);
  totalTime -= away;
  curEveryDayCoinTime += away;
  curQuickTime -= away;
  if (!(curQuickTime > 0)) curQuickTime = 0;
  ProfitRateTime = ProfitRateTime > away ? ProfitRateTime - away : 0.0f;
  curEnergy = AddClamped(curEnergy, outSpanTime / kSecondsPerEnergy);
}

// A clock set back before the last save counts as no time away, never as a wrapped-around huge one.
uint64_t AppData::SecondsAway() const {
  if (curTime >= outTime) return curTime - outTime;
  engine::Log::Warning("the device clock is earlier than the last save; no time away is counted");
  return 0;
}

bool AppData::SaveData() {
  outTime = Utils::Now();
  const ordered_json maps = AppDataJson::Maps(*this);
  for (const auto& [key, map] : maps.items()) {
    SettingsStore::SetString(key, AppDataJson::Text(map));
  }
  SettingsStore::SetString(AppDataJson::kRecordKey, AppDataJson::Text(AppDataJson::Write(*this)));
  return SettingsStore::Save();
}

int64_t AppData::GetKnifeFireConst(int level) const { return Economy::KnifeFireConst(level); }

std::map<CoinDailyAttribute, AttributeInfo> AppData::GetCoinDailyAttribute() const {
  std::map<CoinDailyAttribute, AttributeInfo> attributes;
  for (const auto& [attribute, lv] : _coinDailyDic) {
    double value = attribute == CoinDailyAttribute::AttributeCoinValues ? Economy::CoinValuesAttribute(lv)
                                                                        : Economy::DailyIncomeAttribute(lv);
    attributes[attribute] = AttributeInfo{lv, value, double(GetKnifeFireConst(lv))};
  }
  return attributes;
}
