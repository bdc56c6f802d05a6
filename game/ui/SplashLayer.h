#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseLayer.h"

// The loading screen shown first: the logo appears after a second, the bar follows the asset loader, and
// once the loader is done and at least one more second has passed the game scene loads and the main layer
// shows. So it stays at least two seconds.
class SplashLayer : public BaseLayer {
 public:
  static constexpr const char* kGameScene = "GameScene";

  engine::Ref<engine::Slider> loadSlider;
  engine::Ref<engine::Text> loadSliderText;
  engine::Ref<engine::GameObject> logo;

  void OnShow(const std::any& obj = {}) override;

 private:
  engine::Routine WaitForLoading();
  void ShowProgress(float progress);
};
