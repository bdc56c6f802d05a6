#pragma once
#include <string>

// What the result dialogs share at the end of a battle: the "gt_end_play" report (which then clears the
// battle's score, time and misses), the way home after a lost level, and the level label.
class BattleResult {
 public:
  // Sends "gt_end_play" with result ("success", "fail" or "leave") about the battle BattleFlow reports, then
  // zeroes hitCount, duration, miss.
  static void SendEndPlay(const std::string& result);
  // The level is lost: the "fail" report, the run ended, the workshop, the same level's arena built anew and
  // the camera placed for it.
  static void GiveUp();
  // "第3关" when the run language is simplified Chinese, else the "Stage" text followed by the number.
  static std::string LevelLabel(int level);
};
