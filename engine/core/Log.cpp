/*
 * Turns each logged line into prefixed text for stderr and the log file, and hands the bare line
 * to the sinks. The level helpers all funnel into Write, which filters debug lines, then lets
 * WriteToFile rotate and append. Settings, the open file and the sinks share one static LogState,
 * and lines logged before SetFile do not reach a file.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

namespace engine {
namespace {

struct LogState {
  std::string path;
  std::ofstream file;
  size_t fileBytes = 0;
  bool echo = true;
  // Read once, when the state is first used; changing the environment later has no effect.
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

std::string Numbered(const std::string& path, int n) { return path + "." + std::to_string(n); }

void OpenFile(LogState& s) {
  s.file.open(s.path, std::ios::app);
  std::error_code ec;
  auto size = std::filesystem::file_size(s.path, ec);
  // The file is opened for appending, so what an earlier run left in it counts towards the size
  // limit.
  s.fileBytes = ec ? 0 : size_t(size);
}

// game.log -> game.log.1 -> game.log.2 ...; the oldest beyond kKeptFiles goes.
void Rotate(LogState& s) {
  s.file.close();
  std::error_code ec;
  std::filesystem::remove(Numbered(s.path, Log::kKeptFiles - 1), ec);
  // Moves from the oldest down so that no rename lands on a file still to be moved: with 3 kept,
  // .2 is removed, .1 becomes .2, then the current file becomes .1. Errors go into ec, as numbered
  // files may not exist yet.
  for (int n = Log::kKeptFiles - 1; n > 1; --n)
    std::filesystem::rename(Numbered(s.path, n - 1), Numbered(s.path, n), ec);
  std::filesystem::rename(s.path, Numbered(s.path, 1), ec);
  OpenFile(s);
}

void WriteToFile(LogState& s, const std::string& text) {
  if (!s.file.is_open()) return;
  // An empty file is not rotated, so a single line longer than the limit is still written whole.
  if (s.fileBytes > 0 && s.fileBytes + text.size() > Log::kMaxFileBytes) Rotate(s);
  s.file << text << std::flush;
  s.fileBytes += text.size();
}

}  // namespace

void Log::Debug(const std::string& line) { Write(Level::Debug, line); }
void Log::Info(const std::string& line) { Write(Level::Info, line); }
void Log::Warning(const std::string& line) { Write(Level::Warning, line); }
void Log::Error(const std::string& line) { Write(Level::Error, line); }

void Log::Write(Level level, const std::string& line) {
  LogState& s = State();
  if (level != Level::Debug || s.debugToFile) {
    const std::string text = Prefix(level) + line + "\n";
    if (s.echo) std::cerr << text;
    WriteToFile(s, text);
  }
  // Sinks may remove themselves while being called, so walk a copy.
  auto sinks = s.sinks;
  for (auto& [id, sink] : sinks) sink(level, line);
}

void Log::SetFile(const std::string& path) {
  LogState& s = State();
  if (s.file.is_open()) s.file.close();
  s.path = path;
  OpenFile(s);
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
