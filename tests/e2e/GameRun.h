#pragma once
#include <string>
#include <vector>

// One whole run of the real game binary with these arguments (no driver), to its exit.
struct GameRun {
  int status = -1;     // the exit status; -1 when a signal ended it
  std::string output;  // standard output and error, as written

  static GameRun Of(const std::vector<std::string>& args);
};
