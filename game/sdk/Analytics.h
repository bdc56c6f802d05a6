#pragma once
#include <cstdint>
#include <string>

// The catalogue of analytics events: each builds its event's attributes as compact JSON, members in the
// order the reports expect, ints as JSON integers, reals always with a decimal point (2.0), texts as they are
// (Chinese unescaped). Flows send them with Send(), which goes through SDKTool.
class Analytics {
 public:
  struct Event {
    std::string adEvent;
    std::string attribute;
    void Send() const;
  };

  // An amount as its calling flow reports it: a JSON integer (100) or a real with a point (100.0).
  struct Number {
    std::string json;
  };
  static Number Integer(int64_t value);
  static Number Real(double value);
  // A balance or price as a 32-bit integer: truncated, and held at the limits instead of overflowing.
  static int32_t Int32(double value);

  // Where the battle stands; every battle event reports it first.
  struct Battle {
    int level = 0;       // AppData.curLevel
    int batch = 0;       // the current batch, counted from 1
    int batchCount = 0;  // batches of the level; the last one is the boss
    bool coinLevel = false;
  };

  static constexpr const char* kSuccess = "success";
  static constexpr const char* kFail = "fail";
  static constexpr const char* kLeave = "leave";
  static constexpr const char* kCoins = "金币";
  static constexpr const char* kDiamonds = "钻石";

  static Event Guide(int guideId, const std::string& guideName);
  static Event StartPlay(const Battle& battle);
  // result: kSuccess, kFail or kLeave; duration in seconds of play.
  static Event EndPlay(const Battle& battle, const std::string& result, double duration, int64_t score, int miss);
  // "gt_revive", or "gt_revivey" in the coin level.
  static Event Revive(const Battle& battle);
  static Event GetItem(const std::string& itemType, const std::string& itemName, int itemNum,
                       const std::string& method);
  static Event Airdrop(const std::string& itemName, const std::string& method);
  // coinType: kCoins or kDiamonds; coinLeft: the balance of that currency.
  static Event GetCoins(const std::string& coinType, Number coinNum, const std::string& method, Number coinLeft);
  static Event CostCoins(const std::string& coinType, Number coinNum, const std::string& method, Number coinLeft);
  static Event ShopTrade(const std::string& itemName, const std::string& method, Number coinNum);
  static Event LevelUp(int levelType, int lev, int knifeLev);
  static Event SignIn(int days, int itemNum);
  static Event BossKilled();
};
