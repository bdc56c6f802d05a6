#pragma once
#include "engine/core/Component.h"

// The recycle area: lights up while a knife is dragged. Its object is tagged "DelArea"; its first child
// plays "CloudAnim" when a knife is sold.
class DelArea : public engine::Component {
 public:
  static constexpr const char* kCloudAnim = "CloudAnim";

  void OnEnable() override;
  void OnDisable() override;
  void ShowDel();
  void HideDel();

 private:
  static constexpr float kFadeSeconds = 0.3f;
  static constexpr float kRestingAlpha = 0.7f;
  static constexpr float kRestingScale = 0.95f;
};
