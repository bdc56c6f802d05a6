#pragma once
#include <optional>
#include <string>
#include <vector>

// The game's command line. Unknown options and missing values are reported, never ignored.
struct CommandLine {
  bool headless = false;
  bool help = false;
  std::optional<std::string> script;  // "-" for standard input
  std::optional<std::string> dataDir;
  std::optional<unsigned> seed;
  std::optional<std::string> clock;
  std::optional<std::string> lang;  // zh | en
  std::optional<std::string> ads;   // success | fail
  std::optional<std::string> screenshot;
  std::optional<std::string> server;
  std::optional<int> frames;  // headless: run this many frames, then quit

  // On a bad command line: the reason in error.
  static CommandLine Parse(const std::vector<std::string>& args, std::string& error);
  static const char* Usage();
};
