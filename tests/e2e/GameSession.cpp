#include "GameSession.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

GameSession::GameSession(const std::string& dataDir, const std::vector<std::string>& extraArgs, Tutorial tutorial,
                         Display display) {
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe failed");
  pid_ = fork();
  if (pid_ == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    close(in[1]);
    close(out[0]);
    std::vector<std::string> args = {KW_GAME_BINARY, "--script", "-", "--data-dir", dataDir};
    if (display == Display::Headless) {
      args.insert(args.begin() + 1, "--headless");
    } else {
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
      setenv("ALSOFT_DRIVERS", "null", 1);
    }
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

GameSession::Json GameSession::Send(const Json& command) {
  std::string line = command.dump() + "\n";
  if (write(toGame_, line.data(), line.size()) != ssize_t(line.size())) throw std::runtime_error("game gone");
  std::string answer;
  int ch;
  while ((ch = fgetc(fromGame_)) != EOF && ch != '\n') answer.push_back(char(ch));
  if (answer.empty()) throw std::runtime_error("no answer to " + command.dump());
  return Json::parse(answer);
}

std::vector<GameSession::Json> GameSession::Events(const std::string& name) {
  std::vector<Json> found;
  const Json sent = Send({{"cmd", "events"}});
  for (const Json& e : sent["events"])
    if (e["event"] == name) found.push_back(Json::parse(e["attribute"].get<std::string>()));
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

std::string GameSession::TempDir() {
  char pattern[] = "/tmp/kw_e2e_XXXXXX";
  char* dir = mkdtemp(pattern);
  if (!dir) throw std::runtime_error("mkdtemp failed");
  return dir;
}
