// The game's entry: reads the command line, prepares the data folder, the log and the save, loads the
// first scene and runs the window loop, the headless loop or the scripted driver.
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameRunner.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  CommandLine cl = CommandLine::Parse(args, error);
  if (!error.empty()) {
    std::cerr << "knifeworkshop: " << error << "\n" << CommandLine::Usage();
    return 2;
  }
  if (cl.help) {
    std::cout << CommandLine::Usage();
    return 0;
  }
  return GameRunner(cl).Run();
}
