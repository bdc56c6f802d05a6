/*
 * Turns the argument list into a CommandLine in one pass from left to right, and holds the usage
 * text. An option that takes a value consumes the next argument, whatever that looks like. Failure
 * is reported only through the error string, which also ends the pass: it must come in empty and
 * be looked at before the result is used, since the result then holds just what was read up to
 * that point.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace {

// The whole text must be the number: from_chars skips no blanks and the end check refuses anything
// left over, so " 12" and "12x" both fail, as does a number too large for T.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
  CommandLine cl;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i on to the value, and the loop's own ++i then steps past it: for "--seed 7" at i = 0
    // it returns "7" and leaves i at 1.
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return std::nullopt;
      }
      return args[++i];
    };
    if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--help" || a == "-h") {
      cl.help = true;
    } else if (a == "--script") {
      cl.script = value();
    } else if (a == "--data-dir") {
      cl.dataDir = value();
    } else if (a == "--clock") {
      cl.clock = value();
    } else if (a == "--screenshot") {
      cl.screenshot = value();
    } else if (a == "--server") {
      cl.server = value();
    } else if (a == "--lang") {
      cl.lang = value();
      if (cl.lang && *cl.lang != "zh" && *cl.lang != "en") error = "--lang takes zh or en";
    } else if (a == "--ads") {
      cl.ads = value();
      if (cl.ads && *cl.ads != "success" && *cl.ads != "fail") error = "--ads takes success or fail";
    } else if (a == "--seed") {
      unsigned n = 0;
      // A missing value has already set error, so the second branch writes its message only when a
      // value was there but did not parse.
      if (auto v = value(); v && ParseNumber(*v, n))
        cl.seed = n;
      else if (error.empty())
        error = "--seed takes a whole number";
    } else if (a == "--frames") {
      int n = 0;
      // Zero is accepted; -1 parses as an int and is refused by the range test.
      if (auto v = value(); v && ParseNumber(*v, n) && n >= 0)
        cl.frames = n;
      else if (error.empty())
        error = "--frames takes a whole number";
    } else {
      error = "unknown option " + a;
    }
    if (!error.empty()) break;
  }
  return cl;
}

const char* CommandLine::Usage() {
  return "usage: knifeworkshop [options]\n"
         "  --headless           no window, no sound; fixed 1/60 s frames\n"
         "  --script -           scripted driver: one JSON command a line on standard input\n"
         "  --frames N           headless: run N frames, then quit (saving as the game does)\n"
         "  --data-dir DIR       where the save, the log and analytics live\n"
         "                       (default $XDG_DATA_HOME/knifeworkshop or ~/.local/share/knifeworkshop)\n"
         "  --seed N             seed of the game's random numbers\n"
         "  --clock T            the device clock at start, e.g. 2026-12-24T09:00:00\n"
         "  --lang zh|en         the device language (default from LANG)\n"
         "  --ads success|fail   how the desktop advert stand-in answers (headless)\n"
         "  --server URL         address of the game's RPC server (none is built in)\n"
         "  --screenshot PATH    write a PNG of the first frames (offscreen or window) and quit\n"
         "  --help               this text\n";
}
