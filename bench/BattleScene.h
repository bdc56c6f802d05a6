#pragma once
#include <vector>

class TargetManager;

// A level-30 battle, headless or in a window: the battle's pools, the camera rig and the arena's plane
// manager, with no interface. Every target batch of the level is built by BuildFrames.
class BattleScene {
 public:
  BattleScene();
  ~BattleScene();
  BattleScene(const BattleScene&) = delete;
  BattleScene& operator=(const BattleScene&) = delete;

  // Every frame of one level build, in milliseconds.
  std::vector<double> BuildFrames();
  // The level built, the camera on the boss stage (its boss put away) and a knife there.
  void StandAtTheBossStage();
  int SkillKnives() const;
  int StandingTargets() const;
  // A fresh fan from a fresh knife whenever the last one has thinned out, and the confetti kept playing.
  void KeepBusy();

  TargetManager* arena = nullptr;
};
