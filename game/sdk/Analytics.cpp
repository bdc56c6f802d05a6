/*
 * Builds analytics events as a name plus a JSON text put together by hand. The small writers Text,
 * Int and Num each produce one finished member, and Object joins them in list order, which a
 * sorted JSON object would not keep. Battle events start from the shared BattleContext and append
 * their own members. Building an event has no side effect; nothing leaves until Send hands it to
 * SDKTool, which must exist by then.
 */
#include "game/sdk/Analytics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/sdk/SDKTool.h"

namespace {

using Json = nlohmann::json;

// One "key":value member, already written.
struct Member {
  std::string text;
};
using Members = std::vector<Member>;

// Compact output with ASCII escaping off keeps Chinese readable, and the replace handler
// substitutes invalid UTF-8 instead of throwing, so a bad name cannot abort a report.
std::string Quoted(const std::string& text) { return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace); }

Member Text(const std::string& key, const std::string& value) { return {Quoted(key) + ":" + Quoted(value)}; }
Member Int(const std::string& key, int64_t value) { return {Quoted(key) + ":" + std::to_string(value)}; }
// The number's text goes in unquoted and unchecked, so it must already be valid JSON; Integer and
// Real produce such text.
Member Num(const std::string& key, const Analytics::Number& value) { return {Quoted(key) + ":" + value.json}; }

std::string Object(const Members& members) {
  std::string out = "{";
  for (const Member& m : members) {
    // A size above 1 means a member already follows the opening brace, so the first gets no comma
    // and an empty list gives {}.
    if (out.size() > 1) out += ",";
    out += m.text;
  }
  return out + "}";
}

// The coin level is tested first, so it keeps its own mode even in its last batch. Otherwise batch
// 5 of 5 is the boss and batch 4 of 5 an ordinary one, as batches count from 1.
std::string Mode(const Analytics::Battle& battle) {
  if (battle.coinLevel) return "超级奖励";
  return battle.batch == battle.batchCount ? "boss战" : "普通关";
}

Members BattleContext(const Analytics::Battle& battle) {
  return {Text("ectype_type", "普通模式"), Int("ectype_id", battle.level), Int("ectype_num", battle.batch),
          Text("ectype_mode", Mode(battle))};
}

Members operator+(Members first, const Members& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

// Both currency events share this member list, so they differ only in the event name.
std::string Coins(const std::string& coinType, const Analytics::Number& coinNum, const std::string& method,
                  const Analytics::Number& coinLeft) {
  return Object(
      {Text("coin_type", coinType), Num("coin_num", coinNum), Text("method", method), Num("coin_left", coinLeft)});
}

}  // namespace

Analytics::Number Analytics::Integer(int64_t value) { return {std::to_string(value)}; }

// The JSON writer drops the point of an exponent form (1e+30); the reports read a real only with one.
Analytics::Number Analytics::Real(double value) {
  std::string number = Json(value).dump();
  // 1e+30 has no point, so .0 goes in before the e and gives 1.0e+30; 2.0 already has one and
  // stays. NaN and infinity are written as null, which has neither a point nor an e, and pass
  // unchanged.
  if (number.find('.') == std::string::npos) {
    size_t exponent = number.find('e');
    if (exponent != std::string::npos) number.insert(exponent, ".0");
  }
  return {number};
}

int32_t Analytics::Int32(double value) {
  // A double holds both 32-bit limits exactly, so the clamp bounds are not rounded.
  constexpr double kLowest = std::numeric_limits<int32_t>::min();
  constexpr double kHighest = std::numeric_limits<int32_t>::max();
  // NaN would pass through the clamp, and converting it to an integer is undefined, so it becomes
  // 0 first.
  if (std::isnan(value)) return 0;
  // The clamp must come before the cast: 3e9 gives 2147483647, while -2.7 is in range and
  // truncates to -2.
  return int32_t(std::clamp(value, kLowest, kHighest));
}

void Analytics::Event::Send() const {
  SDKTool* tool = SDKTool::Instance();
  if (!tool) {
    engine::Log::Error("no SDKTool in the scene: the analytics event " + adEvent + " is not sent");
    return;
  }
  // The event name travels as the native call's id and the JSON as its name; the value stays
  // empty.
  tool->DoStatistics(adEvent, attribute, "");
}

Analytics::Event Analytics::Guide(int guideId, const std::string& guideName) {
  return {"gt_guide",
          Object({Text("guide_type", "新手引导"), Int("guide_id", guideId), Text("guide_name", guideName)})};
}

Analytics::Event Analytics::StartPlay(const Battle& battle) { return {"gt_start_play", Object(BattleContext(battle))}; }

Analytics::Event Analytics::EndPlay(const Battle& battle, const std::string& result, double duration, int64_t score,
                                    int miss) {
  return {"gt_end_play", Object(BattleContext(battle) + Members{Text("result", result), Num("duration", Real(duration)),
                                                                Int("score", score), Int("miss", miss)})};
}

Analytics::Event Analytics::Revive(const Battle& battle) {
  return {battle.coinLevel ? "gt_revivey" : "gt_revive",
          Object(BattleContext(battle) + Members{Text("method", "观看视频")})};
}

Analytics::Event Analytics::GetItem(const std::string& itemType, const std::string& itemName, int itemNum,
                                    const std::string& method) {
  return {"gt_get_item", Object({Text("item_type", itemType), Text("item_name", itemName), Int("item_num", itemNum),
                                 Text("method", method)})};
}

Analytics::Event Analytics::Airdrop(const std::string& itemName, const std::string& method) {
  return {"gt_airdrop", Object({Text("item_name", itemName), Text("method", method)})};
}

Analytics::Event Analytics::GetCoins(const std::string& coinType, Number coinNum, const std::string& method,
                                     Number coinLeft) {
  return {"gt_get_coins", Coins(coinType, coinNum, method, coinLeft)};
}

Analytics::Event Analytics::CostCoins(const std::string& coinType, Number coinNum, const std::string& method,
                                      Number coinLeft) {
  return {"gt_cost_coins", Coins(coinType, coinNum, method, coinLeft)};
}

Analytics::Event Analytics::ShopTrade(const std::string& itemName, const std::string& method, Number coinNum) {
  return {"gt_shoptrade", Object({Text("item_type", "飞刀"), Text("item_name", itemName), Text("method", method),
                                  Num("coin_num", coinNum)})};
}

// The levels go as decimal texts.
Analytics::Event Analytics::LevelUp(int levelType, int lev, int knifeLev) {
  return {"gt_levelup", Object({Text("level_type", std::to_string(levelType)), Text("lev", std::to_string(lev)),
                                Text("knife_lev", std::to_string(knifeLev))})};
}

Analytics::Event Analytics::SignIn(int days, int itemNum) {
  return {"gt_sign_in", Object({Int("days", days), Text("item_name", kDiamonds), Int("item_num", itemNum)})};
}

// The attribute here is a bare word, not a JSON object, so it does not go through Object.
Analytics::Event Analytics::BossKilled() { return {"Boss被击杀", "beat_boss"}; }
