#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
}  // namespace engine

// One knife of the skill fan: flies towards its tip; once it is out of view while no stand holds a knife it
// goes (putting a knife back on the stand while the battle runs).
class KnifeSkillMove : public engine::Component {
 public:
  float speed = 2.0f;
  bool isFire = false;
  int id = 0;
  engine::Ref<engine::Rigidbody> rigid;

  void Start() override;
  void FixedUpdate() override;
};
