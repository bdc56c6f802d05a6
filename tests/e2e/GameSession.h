#pragma once
#include <sys/types.h>

#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// One run of the real game binary under the scripted driver: commands go to its standard input, answers
// come back a line each. The session ends with "quit" (or is killed by the destructor). Every wait has a
// deadline: a game that hangs fails the test that waits on it, with an exception naming the command.
class GameSession {
 public:
  using Json = nlohmann::ordered_json;
  static constexpr const char* kReplayFile = "replay.jsonl";  // in the data folder

  // Who plays: a player who has been through the tutorial's battle and first purchase (the first merge is
  // still to come, so the workshop keeps its first-run rules), or one who starts the game for the first time.
  enum class Tutorial { Played, NotStarted };
  // Headless: fixed frames and no window. Offscreen: the same fixed frames drawn in a window on SDL's
  // offscreen video driver, so "screenshot" works (under the sanitizers with the GL driver kept
  // loaded to the end, so the leak check stays on).
  enum class Screen { Headless, Offscreen };

  // Starts the game with --script - --data-dir dataDir and the extra arguments.
  GameSession(const std::string& dataDir, const std::vector<std::string>& extraArgs = {},
              Tutorial tutorial = Tutorial::Played, Screen screen = Screen::Headless);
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
  // Sends "quit" and waits for the process; returns its exit status.
  int Quit();
  // Closes the game's input and waits for the process to end by itself; returns its exit status.
  int WaitForExit();
  pid_t pid() const { return pid_; }
  // Waits until the game has read every line sent and is running (not waiting for input): a long command
  // posted is under way. False when that does not happen within the deadline.
  bool WaitUntilBusy();

  // The driver's commands, as the README's driver table names them.
  Json Advance(double seconds);
  Json State();
  Json Record() { return State()["appData"]; }
  Json Dialogs() { return State()["dialogs"]; }
  Json Find(const std::string& name);
  // The shown text of the object, or a note that it has none (so a comparison fails readably).
  std::string Text(const std::string& name);
  bool Shown(const std::string& name) { return Find(name).value("active", false); }
  // Taps and lets the frame of the press pass; the answer's "hit" tells what took the finger.
  Json Tap(const std::string& name);
  Json Drag(const std::string& from, const std::string& to);
  Json Set(const std::string& path, const Json& value);
  Json Back();
  void Ads(const std::string& result);
  void Network(bool connected);
  // The attributes (parsed) of every analytics event of that name sent so far.
  std::vector<Json> Events(const std::string& name);
  // The attribute texts, exactly as sent, of every analytics event of that name so far.
  std::vector<std::string> Attributes(const std::string& name);

  // A list of names, as the state's "dialogs" is.
  static Json Names(std::initializer_list<const char*> names);

 private:
  std::string ReadLine(const std::string& sent);

  pid_t pid_ = -1;
  int toGame_ = -1;
  int fromGame_ = -1;
  std::string unread_;  // read from the game past the last answer
};
