#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// A day of the sign-in cycle, 1 to 7.
struct DailyInfo {
  int index = 1;
};

// One day tile of the sign-in dialog; its mask marks the day as taken.
class DailyItem : public engine::Component {
 public:
  engine::Ref<engine::GameObject> mask;

  // Masks the tile when its day of the cycle is among the first `taken`.
  void OnShow(const DailyInfo& info, int taken);
};
