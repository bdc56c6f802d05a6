#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Semicircle;

// The moving part of the snow boss that carries its hit volume: it lands on the ground (always with its
// sound, the workshop shown or not) and takes the skill fans.
class TaiGuai : public engine::Component {
 public:
  engine::Ref<Semicircle> semicircle;

  void OnTriggerEnter(engine::Collider* other) override;
};
