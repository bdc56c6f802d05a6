#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseLayer.h"

// The loading screen shown first: the logo appears after a second, the bar follows the asset loader, and
// once the loader is done and at least one more second has passed the game scene loads and the main layer
// shows. So it stays at least two seconds, and the bar fills over those two seconds from the start, never
// ahead of the loader: it moves from 0 to 100 % as the screen shows instead of waiting and jumping. Meanwhile
// it readies what the workshop's first frame needs, so that frame takes no longer than any other.
class SplashLayer : public BaseLayer {
 public:
  static constexpr const char* kGameScene = "GameScene";

  engine::Ref<engine::Slider> loadSlider;
  engine::Ref<engine::Text> loadSliderText;
  engine::Ref<engine::GameObject> logo;

  void OnShow(const std::any& obj = {}) override;

 private:
  static constexpr float kLogoDelay = 1.0f;
  static constexpr float kShortestWait = 1.0f;  // after the logo shows
  static constexpr float kFillSeconds = kLogoDelay + kShortestWait;

  static constexpr int kOpenSound = 1;  // frames after showing
  static constexpr int kBuildMainScreen = 2;
  static constexpr int kDrawMainScreenTexts = 3;

  engine::Routine WaitForLoading();
  static void ReadyTheWorkshop(int step);
  // The bar's share now: the loader's progress, held back to the time the screen has shown.
  float ShownProgress() const;
  // One frame more on screen.
  void Tick();
  void ShowProgress(float progress);

  float shownFor_ = 0.0f;
};
