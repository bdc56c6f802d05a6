/*
 * Converts the player's record and its four maps to JSON and back. One field list serves both
 * directions: writing passes each field through ToJson, reading passes it through ReadMember and
 * FromJson. Reading is tolerant by field: a missing member keeps its current value silently, and
 * one of the wrong kind keeps it too but is reported by name. The maps go through WriteMap and
 * MergeMap by the same rule, entry by entry. Callers check that the parsed text is an object
 * before reading from it.
 */
#include "game/core/AppDataJson.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/core/AppData.h"

using nlohmann::ordered_json;

namespace {

// The stored fields in declaration order; umengStatisticsInfo and taskSpan are never stored.
template <class Record, class Visit>
void VisitStoredFields(Record& r, Visit&& visit) {
  // The quoted names are the stored format. A renamed one no longer finds its saved value, which
  // then counts as missing, and a field absent from this list is neither written nor read.
  // AppData::ReadRecord also recognises a record by these names.
  visit("languageType", r.languageType);
  visit("id", r.id);
  visit("nickName", r.nickName);
  visit("avatarUrl", r.avatarUrl);
  visit("volume", r.volume);
  visit("isEffectOn", r.isEffectOn);
  visit("isMusicOn", r.isMusicOn);
  visit("isShock", r.isShock);
  visit("isFirstSign", r.isFirstSign);
  visit("videoCount", r.videoCount);
  visit("scabbardIds", r.scabbardIds);
  visit("knifesIds", r.knifesIds);
  visit("curMaxKnifeLevel", r.curMaxKnifeLevel);
  visit("curMinKnifeLevel", r.curMinKnifeLevel);
  visit("curKnife", r.curKnife);
  visit("averageProfit", r.averageProfit);
  visit("isFirstUpPlaneRate", r.isFirstUpPlaneRate);
  visit("playerLevel", r.playerLevel);
  visit("curKnifeExp", r.curKnifeExp);
  visit("curLevelExp", r.curLevelExp);
  visit("highestScore", r.highestScore);
  visit("curLevel", r.curLevel);
  visit("coinCount", r.coinCount);
  visit("sliderCoin", r.sliderCoin);
  visit("diamonds", r.diamonds);
  visit("curEnergy", r.curEnergy);
  visit("everyDayCoin", r.everyDayCoin);
  visit("totalTime", r.totalTime);
  visit("curTime", r.curTime);
  visit("outTime", r.outTime);
  visit("outSpanTime", r.outSpanTime);
  visit("beginSwitchTime", r.beginSwitchTime);
  visit("endSwitchTime", r.endSwitchTime);
  visit("switchTime", r.switchTime);
  visit("curEveryDayCoinTime", r.curEveryDayCoinTime);
  visit("payId", r.payId);
  visit("selfIndex", r.selfIndex);
  visit("rankStart", r.rankStart);
  visit("rankCount", r.rankCount);
  visit("lastDailyDay", r.lastDailyDay);
  visit("lastDailyAwardIndex", r.lastDailyAwardIndex);
  visit("dailyCount", r.dailyCount);
  visit("isSignDot", r.isSignDot);
  visit("quickTotalTime", r.quickTotalTime);
  visit("curQuickTime", r.curQuickTime);
  visit("quickRate", r.quickRate);
  visit("completeTasks", r.completeTasks);
  visit("EverySynthetiseCount", r.EverySynthetiseCount);
  visit("SeeAdCount", r.SeeAdCount);
  visit("isTaskComplete", r.isTaskComplete);
  visit("completeAchieves", r.completeAchieves);
  visit("killEnemies", r.killEnemies);
  visit("propTime", r.propTime);
  visit("isFree", r.isFree);
  visit("airdropCount", r.airdropCount);
  visit("shopAirdropCount", r.shopAirdropCount);
  visit("shopId", r.shopId);
  visit("planeProfitRate", r.planeProfitRate);
  visit("ProfitRateTime", r.ProfitRateTime);
  visit("gratisCount", r.gratisCount);
  visit("isAdGratis", r.isAdGratis);
  visit("isTurntableDouble", r.isTurntableDouble);
  visit("propProbability", r.propProbability);
  visit("gratisInfo", r.gratisInfo);
  visit("energyAdCount", r.energyAdCount);
  visit("completeGuids", r.completeGuids);
  visit("shopDeliveries", r.shopDeliveries);
}

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

bool IsKnown(LanguageType v) { return v == LanguageType::Chinese || v == LanguageType::English; }
// Tests a range, so it relies on the GuideId values having no gaps; an enumerator added after
// Skill is refused until the upper bound moves.
bool IsKnown(GuideId v) { return v >= GuideId::None && v <= GuideId::Skill; }
bool IsKnown(CoinDailyAttribute v) {
  return v == CoinDailyAttribute::AttributeCoinValues || v == CoinDailyAttribute::AttributeDailyIncome;
}

template <class T>
ordered_json ToJson(const T& value) {
  if constexpr (std::is_same_v<T, float>) {
    return AppDataJson::Float(value);
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(value);
  } else if constexpr (IsVector<T>::value) {
    // Made an array explicitly, so that an empty list is written as [] and not as null, which
    // FromJson would refuse.
    ordered_json items = ordered_json::array();
    for (const auto& item : value) items.push_back(ToJson(item));
    return items;
  } else if constexpr (std::is_same_v<T, GratisInfo>) {
    return {{"day", value.day}, {"count", value.count}};
  } else {
    return value;
  }
}

// Each reader leaves `out` untouched and answers false when the value is not of the field's kind.
template <class T>
bool ReadInteger(const ordered_json& json, T& out) {
  // Tested first because is_number_integer is also true for unsigned values, and those above the
  // int64_t maximum only fit here. A value outside T is refused, not wrapped: 3000000000 for an
  // int, or -1 for a uint64_t. A number written with a fraction, such as 5.0, is neither kind and
  // fails as well.
  if (json.is_number_unsigned()) {
    auto v = json.get<uint64_t>();
    if (!std::in_range<T>(v)) return false;
    out = T(v);
    return true;
  }
  if (json.is_number_integer()) {
    auto v = json.get<int64_t>();
    if (!std::in_range<T>(v)) return false;
    out = T(v);
    return true;
  }
  return false;
}

// Declared ahead because ReadMember and FromJson call each other.
template <class T>
bool FromJson(const ordered_json& json, T& out);

template <class T>
bool ReadMember(const ordered_json& object, const char* name, T& out) {
  auto it = object.find(name);
  // A missing member is a success that leaves out alone, so a record saved before a field existed
  // loads with that field's start value and without a complaint.
  return it == object.end() || FromJson(*it, out);
}

template <class T>
bool FromJson(const ordered_json& json, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) return false;
    out = json.get<bool>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) return false;
    out = json.get<std::string>();
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!json.is_number()) return false;
    double v = json.get<double>();
    // Checked before the cast, since converting a double beyond the float range, such as 1e39, is
    // undefined behaviour.
    if (!std::isfinite(v) || std::abs(v) > double(std::numeric_limits<T>::max())) return false;
    out = T(v);
  } else if constexpr (std::is_integral_v<T>) {
    return ReadInteger(json, out);
  } else if constexpr (std::is_enum_v<T>) {
    int v = 0;
    // The cast alone would accept any number, so IsKnown decides whether it names an enumerator.
    if (!ReadInteger(json, v) || !IsKnown(T(v))) return false;
    out = T(v);
  } else if constexpr (IsVector<T>::value) {
    if (!json.is_array()) return false;
    // Collected aside, so one bad element refuses the whole list and the old one stays intact: [1,
    // "x"] changes nothing.
    T items;
    for (const auto& element : json) {
      typename T::value_type item{};
      if (!FromJson(element, item)) return false;
      items.push_back(item);
    }
    out = std::move(items);
  } else if constexpr (std::is_same_v<T, GratisInfo>) {
    // Works on a copy of the current value. {"day": 12} keeps the present count, while a bad count
    // discards the new day too.
    GratisInfo info = out;
    if (!json.is_object() || !ReadMember(json, "day", info.day) || !ReadMember(json, "count", info.count)) {
      return false;
    }
    out = info;
  }
  return true;
}

std::string KeyText(int key) { return std::to_string(key); }

std::string KeyText(CoinDailyAttribute key) {
  return key == CoinDailyAttribute::AttributeCoinValues ? "AttributeCoinValues" : "AttributeDailyIncome";
}

// The whole text must be one number in int range: "-3" gives -3, while "", "12a", "+3" and " 3"
// give nothing.
std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

template <class Key>
std::optional<Key> ParseKey(const std::string& text) {
  if constexpr (std::is_same_v<Key, int>) {
    return ParseInt(text);
  } else {
    // A key may be stored as the name KeyText writes or as the enumerator's number; the names are
    // tried first.
    for (Key key : {Key::AttributeCoinValues, Key::AttributeDailyIncome}) {
      if (text == KeyText(key)) return key;
    }
    auto number = ParseInt(text);
    if (number && IsKnown(Key(*number))) return Key(*number);
    return std::nullopt;
  }
}

// The map's keys are unique already, so the members are appended without the ordered object's search for an
// equal name, which would make writing a large map quadratic.
template <class Key>
ordered_json WriteMap(const std::map<Key, int>& map) {
  ordered_json::object_t members;
  members.reserve(map.size());
  // The qualified call reaches the vector beneath the ordered object. Members come out in
  // ascending key order of the map.
  for (const auto& [key, value] : map) members.ordered_json::object_t::Container::emplace_back(KeyText(key), value);
  return ordered_json(std::move(members));
}

// Merges instead of replacing: keys absent from object keep their value, and a readable key the
// map lacks is added. object must be a JSON object, because items() on an array yields the indexes
// as names, and [5, 6] would be taken for keys 0 and 1.
template <class Key>
std::vector<std::string> MergeMap(const nlohmann::json& object, std::map<Key, int>& map) {
  std::vector<std::string> unreadable;
  for (const auto& [name, value] : object.items()) {
    auto key = ParseKey<Key>(name);
    int number = 0;
    if (key && ReadInteger(value, number)) {
      map[*key] = number;
    } else {
      unreadable.push_back(name);
    }
  }
  return unreadable;
}

}  // namespace

ordered_json AppDataJson::Write(const AppData& record) {
  ordered_json json = ordered_json::object();
  VisitStoredFields(record, [&json](const char* name, const auto& field) { json[name] = ToJson(field); });
  return json;
}

std::vector<std::string> AppDataJson::Read(const ordered_json& json, AppData& record) {
  std::vector<std::string> unreadable;
  // Walks the record's fields, not the JSON's members, so unknown names in the text are ignored.
  VisitStoredFields(record, [&](const char* name, auto& field) {
    if (!ReadMember(json, name, field)) unreadable.push_back(name);
  });
  return unreadable;
}

ordered_json AppDataJson::Maps(const AppData& record) {
  // The position in kMapKeys ties a stored key to its map. ReadMap below uses the same pairing, so
  // change both together or one map's values load into another.
  return {{kMapKeys[0], WriteMap(record.coinDailyDic())},
          {kMapKeys[1], WriteMap(record.coinRatesDic())},
          {kMapKeys[2], WriteMap(record.achieveDic())},
          {kMapKeys[3], WriteMap(record.diamondsRateDic())}};
}

// Broken text does not throw but gives a discarded value, for which is_object() is false. Plain
// json looks names up in a sorted tree, where ordered_json would scan all earlier members for each
// new one.
nlohmann::json AppDataJson::ParseMap(const std::string& text) { return nlohmann::json::parse(text, nullptr, false); }

std::vector<std::string> AppDataJson::ReadMap(const std::string& key, const nlohmann::json& json, AppData& record) {
  if (key == kMapKeys[0]) return MergeMap(json, record.coinDailyDic());
  if (key == kMapKeys[1]) return MergeMap(json, record.coinRatesDic());
  if (key == kMapKeys[2]) return MergeMap(json, record.achieveDic());
  if (key == kMapKeys[3]) return MergeMap(json, record.diamondsRateDic());
  return {key};  // not a map of the record: nothing of it can be read
}

std::string AppDataJson::Text(const ordered_json& json) {
  // Writes one line without indentation. Invalid UTF-8, for instance in nickName, becomes the
  // replacement character; the default handler would throw and stop the save.
  return json.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

// Goes through the shortest text that identifies the float, so 0.1f is stored as 0.1. A direct
// conversion to double would store 0.10000000149011612.
double AppDataJson::Float(float value) {
  char text[32];
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  double shortest = 0;
  std::from_chars(text, end, shortest);
  return shortest;
}
