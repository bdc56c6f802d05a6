#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>

namespace engine {
namespace {

struct LogState {
  std::ofstream file;
  bool echo = true;
  int nextSink = 1;
  std::map<int, Log::Sink> sinks;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(Log::Level level) {
  switch (level) {
    case Log::Level::Info: return "[info] ";
    case Log::Level::Warning: return "[warn] ";
    case Log::Level::Error: return "[error] ";
  }
  return "";
}

}  // namespace

void Log::Info(const std::string& line) { Write(Level::Info, line); }
void Log::Warning(const std::string& line) { Write(Level::Warning, line); }
void Log::Error(const std::string& line) { Write(Level::Error, line); }

void Log::Write(Level level, const std::string& line) {
  LogState& s = State();
  if (s.echo) std::cerr << Prefix(level) << line << '\n';
  if (s.file.is_open()) s.file << Prefix(level) << line << '\n' << std::flush;
  // Sinks may remove themselves while being called, so walk a copy.
  auto sinks = s.sinks;
  for (auto& [id, sink] : sinks) sink(level, line);
}

void Log::SetFile(const std::string& path) {
  LogState& s = State();
  if (s.file.is_open()) s.file.close();
  s.file.open(path, std::ios::app);
  if (!s.file.is_open()) Write(Level::Error, "cannot open log file " + path);
}

void Log::SetEcho(bool toStderr) { State().echo = toStderr; }

int Log::AddSink(Sink sink) {
  LogState& s = State();
  int id = s.nextSink++;
  s.sinks[id] = std::move(sink);
  return id;
}

void Log::RemoveSink(int id) { State().sinks.erase(id); }

}  // namespace engine
