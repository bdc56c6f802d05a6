/*
 * Keeps the process-wide settings and the focus and quit state in one AppState, which the static
 * methods read and write. It is built on first use, when the paths and the device id get their
 * defaults from the environment and the system; setters replace them afterwards. Focus changes are
 * queued by SendFocus and applied by DeliverFocusChanges, while a quit is only a flag that
 * isQuitRequested reports.
 */
#include "engine/core/Application.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/InputLog.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#ifndef KW_VERSION
#define KW_VERSION "0.1.0"
#endif

namespace engine {
namespace {

constexpr const char* kGameFolder = "knifeworkshop";

// An empty variable counts as unset. HOME=/home/a without XDG_DATA_HOME gives
// /home/a/.local/share/knifeworkshop; with neither, the folder is relative to the working
// directory.
std::string DefaultDataPath() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/" + kGameFolder;
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/" + kGameFolder;
  return std::string("./") + kGameFolder;
}

std::string DefaultContentPath() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "content";
  return (exe.parent_path() / "content").string();
}

// The machine id is private to the machine, so only a hash of it, salted with the game's name, is used.
std::string HashedMachineId() {
  std::ifstream in("/etc/machine-id");
  std::string machine;
  // Reading with >> stops at white space, so the file's closing newline never enters the hash.
  if (!(in >> machine) || machine.empty()) return "-1";
  // 64-bit FNV-1a, whose multiplication is meant to wrap. Two runs with different seeds give 32
  // hex digits, and buf has one more byte for the terminator. Changing the salt or a seed changes
  // the id of a device.
  auto fnv = [](const std::string& text, uint64_t seed) {
    uint64_t h = seed;
    for (unsigned char ch : text) {
      h ^= ch;
      h *= 1099511628211ULL;
    }
    return h;
  };
  std::string salted = std::string(kGameFolder) + ":" + machine;
  char buf[33];
  std::snprintf(buf, sizeof buf, "%016llx%016llx", (unsigned long long)fnv(salted, 14695981039346656037ULL),
                (unsigned long long)fnv(salted, 1469598103934665603ULL));
  return buf;
}

struct AppState {
  std::string dataPath = DefaultDataPath();
  std::string contentPath = DefaultContentPath();
  bool headless = false;
  std::string deviceId = HashedMachineId();
  SystemLanguage language = SystemLanguage::Unknown;
  // Needed beside `language` because Unknown can itself be a value that was set.
  bool languageSet = false;
  bool quitRequested = false;
  std::function<bool()> quitHandler;
  bool focused = true;
  std::vector<bool> focusQueue;
};

AppState& State() {
  static AppState state;
  return state;
}

SystemLanguage LanguageFromEnvironment() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(var); v && *v) return SystemLanguageFromLocale(v);
  return SystemLanguageFromLocale("");
}

}  // namespace

const std::string& Application::dataPath() { return State().dataPath; }

void Application::SetDataPath(const std::string& path) {
  State().dataPath = path;
  // With an error code a failure is logged, not thrown; the path stays set even then.
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (ec) Log::Error("cannot create the data folder " + path + ": " + ec.message());
}

const std::string& Application::contentPath() { return State().contentPath; }
void Application::SetContentPath(const std::string& path) { State().contentPath = path; }

bool Application::isHeadless() { return State().headless; }
void Application::SetHeadless(bool headless) { State().headless = headless; }

std::string Application::deviceUniqueIdentifier() { return State().deviceId; }
void Application::SetDeviceUniqueIdentifier(const std::string& id) { State().deviceId = id; }

SystemLanguage Application::systemLanguage() {
  AppState& s = State();
  if (!s.languageSet) {
    s.language = LanguageFromEnvironment();
    s.languageSet = true;
  }
  return s.language;
}

void Application::SetSystemLanguage(SystemLanguage language) {
  State().language = language;
  State().languageSet = true;
}

std::string Application::version() { return KW_VERSION; }

void Application::SendFocus(bool hasFocus) {
  InputLog::NoteFocus(hasFocus);
  State().focusQueue.push_back(hasFocus);
}

void Application::DeliverFocusChanges() {
  std::vector<bool> queue;
  // Taking the queue first lets a handler call SendFocus during the loop: its change waits for the
  // next delivery.
  queue.swap(State().focusQueue);
  for (bool focus : queue) {
    // Repeats are dropped: starting focused, a queue of true, false, false, true broadcasts false,
    // then true.
    if (focus == State().focused) continue;
    State().focused = focus;
    World::Get().BroadcastFocus(focus);
  }
}

void Application::Quit() { State().quitRequested = true; }
void Application::RequestQuit() {
  InputLog::NoteClose();
  if (!State().quitHandler || State().quitHandler()) Quit();
}
void Application::SetQuitHandler(std::function<bool()> handler) { State().quitHandler = std::move(handler); }
bool Application::isQuitRequested() { return State().quitRequested; }
bool Application::isFocused() { return State().focused; }

}  // namespace engine
