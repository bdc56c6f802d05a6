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

  // Starts the game with --headless --script - --data-dir dataDir and the extra arguments.
  GameSession(const std::string& dataDir, const std::vector<std::string>& extraArgs = {});
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  Json Send(const Json& command);
  // Sends one line as it is (which need not be JSON) and reads the answer.
  Json SendLine(const std::string& line);
  // Writes one line without waiting for its answer (a command that runs long).
  void Post(const std::string& line);
  // Sends the signal and waits for the process; returns its exit status (-1 when the signal ended it).
  int Signal(int signal);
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
