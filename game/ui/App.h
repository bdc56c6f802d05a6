#pragma once
#include <cstdint>

#include "game/core/MonoSingleton.h"

// The application object: starts the game in the loading scene, saves the player record when the app is
// The application object: starts the game in the loading scene, saves the player record when the app is
// left and during play (AutoSave), credits coins for the time spent outside, answers the back key, ticks the
// boosts and runs the frame-time daily reset.
//
// On the desktop a window without focus keeps running its frames, and the grid keeps paying in them. So the
// time away is paid only for the part that no frame ran (a phone app in the background runs none, so there
// it is all of it): no second is paid twice.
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
  // Adds to unsimulatedAway_ what the device clock moved with no frame running since it was last seen.
  void NoteClock();
  void HandleBackKey();
  static bool AsksBeforeExit();
  void DailyReset();
  void ShowSaveNotice();
  void AutoSaveWhenDue();
  static void SaveAsSettled();
  static bool WinMoneyInTheAir();

  // Below this a difference between the clock and the frame times is the clock's own rounding.
  static constexpr double kClockJitter = 0.05;

  bool away_ = false;
  int64_t seenMs_ = 0;            // the device clock when last seen while away
  double unsimulatedAway_ = 0.0;  // seconds away that no frame ran
};
