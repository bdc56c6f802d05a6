#pragma once
#include <functional>
#include <string>

namespace engine {

// The engine's log: every line goes to stderr (unless muted), to the log file in the data folder once one
// is set, and to any sinks that tests attach to capture what was logged.
class Log {
 public:
  enum class Level { Info, Warning, Error };
  using Sink = std::function<void(Level, const std::string&)>;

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
