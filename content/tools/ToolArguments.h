#pragma once
#include <iostream>
#include <string>

// The command line of a build tool: exactly its positional arguments, none of which looks like an option.
// Anything else (a wrong count, "--help", a stray "-x") gets the usage line on standard error, so a tool
// never takes an option for a file or folder name.
class ToolArguments {
 public:
  static constexpr int kUsageError = 2;

  static bool Valid(int argc, char** argv, int positional, const std::string& usage) {
    bool valid = argc == positional + 1;
    for (int i = 1; i < argc && valid; ++i) valid = argv[i][0] != '-' && argv[i][0] != '\0';
    if (!valid) std::cerr << "usage: " << usage << "\n";
    return valid;
  }
};
