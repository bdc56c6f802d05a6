#pragma once
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/core/MonoSingleton.h"

// The skill fan that the merge dialog shows in a loop when a new knife level is made: as many knives of
// the battle knife's level as the best level made, opening from skillPoint while the game's time stands
// still, then flying off. Lives in the merge dialog.
class KnifeSkillShow : public MonoSingleton<KnifeSkillShow> {
 public:
  // Seconds of game time between two fans while isShow is set.
  static constexpr float kPeriod = 1.0f;
  // Real seconds the fan takes to open while the game's time stands still.
  static constexpr float kFreeze = 0.5f;
  // The fan's name among those asking for the time scale.
  static constexpr const char* kTimeScaleHolder = "KnifeSkillShow";

  // The preview knife of each knife level (index = level - 1).
  std::vector<engine::Resources::Template> knifes;
  engine::Ref<engine::Transform> skillPoint;
  float timer = 2.0f;
  bool isShow = false;

  void Update() override;
  void OnDisable() override;

  // Stops a running fan and opens a new one.
  void Skill();
  // Stops the fan, clears its knives and lets the game's time run again.
  void PauseSkillShow();

  // The fan's angle about z of knife i, in degrees: 0, -12, +12, -24, +24, ...
  static float FanAngle(int i);

 private:
  engine::Routine ISkill();
  void MakeKnife(const engine::Resources::Template& knife, int i, float openRate);
  void Unfreeze();

  engine::RoutineHandle skill_;
};
