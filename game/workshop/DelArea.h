#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The recycle area: lights up while a knife is dragged and shows what selling it pays. Its object is
// tagged "DelArea"; its first child plays "CloudAnim" when a knife is sold.
class DelArea : public engine::Component {
 public:
  static constexpr const char* kCloudAnim = "CloudAnim";

  // What the dragged knife sells for, shown above the area during the drag.
  engine::Ref<engine::Text> price;

  void OnEnable() override;
  void OnDisable() override;
  void ShowDel();
  void HideDel();
  void ShowPrice(double coins);

 private:
  static constexpr float kFadeSeconds = 0.3f;
  static constexpr float kRestingAlpha = 0.7f;
  static constexpr float kRestingScale = 0.95f;
};
