#pragma once
#include <cstddef>
#include <iosfwd>
#include <string>

#include "app/ScriptDriver.h"

// What the scripted driver reads: one command a line, of bounded size and nesting, and the numbers in the
// commands checked against what the game can honour, so a bad value answers an error instead of running a
// silently truncated amount. Every failure throws ScriptDriver::DriverError, whose text quotes at most a short
// prefix of what was sent.
class DriverInput {
 public:
  using Json = ScriptDriver::Json;
  static constexpr size_t kMaxLineBytes = size_t(1) << 20;
  static constexpr size_t kQuoteBytes = 80;
  static constexpr int kMaxNesting = 64;

  // The next line of the input, without its end; false once the input has ended. Of a line longer than
  // kMaxLineBytes only that much is kept and tooLong is set; the rest is read and dropped.
  static bool ReadLine(std::istream& in, std::string& line, bool& tooLong);
  // The command of one line: a JSON object whose "cmd" is a string.
  static Json ParseCommand(const std::string& line);
  // At most kQuoteBytes of text (never cutting a UTF-8 character), with "..." when it was longer.
  static std::string Quote(const std::string& text);

  // The member `name` of a command as a finite number of seconds in 0..max.
  static double Seconds(const Json& command, const char* name, double max);
  // The member `name` as a whole number in 0..max.
  static int Count(const Json& command, const char* name, int max);
  // The member `name` as a finite number (any sign); for amounts checked by their user.
  static double Number(const Json& command, const char* name);
};
