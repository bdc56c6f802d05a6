#include "game/core/AppData.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/SettingsStore.h"
#include "game/core/AppDataJson.h"
#include "game/core/AppDataLimits.h"
#include "game/core/Boosts.h"
#include "game/core/Economy.h"
#include "game/core/Utils.h"

using engine::SettingsStore;
using nlohmann::ordered_json;

namespace {

constexpr const char* kNoDeviceId = "-1";
// A text the game cannot use as it is, kept under "<key>.corrupt.<n>" instead of lost. Backups are never
// overwritten: each gets the next number, and beyond kBackupsKept the oldest go, except the very first, which
// is the nearest to the player's last good record.
constexpr const char* kBackupInfix = ".corrupt.";
constexpr size_t kBackupsKept = 5;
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

// The numbers of the backups of one key, lowest first.
std::vector<int> BackupNumbers(const std::string& prefix) {
  std::vector<int> numbers;
  for (const std::string& key : SettingsStore::KeysWithPrefix(prefix)) {
    int n = 0;
    const char* first = key.data() + prefix.size();
    const char* last = key.data() + key.size();
    auto [end, ec] = std::from_chars(first, last, n);
    if (ec == std::errc() && end == last && n > 0) numbers.push_back(n);
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

// Keeps a text under a new backup key (saved with the next save) and says once what was wrong with it.
void KeepBackup(const std::string& key, const std::string& text, const std::vector<std::string>& problems) {
  const std::string prefix = key + kBackupInfix;
  std::vector<int> numbers = BackupNumbers(prefix);
  const std::string backup = prefix + std::to_string(numbers.empty() ? 1 : numbers.back() + 1);
  SettingsStore::SetString(backup, text);
  for (size_t excess = numbers.size() + 1 > kBackupsKept ? numbers.size() + 1 - kBackupsKept : 0; excess > 0;
       --excess) {
    SettingsStore::DeleteKey(prefix + std::to_string(numbers[excess]));  // numbers[0], the first, stays
  }
  std::string joined;
  for (const auto& problem : problems) joined += (joined.empty() ? "" : "; ") + problem;
  engine::Log::Error("saved \"" + key + "\" " + joined + "; the text is kept under \"" + backup + "\"");
}

// The store key that holds a member of the record ("CoinRatesData.3" is in "CoinRatesData").
std::string StoreKeyOf(const std::string& member) {
  for (const char* key : AppDataJson::kMapKeys)
    if (member.starts_with(std::string(key) + ".")) return key;
  return AppDataJson::kRecordKey;
}

bool HoldsAMemberOf(const ordered_json& json, const ordered_json& known) {
  for (const auto& [name, value] : json.items())
    if (known.contains(name)) return true;
  return false;
}

int AddClamped(int value, uint64_t more) { return int(std::min<int64_t>(int64_t(value) + int64_t(more), INT_MAX)); }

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

// Whatever can be used is kept. A text with anything unusable (not JSON, members of the wrong kind, values out
// of range) is backed up as it was, once, with everything that was wrong with it.
std::unique_ptr<AppData> AppData::Load() {
  auto record = std::make_unique<AppData>();
  std::string text = SettingsStore::GetString(AppDataJson::kRecordKey, "");
  if (text.empty()) return record;  // never saved: a new record, no daily reset
  std::map<std::string, std::string> texts = {{AppDataJson::kRecordKey, text}};
  std::map<std::string, std::vector<std::string>> problems;
  record->ReadRecord(text, problems[AppDataJson::kRecordKey]);
  for (const char* key : AppDataJson::kMapKeys) {
    texts[key] = SettingsStore::GetString(key, "");
    record->ReadMap(key, texts[key], problems[key]);
  }
  for (const auto& change : AppDataLimits::Mend(*record)) {
    problems[StoreKeyOf(change.member)].push_back("holds " + change.member + " " + change.was +
                                                  ", out of range; it is now " + change.now);
  }
  for (const auto& [key, found] : problems)
    if (!found.empty()) KeepBackup(key, texts[key], found);
  record->DailyResetOnLoad();
  return record;
}

// A member of the wrong kind keeps its start value, the others are loaded.
void AppData::ReadRecord(const std::string& text, std::vector<std::string>& problems) {
  auto json = ordered_json::parse(text, nullptr, false);
  if (!json.is_object()) {
    problems.push_back("is not a JSON object; the game starts from a new record");
    return;
  }
  if (!json.empty() && !HoldsAMemberOf(json, AppDataJson::Write(*this))) {
    problems.push_back("holds no member of the record; the game starts from a new record");
    return;
  }
  auto unreadable = AppDataJson::Read(json, *this);
  if (!unreadable.empty())
    problems.push_back("has members of the wrong kind (" + Join(unreadable) + "), which keep their start values");
}

// A map text that is missing or empty (never stored) leaves the start-value map.
void AppData::ReadMap(const char* key, const std::string& text, std::vector<std::string>& problems) {
  if (text.empty()) return;
  auto json = AppDataJson::ParseMap(text);
  if (!json.is_object()) {
    problems.push_back("is not a JSON object; the map keeps its start values");
    return;
  }
  auto unreadable = AppDataJson::ReadMap(key, json, *this);
  if (!unreadable.empty())
    problems.push_back("has unreadable entries (" + Join(unreadable) + "), which keep their start values");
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
  if (outTime == 0) return Boosts::FollowTimers(*this);

  outSpanTime = SecondsAway();
  float away = float(outSpanTime);
  totalTime -= away;
  curEveryDayCoinTime += away;
  Boosts::CountAway(*this, away);
  curEnergy = AddClamped(curEnergy, outSpanTime / kSecondsPerEnergy);
}

// A clock set back before the last save counts as no time away, never as a wrapped-around huge one.
uint64_t AppData::SecondsAway() const {
  if (curTime >= outTime) return curTime - outTime;
  engine::Log::Warning("the device clock is earlier than the last save; no time away is counted");
  return 0;
}

bool AppData::SaveData() {
  // A sum that ran away during play (coins past the largest number) is saved as the nearest legal value,
  // never as a null that would reset it at the next start.
  const auto changes = AppDataLimits::Mend(*this);
  if (!changes.empty())
    engine::Log::Error("the record held values out of range, mended before saving: " +
                       AppDataLimits::Describe(changes));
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
