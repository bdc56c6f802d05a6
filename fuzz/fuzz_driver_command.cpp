// The scripted driver's input: lines read from a stream of any bytes, each parsed as a command and its
// numbers read as the commands read them. Bad input is a DriverError with a short quote, never a crash.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/DriverInput.h"

namespace {

void ReadNumbers(const DriverInput::Json& command) {
  for (const char* name : {"seconds", "n", "advance", "dx"}) {
    try {
      DriverInput::Seconds(command, name, 1e9);
    } catch (const ScriptDriver::DriverError&) {
    }
    try {
      DriverInput::Count(command, name, 1 << 30);
    } catch (const ScriptDriver::DriverError&) {
    }
    try {
      DriverInput::Number(command, name);
    } catch (const ScriptDriver::DriverError&) {
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::string line;
  bool tooLong = false;
  while (DriverInput::ReadLine(in, line, tooLong)) {
    if (line.size() > DriverInput::kMaxLineBytes) std::abort();
    try {
      ReadNumbers(DriverInput::ParseCommand(line));
    } catch (const ScriptDriver::DriverError& e) {
      if (std::string(e.what()).size() > 2 * DriverInput::kQuoteBytes + 100) std::abort();  // quotes stay short
    }
  }
  return 0;
}
