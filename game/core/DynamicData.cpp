/*
 * Puts the battle state back to its starting values and writes it out as JSON; ToJson covers every
 * field, ReSet only some of them.
 */
#include "game/core/DynamicData.h"

#include <nlohmann/json.hpp>

#include "game/core/AppDataJson.h"

// curLevel, targetCount, timeScale, the guide flags and the other fields not named here keep their
// values, so a new field that must start afresh with each battle needs its own line.
void DynamicData::ReSet() {
  curKnifeCount = kKnivesPerBattle;
  hitCount = 0;
  coin = 0;
  reliveCount = 0;
  miss = 0;
  isShowBoss = false;
  isPause = false;
  isCoinLevel = false;
  isHitBossing = false;
  isRelive = false;
  duration = 0.0f;
  pigShowTime = kCoinLevelSeconds;
}

nlohmann::ordered_json DynamicData::ToJson() const {
  // Floats go through the shortest-decimal conversion, so timeScale 0.7f shows as 0.7 and not as
  // 0.699999988.
  auto f = AppDataJson::Float;
  // A braced list of name and value pairs becomes an object, and ordered_json keeps the members in
  // the order written here.
  return {{"Lanauge", static_cast<int>(Lanauge)},
          {"curKnifeCount", curKnifeCount},
          {"targetCount", targetCount},
          {"hitCount", hitCount},
          {"coin", coin},
          {"curLevel", curLevel},
          {"sumBatch", sumBatch},
          {"hitFire", hitFire},
          {"reliveCount", reliveCount},
          {"miss", miss},
          {"dir", dir},
          {"isBegain", isBegain},
          {"isAirportManager", isAirportManager},
          {"isShowBoss", isShowBoss},
          {"isTimeScale", isTimeScale},
          {"isGuideLine", isGuideLine},
          {"isPause", isPause},
          {"isCoinLevel", isCoinLevel},
          {"isGuideTip", isGuideTip},
          {"isGuideLunch", isGuideLunch},
          {"isGuideSkilling", isGuideSkilling},
          {"isHitBossing", isHitBossing},
          {"isRelive", isRelive},
          {"isFireSkill", isFireSkill},
          {"duration", f(duration)},
          {"timeScale", f(timeScale)},
          {"speedKnifeRota", f(speedKnifeRota)},
          {"skillRate", f(skillRate)},
          {"pigShowTime", f(pigShowTime)},
          {"curKnifeAngle", f(curKnifeAngle)},
          {"moveDis", f(moveDis)},
          {"curKnifeMgrAngle", f(curKnifeMgrAngle)},
          {"valueSlider", f(valueSlider)}};
}
