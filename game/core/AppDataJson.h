#pragma once
#include <array>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class AppData;

// The JSON layout of the player record. "AppData" holds the stored public fields in declaration order,
// named as the fields: enumerations as integers, lists as arrays, gratisInfo as {"day":..,"count":..}.
// Each map is an object of its own whose member names are the keys (enumeration names for coinDailyDic).
class AppDataJson {
 public:
  static constexpr const char* kRecordKey = "AppData";
  // The store keys of the maps, in the order they are saved.
  static constexpr std::array<const char*, 4> kMapKeys = {"CoinDailyData", "CoinRatesData", "AchieveData",
                                                          "DiamondsRateData"};

  static nlohmann::ordered_json Write(const AppData& record);
  // Reads every member it knows into the record; members missing from the text are left alone. Returns the
  // names of the members of the wrong kind, which are left alone too.
  static std::vector<std::string> Read(const nlohmann::ordered_json& json, AppData& record);

  // {"CoinDailyData":{..},"CoinRatesData":{..},"AchieveData":{..},"DiamondsRateData":{..}}
  static nlohmann::ordered_json Maps(const AppData& record);
  // A stored map text as JSON (discarded when it does not parse). Maps are read into an unordered object,
  // whose members are found by a search tree: the ordered one searches its members one by one, which makes
  // reading a large map quadratic, and the order of a map's members means nothing.
  static nlohmann::json ParseMap(const std::string& text);
  // Merges the text stored under one map key into that map (a key may also be an enumeration's number).
  // Returns the member names that could not be read; those entries keep their values.
  static std::vector<std::string> ReadMap(const std::string& key, const nlohmann::json& json, AppData& record);

  // The text stored for a JSON value (compact; a string that is not UTF-8 is mended, never a throw).
  static std::string Text(const nlohmann::ordered_json& json);
  // A float as the double with the float's shortest decimal text, so 0.7f is written 0.7 and reads back
  // as the same float.
  static double Float(float value);
};
