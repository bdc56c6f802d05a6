#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace engine {

// The engine's log: every line goes to stderr (unless muted), to the log file in the data folder once one
// is set, and to any sinks that tests attach to capture what was logged. Debug lines (what happens many
// times a second) reach only the sinks, unless KW_LOG_DEBUG is set in the environment.
//
// The file rotates (a RotatingFile): past kMaxFileBytes it becomes "<file>.1" (the older ones move up to
// "<file>.<kKeptFiles-1>") and a new file starts, so a long session keeps a bounded log.
class Log {
 public:
  enum class Level { Debug, Info, Warning, Error };
  using Sink = std::function<void(Level, const std::string&)>;
  static constexpr size_t kMaxFileBytes = 1 << 20;
  static constexpr int kKeptFiles = 3;

  static void Debug(const std::string& line);
  static void Info(const std::string& line);
  static void Warning(const std::string& line);
  static void Error(const std::string& line);
  static void Write(Level level, const std::string& line);

  static void SetFile(const std::string& path);
  static void SetEcho(bool toStderr);
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
};

}  // namespace engine
