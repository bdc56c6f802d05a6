/*
 * Turns the argument list into a CommandLine and reports what is wrong with it as text. Parse
 * walks the arguments once, stores the value of each option it knows and stops at the first error.
 * If there was none, Conflicts checks the finished set for options that cannot go together. An
 * empty error string is the sign of success, so a caller must look at it before using the result,
 * which may be partly filled.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace {

// Succeeds when the whole text is one number that fits T. from_chars skips no leading blanks and
// takes no plus sign, nor a minus for an unsigned T. It stops at the first character it cannot
// use, so "12x" ends after 12 and the check of end refuses it. Empty text and overflow show in ec.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// Options that make no sense together, or one without the other it needs.
std::string Conflicts(const CommandLine& cl) {
  // The first rule broken gives the message: "--simulate 5 --script -" hears about the missing
  // --out before the clash with --script.
  if (cl.simulate && !cl.out) return "--simulate needs --out DIR";
  if (!cl.simulate && (cl.player || cl.out)) return "--player and --out go with --simulate";
  if (cl.simulate && (cl.script || cl.record || cl.replay))
    return "--simulate plays alone: no --script, --record or --replay";
  if (cl.replay && (cl.script || cl.record)) return "--replay plays a recording alone: no --script or --record";
  if (cl.watch && !cl.replay) return "--watch goes with --replay";
  return "";
}

}  // namespace

// The error string must come in empty: a text left in it would end the loop after the first
// argument and skip Conflicts.
CommandLine CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
  CommandLine cl;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the argument after the current option and moves i onto it, so the loop does not read
    // it again as an option. It is taken whatever it looks like, which lets "--script -" through.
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
      // With no value the optional is empty and value() has already set the error, so the test of
      // cl.lang guards both the dereference and that message.
      if (cl.lang && *cl.lang != "zh" && *cl.lang != "en") error = "--lang takes zh or en";
    } else if (a == "--ads") {
      cl.ads = value();
      if (cl.ads && *cl.ads != "success" && *cl.ads != "fail") error = "--ads takes success or fail";
    } else if (a == "--seed") {
      unsigned n = 0;
      // v is still in scope in the else branches. A missing value has set its own error by then,
      // and the error.empty() test keeps it from being replaced by the vaguer one.
      if (auto v = value(); v && ParseNumber(*v, n))
        cl.seed = n;
      else if (error.empty())
        error = "--seed takes a whole number";
    } else if (a == "--simulate") {
      int n = 0;
      if (auto v = value(); v && ParseNumber(*v, n) && n > 0)
        cl.simulate = n;
      else if (error.empty())
        error = "--simulate takes a number of days above 0";
    } else if (a == "--player") {
      cl.player = value();
      if (cl.player && *cl.player != "casual" && *cl.player != "background" && *cl.player != "adverts")
        error = "unknown player kind " + *cl.player + ": --player takes casual, background or adverts";
    } else if (a == "--out") {
      cl.out = value();
    } else if (a == "--record") {
      cl.record = value();
    } else if (a == "--replay") {
      cl.replay = value();
    } else if (a == "--watch") {
      cl.watch = true;
    } else if (a == "--frames") {
      int n = 0;
      // from_chars accepts a minus sign for an int, so the range needs its own test; 0 passes
      // here, unlike for --simulate.
      if (auto v = value(); v && ParseNumber(*v, n) && n >= 0)
        cl.frames = n;
      else if (error.empty())
        error = "--frames takes a whole number";
    } else {
      error = "unknown option " + a;
    }
    // Stopping here keeps a later option from overwriting the first error.
    if (!error.empty()) break;
  }
  // Options may come in any order, so clashes can be judged only once all of them are read.
  if (error.empty()) error = Conflicts(cl);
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
         "  --simulate DAYS      the balance simulator: a bot plays DAYS game days headless and writes\n"
         "                       sessions.csv, summary.json and charts into --out DIR\n"
         "  --player KIND        the simulated player: casual (default), background or adverts\n"
         "  --out DIR            where the simulator writes its results\n"
         "  --record FILE        writes a replay of this run (its start, every input, a digest of its end)\n"
         "  --replay FILE        plays a replay again, headless, and checks it ends as recorded\n"
         "  --watch              with --replay: plays it in a window to watch\n"
         "  --help               this text\n";
}
