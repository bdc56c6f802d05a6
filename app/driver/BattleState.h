#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "app/ScriptDriver.h"

// The "battle" member of the driver's state: the level, the knife on the stand, what it aims at and the
// standing targets. Other parts of the battle add their own members (the boss, the coin level's pigs) with
// a BattleStateMember from a static initialiser.
class BattleState {
 public:
  using Member = std::function<ScriptDriver::Json()>;

  // Null while no arena is shown.
  static ScriptDriver::Json Battle();
  static void AddMember(const std::string& name, Member member);
  // A world point as [x, y, z], and where the main camera shows it as [x, y] game-view pixels (null behind it).
  static ScriptDriver::Json World(const glm::vec3& point);
  static ScriptDriver::Json Screen(const glm::vec3& point);
};

struct BattleStateMember {
  BattleStateMember(const std::string& name, BattleState::Member member) {
    BattleState::AddMember(name, std::move(member));
  }
};
