#include "GameSession.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

GameSession::GameSession(const std::string& dataDir, const std::vector<std::string>& extraArgs) {
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe failed");
  pid_ = fork();
  if (pid_ == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    close(in[1]);
    close(out[0]);
    std::vector<std::string> args = {KW_GAME_BINARY, "--headless", "--script", "-", "--data-dir", dataDir};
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

std::string GameSession::TempDir() {
  char pattern[] = "/tmp/kw_e2e_XXXXXX";
  char* dir = mkdtemp(pattern);
  if (!dir) throw std::runtime_error("mkdtemp failed");
  return dir;
}
