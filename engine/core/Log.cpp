/*
 * Sends log lines to stderr, a rotating file and the registered sinks, all by way of Write, with
 * the shared state built on first use.
 */
#include "engine/core/Log.h"

#include <cstdlib>
#include <iostream>
#include <map>

#include "engine/core/RotatingFile.h"

namespace engine {
namespace {

struct LogState {
  RotatingFile file{Log::kMaxFileBytes, Log::kKeptFiles};
  bool echo = true;
  // Read once, when the state is built; only the variable's presence counts, not its value.
  bool debugToFile = std::getenv("KW_LOG_DEBUG") != nullptr;
  int nextSink = 1;
  std::map<int, Log::Sink> sinks;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(Log::Level level) {
  switch (level) {
    case Log::Level::Debug: return "[debug] ";
    case Log::Level::Info: return "[info] ";
    case Log::Level::Warning: return "[warn] ";
    case Log::Level::Error: return "[error] ";
  }
  return "";
}

}  // namespace

void Log::Debug(const std::string& line) { Write(Level::Debug, line); }
void Log::Info(const std::string& line) { Write(Level::Info, line); }
void Log::Warning(const std::string& line) { Write(Level::Warning, line); }
void Log::Error(const std::string& line) { Write(Level::Error, line); }

void Log::Write(Level level, const std::string& line) {
  LogState& s = State();
  // Debug lines skip stderr as well as the file unless debugToFile is set.
  if (level != Level::Debug || s.debugToFile) {
    const std::string text = Prefix(level) + line + "\n";
    if (s.echo) std::cerr << text;
    s.file.Append(text);
  }
  // Sinks may remove themselves while being called, so walk a copy.
  auto sinks = s.sinks;
  // A sink removed by an earlier one in this pass still gets this line; one added now starts with
  // the next.
  for (auto& [id, sink] : sinks) sink(level, line);
}

void Log::SetFile(const std::string& path) {
  // The file is closed at this point, so the message reaches only stderr and the sinks.
  if (!State().file.Open(path)) Write(Level::Error, "cannot open log file " + path);
}

void Log::SetEcho(bool toStderr) { State().echo = toStderr; }

int Log::AddSink(Sink sink) {
  LogState& s = State();
  // Ids are not reused, so removing an old one cannot hit a newer sink.
  int id = s.nextSink++;
  s.sinks[id] = std::move(sink);
  return id;
}

void Log::RemoveSink(int id) { State().sinks.erase(id); }

}  // namespace engine
