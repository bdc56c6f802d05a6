#pragma once
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/SystemLanguage.h"
#include "game/core/Singleton.h"

// The state of the battle in progress and of the screen mode. Never stored; ReSet clears what one battle
// leaves behind when a battle starts and when it is settled. The run flags are written by BattleFlow only.
class DynamicData : public Singleton<DynamicData> {
 public:
  void ReSet();
  // Every field under its own name, in declaration order (enumerations as integers).
  nlohmann::ordered_json ToJson() const;

  engine::SystemLanguage Lanauge = engine::SystemLanguage::English;
  int curKnifeCount = kKnivesPerBattle;
  int targetCount = 0;
  int64_t hitCount = 0;  // 64 bits: the income added per coin pig grows without bound
  int coin = 0;
  int curLevel = 1;
  int sumBatch = 0;
  int hitFire = 0;
  int reliveCount = 0;
  int miss = 0;
  int dir = 1;
  bool isBegain = false;
  bool isAirportManager = false;
  bool isShowBoss = false;
  bool isTimeScale = false;
  bool isGuideLine = false;
  bool isPause = false;
  bool isCoinLevel = false;
  bool isGuideTip = false;
  bool isGuideLunch = false;
  bool isGuideSkilling = false;
  bool isHitBossing = false;
  bool isRelive = false;
  bool isFireSkill = true;
  float duration = 0.0f;
  float timeScale = 0.7f;
  float speedKnifeRota = 1.0f;
  float skillRate = 0.0f;
  float pigShowTime = kCoinLevelSeconds;
  float curKnifeAngle = 175.0f;
  float moveDis = 0.0f;
  float curKnifeMgrAngle = 0.0f;
  float valueSlider = 0.0f;

 private:
  static constexpr int kKnivesPerBattle = 5;
  static constexpr float kCoinLevelSeconds = 15.0f;
};
