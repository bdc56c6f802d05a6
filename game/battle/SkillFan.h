#pragma once

// The fan of skill knives: how many fly and the turn of each about z.
class SkillFan {
 public:
  static constexpr int kReliveCount = 30;
  static constexpr float kStep = 12.0f;

  // 0, -12, +12, -24, +24, ... degrees for i = 0, 1, 2, ...
  static float Angle(int i);
  // After a revive always 30; else the highest knife level made.
  static int Count(bool isRelive, int curMaxKnifeLevel);
};
