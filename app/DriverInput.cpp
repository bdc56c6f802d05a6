/*
 * Reads the scripted driver's input and checks it before a command acts on it. ReadLine takes in a
 * line of capped length, ParseCommand turns it into a JSON object, and a handler then fetches its
 * numbers through Seconds, Count or Number. Seconds and Count read "cmd" as a string for their
 * error messages, so they need a command that ParseCommand has passed.
 */
#include "app/DriverInput.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <istream>

#include "engine/data/JsonNesting.h"

namespace {

using DriverError = ScriptDriver::DriverError;
using Json = DriverInput::Json;

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Checks only that the member is there and is a number; range and wholeness are the caller's to
// test. The reference points into command and lives no longer than it.
const Json& Member(const Json& command, const char* name, const char* what) {
  auto it = command.find(name);
  if (it == command.end() || !it->is_number())
    throw DriverError(command.value("cmd", std::string("?")) + " needs \"" + name + "\": " + what);
  return *it;
}

std::string Range(double max) {
  char text[64];
  std::snprintf(text, sizeof text, "%.0f", max);
  return text;
}

}  // namespace

bool DriverInput::ReadLine(std::istream& in, std::string& line, bool& tooLong) {
  line.clear();
  tooLong = false;
  bool any = false;
  char buffer[4096];
  // Bounded pieces: each getline ends at the line's end, at the end of the input or with the buffer full.
  for (;;) {
    // A line of 5000 characters arrives as 4095 with failbit set, then as 905 and the newline, for
    // which gcount says 906.
    in.getline(buffer, sizeof buffer);
    const size_t got = size_t(in.gcount());
    const bool lineEnded = !in.fail() && !in.eof();
    const size_t chars = lineEnded ? got - 1 : got;  // the newline is counted but not stored
    any = any || got > 0;
    const size_t room = kMaxLineBytes - line.size();
    line.append(buffer, std::min(chars, room));
    tooLong = tooLong || chars > room;
    if (lineEnded) return true;
    // A last line without a newline still counts, through any. The got == 0 test ends the loop on
    // a stream that had already failed, which would otherwise be cleared and read again.
    if (in.eof() || in.bad() || got == 0) return any;
    in.clear();  // the buffer was full: the line goes on
  }
}

Json DriverInput::ParseCommand(const std::string& line) {
  if (!engine::JsonNesting::Within(line, kMaxNesting))
    throw DriverError("a command nests deeper than " + std::to_string(kMaxNesting) + " levels: " + Quote(line));
  // With exceptions turned off, a syntax error comes back as a discarded value.
  Json command = Json::parse(line, nullptr, false);
  if (command.is_discarded() || !command.is_object()) throw DriverError("bad JSON: " + Quote(line));
  auto cmd = command.find("cmd");
  if (cmd == command.end() || !cmd->is_string()) throw DriverError("a command needs \"cmd\"");
  return command;
}

std::string DriverInput::Quote(const std::string& text) {
  if (text.size() <= kQuoteBytes) return text;
  // text[end] is the first byte dropped. With a two-byte character at bytes 79 and 80, end steps
  // back from 80 to 79 and the whole character goes.
  size_t end = kQuoteBytes;
  while (end > 0 && IsUtf8Continuation(text[end])) --end;
  return text.substr(0, end) + "...";
}

double DriverInput::Seconds(const Json& command, const char* name, double max) {
  const double seconds = Member(command, name, "a number of seconds").get<double>();
  if (!std::isfinite(seconds) || seconds < 0 || seconds > max)
    throw DriverError(command["cmd"].get<std::string>() + " takes \"" + name + "\" from 0 to " + Range(max));
  return seconds;
}

int DriverInput::Count(const Json& command, const char* name, int max) {
  const Json& value = Member(command, name, "a whole number");
  const bool whole = value.is_number_integer();
  // An unsigned value is compared as uint64_t, because one past the int64_t range could turn
  // negative when read as signed. A number written 3.0 is a float to the parser and is refused.
  if (!whole || (value.is_number_unsigned() ? value.get<uint64_t>() > uint64_t(max)
                                            : value.get<int64_t>() < 0 || value.get<int64_t>() > max))
    throw DriverError(command["cmd"].get<std::string>() + " takes a whole \"" + name + "\" from 0 to " +
                      std::to_string(max));
  return int(value.get<int64_t>());
}

double DriverInput::Number(const Json& command, const char* name) {
  const double value = Member(command, name, "a number").get<double>();
  if (!std::isfinite(value)) throw DriverError(std::string("\"") + name + "\" must be a finite number");
  return value;
}
