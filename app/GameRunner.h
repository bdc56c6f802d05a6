#pragma once
#include <memory>

#include "app/CommandLine.h"
#include "engine/platform/Window.h"

// Runs one session of the game as the command line asks: sets up the platform services, loads the first
// scene, runs the chosen loop and shuts down saving as the app does on quit.
class GameRunner {
 public:
  explicit GameRunner(const CommandLine& commandLine) : cl_(commandLine) {}
  int Run();

 private:
  bool SetUp();
  int RunSimulation();
  int RunReplay();
  void BeginRecording();
  void DeliverQuit();
  void OpenWindow();
  void LoadFirstScene();
  void RunWindow();
  void RunHeadless();
  void ShutDown();

  CommandLine cl_;
  std::unique_ptr<engine::Window> window_;  // none when headless
  bool screenshotFailed_ = false;
  bool quitDelivered_ = false;
};
