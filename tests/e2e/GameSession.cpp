#include "GameSession.h"

#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Far beyond any command's run, even in the sanitizer build on a loaded machine, and far inside CI's limit.
constexpr std::chrono::seconds kAnswerDeadline{180};
constexpr std::chrono::seconds kExitDeadline{60};
constexpr std::chrono::seconds kBusyDeadline{30};
constexpr std::chrono::milliseconds kPollStep{5};

int Milliseconds(Clock::duration d) {
  return int(std::max<int64_t>(0, std::chrono::duration_cast<std::chrono::milliseconds>(d).count()));
}

// The process's scheduler state as /proc shows it: 'R' running, 'S' sleeping (as on a read), ...
char ProcessState(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  size_t end = line.rfind(')');  // the name in brackets may hold spaces
  return end != std::string::npos && end + 2 < line.size() ? line[end + 2] : '?';
}

// This process's sanitizer runtime, as the loader found it; empty in the normal build.
std::string SanitizerRuntime() {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    if (size_t at = line.find('/'); at != std::string::npos && line.find("/libasan.so", at) != std::string::npos)
      return line.substr(at);
  return "";
}

// The system's software GL driver is unloaded at exit with memory it still held, which LeakSanitizer
// would then report with no module to name. Preloaded, it stays to the end and its memory stays its own,
// so the leak check stays on for everything else. Where that cannot be done the check is off.
void KeepTheGlDriverLoaded() {
  const std::string runtime = SanitizerRuntime();
  if (runtime.empty()) return;
  const char* asan = std::getenv("ASAN_OPTIONS");
  if (!std::filesystem::exists(KW_DRI_DRIVER)) {
    setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
    return;
  }
  setenv("LD_PRELOAD", (runtime + " " + KW_DRI_DRIVER).c_str(), 1);  // the runtime must come first
}

void UseOffscreenScreen() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  KeepTheGlDriverLoaded();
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
  fromGame_ = out[0];
  // Set before the first frame, so the main screen shows no step of what was played.
  if (tutorial == Tutorial::Played)
    Send({{"cmd", "set"}, {"path", "appData.completeGuids"}, {"value", Json::parse("[0,1,2,3,4,5,7]")}});
}

// A kill first: with its input closed first the game would see the end of its commands and start quitting
// (and saving), so a test of what a kill loses would race with that save.
GameSession::~GameSession() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (toGame_ >= 0) close(toGame_);
  if (fromGame_ >= 0) close(fromGame_);
}

void GameSession::Post(const std::string& line) {
  const std::string text = line + "\n";
  for (size_t sent = 0; sent < text.size();) {
    ssize_t n = write(toGame_, text.data() + sent, text.size() - sent);
    if (n <= 0) throw std::runtime_error("game gone");
    // write may take only part of a long line, so the rest goes out in the next round.
    sent += size_t(n);
  }
}

std::string GameSession::ReadLine(const std::string& sent) {
  const auto deadline = Clock::now() + kAnswerDeadline;
  for (size_t end; (end = unread_.find('\n')) == std::string::npos;) {
    pollfd ready{fromGame_, POLLIN, 0};
    int waited = poll(&ready, 1, Milliseconds(deadline - Clock::now()));
    if (waited == 0)
      throw std::runtime_error("no answer within " + std::to_string(kAnswerDeadline.count()) + " s to " +
                               sent.substr(0, 200));
    char chunk[4096];
    ssize_t n = waited > 0 ? read(fromGame_, chunk, sizeof chunk) : -1;
    if (n <= 0) throw std::runtime_error("the game ended without answering " + sent.substr(0, 200));
    unread_.append(chunk, size_t(n));
  }
  size_t end = unread_.find('\n');
  std::string answer = unread_.substr(0, end);
  unread_.erase(0, end + 1);
  return answer;
}

GameSession::Json GameSession::SendLine(const std::string& line) {
  Post(line);
  std::string answer = ReadLine(line);
  if (answer.empty()) throw std::runtime_error("an empty answer to " + line.substr(0, 200));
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
  return WaitForExit();
}

int GameSession::Signal(int signal) {
  kill(pid_, signal);
  return WaitForExit();
}

int GameSession::WaitForExit() {
  if (toGame_ >= 0) close(toGame_);
  toGame_ = -1;
  const auto deadline = Clock::now() + kExitDeadline;
  int status = 0;
  while (waitpid(pid_, &status, WNOHANG) == 0) {
    if (Clock::now() > deadline)
      throw std::runtime_error("the game did not end within " + std::to_string(kExitDeadline.count()) + " s");
    std::this_thread::sleep_for(kPollStep);
  }
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool GameSession::WaitUntilBusy() {
  const auto deadline = Clock::now() + kBusyDeadline;
  for (;;) {
    int unsent = 0;
    if (ioctl(toGame_, FIONREAD, &unsent) == 0 && unsent == 0 && ProcessState(pid_) == 'R') return true;
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(kPollStep);
  }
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
  // The fallback text names the element, so a failed comparison shows which one had no text.
  return found["text"].is_string() ? found["text"].get<std::string>() : "(no text at " + name + ")";
}

GameSession::Json GameSession::Names(std::initializer_list<const char*> names) {
  // Starting from an array makes an empty list compare as [] and not as null.
  Json list = Json::array();
  for (const char* name : names) list.push_back(name);
  return list;
}
