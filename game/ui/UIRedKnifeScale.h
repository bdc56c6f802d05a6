#pragma once
#include "engine/core/Component.h"

// A knife mark of the battle panel: it pulses each time it is shown.
class UIRedKnifeScale : public engine::Component {
 public:
  static constexpr float kPulseScale = 3.0f;
  static constexpr float kPulseSeconds = 0.1f;

  void OnEnable() override;
};
