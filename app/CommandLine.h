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
  std::optional<int> frames;          // headless: run this many frames, then quit
  std::optional<int> simulate;        // game days the balance simulator plays
  std::optional<std::string> player;  // casual | background | adverts
  std::optional<std::string> out;     // the simulator's folder of results
  std::optional<std::string> record;  // replay file to write
  std::optional<std::string> replay;  // replay file to play again
  bool watch = false;                 // the replay in a window

  // On a bad command line: the reason in error.
  static CommandLine Parse(const std::vector<std::string>& args, std::string& error);
  static const char* Usage();
};
