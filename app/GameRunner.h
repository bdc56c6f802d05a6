#pragma once
#include "app/CommandLine.h"

// Runs one session of the game as the command line asks: sets up the platform services, loads the first
// scene, runs the chosen loop and shuts down saving as the app does on quit.
class GameRunner {
 public:
  explicit GameRunner(const CommandLine& commandLine) : cl_(commandLine) {}
  int Run();

 private:
  bool SetUp();
  void LoadFirstScene();
  void RunHeadless();
  void ShutDown();

  CommandLine cl_;
};
