#pragma once
#include "game/core/MonoSingleton.h"

// The application object: starts the game in the loading scene, saves the player record when the app is
// left, credits coins for the time spent outside, answers the back key, counts down the speed-up boost and
// runs the frame-time daily reset.
class App : public MonoSingleton<App> {
 public:
  static constexpr const char* kLoadScene = "LoadScene";
  static constexpr int kTweenCapacity = 500;
  static constexpr int kSequenceCapacity = 250;

  // Once the engine has loaded its first scene: moves to the loading scene if another one is active.
  static void Initialize();

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override;

 private:
  // Closing the window during a battle opens the exit dialog first; a second close quits.
  static bool WantsToQuit();
  void LoseFocus();
  void RegainFocus();
  void HandleBackKey();
  static bool AsksBeforeExit();
  void CountDownSpeedUp();
  void DailyReset();
};
