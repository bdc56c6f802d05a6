#include "GameSession.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

void UseOffscreenScreen() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const char* asan = std::getenv("ASAN_OPTIONS");
  setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
}

}  // namespace

GameSession::GameSession(const std::string& dataDir, const std::vector<std::string>& extraArgs, Tutorial tutorial,
                         Screen screen) {
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe failed");
  pid_ = fork();
  if (pid_ == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    close(in[1]);
    close(out[0]);
    // Every session records itself, so a failing flow leaves a replay beside its log.
    std::vector<std::string> args = {
        KW_GAME_BINARY, "--script", "-", "--data-dir", dataDir, "--record", dataDir + "/" + kReplayFile};
    if (screen == Screen::Headless)
      args.push_back("--headless");
    else
      UseOffscreenScreen();
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  toGame_ = in[1];
  fromGame_ = fdopen(out[0], "r");
  // Set before the first frame, so the main screen shows no step of what was played.
  if (tutorial == Tutorial::Played)
    Send({{"cmd", "set"}, {"path", "appData.completeGuids"}, {"value", Json::parse("[0,1,2,3,4,5,7]")}});
}

GameSession::~GameSession() {
  if (toGame_ >= 0) close(toGame_);
  if (fromGame_) fclose(fromGame_);
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

void GameSession::Post(const std::string& line) {
  const std::string text = line + "\n";
  for (size_t sent = 0; sent < text.size();) {
    ssize_t n = write(toGame_, text.data() + sent, text.size() - sent);
    if (n <= 0) throw std::runtime_error("game gone");
    sent += size_t(n);
  }
}

GameSession::Json GameSession::SendLine(const std::string& line) {
  Post(line);
  std::string answer;
  int ch;
  while ((ch = fgetc(fromGame_)) != EOF && ch != '\n') answer.push_back(char(ch));
  if (answer.empty()) throw std::runtime_error("no answer to " + line.substr(0, 200));
  return Json::parse(answer);
}

GameSession::Json GameSession::Send(const Json& command) { return SendLine(command.dump()); }

std::vector<GameSession::Json> GameSession::Events(const std::string& name) {
  std::vector<Json> found;
  const Json sent = Send({{"cmd", "events"}});
  for (const Json& e : sent["events"])
    if (e["event"] == name) found.push_back(Json::parse(e["attribute"].get<std::string>()));
  return found;
}

std::vector<std::string> GameSession::Attributes(const std::string& name) {
  std::vector<std::string> found;
  const Json sent = Send({{"cmd", "events"}});
  for (const Json& e : sent["events"])
    if (e["event"] == name) found.push_back(e["attribute"].get<std::string>());
  return found;
}

int GameSession::Quit() {
  Send({{"cmd", "quit"}});
  close(toGame_);
  toGame_ = -1;
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int GameSession::Signal(int signal) {
  kill(pid_, signal);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

GameSession::Json GameSession::Advance(double seconds) { return Send({{"cmd", "advance"}, {"seconds", seconds}}); }
GameSession::Json GameSession::State() { return Send({{"cmd", "state"}}); }
GameSession::Json GameSession::Find(const std::string& name) { return Send({{"cmd", "find"}, {"name", name}}); }
GameSession::Json GameSession::Tap(const std::string& name) { return Send({{"cmd", "tap"}, {"name", name}}); }
GameSession::Json GameSession::Back() { return Send({{"cmd", "key"}, {"key", "back"}}); }
void GameSession::Ads(const std::string& result) { Send({{"cmd", "ads"}, {"result", result}}); }
void GameSession::Network(bool connected) { Send({{"cmd", "network"}, {"value", connected}}); }

GameSession::Json GameSession::Drag(const std::string& from, const std::string& to) {
  return Send({{"cmd", "drag"}, {"from", from}, {"to", to}});
}

GameSession::Json GameSession::Set(const std::string& path, const Json& value) {
  return Send({{"cmd", "set"}, {"path", path}, {"value", value}});
}

std::string GameSession::Text(const std::string& name) {
  Json found = Find(name);
  return found["text"].is_string() ? found["text"].get<std::string>() : "(no text at " + name + ")";
}

GameSession::Json GameSession::Names(std::initializer_list<const char*> names) {
  Json list = Json::array();
  for (const char* name : names) list.push_back(name);
  return list;
}
