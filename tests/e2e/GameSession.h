#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// One run of the real game binary under the scripted driver: commands go to its standard input, answers
// come back a line each. The session ends with "quit" (or is killed by the destructor).
class GameSession {
 public:
  using Json = nlohmann::ordered_json;

  // Who plays: a player who has been through the tutorial's battle and first purchase (the first merge is
  // still to come, so the workshop keeps its first-run rules), or one who starts the game for the first time.
  enum class Tutorial { Played, NotStarted };
  // Headless, or drawn in a window on the offscreen video driver so that "screenshot" works.
  enum class Display { Headless, Offscreen };

  // Starts the game with --headless --script - --data-dir dataDir and the extra arguments.
  GameSession(const std::string& dataDir, const std::vector<std::string>& extraArgs = {},
              Tutorial tutorial = Tutorial::Played, Display display = Display::Headless);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  Json Send(const Json& command);
  // The attributes (parsed) of every analytics event of that name sent so far.
  std::vector<Json> Events(const std::string& name);
  // Sends "quit" and waits for the process; returns its exit status.
  int Quit();

  // A fresh, empty folder under the temp directory.
  static std::string TempDir();

 private:
  pid_t pid_ = -1;
  int toGame_ = -1;
  FILE* fromGame_ = nullptr;
};
