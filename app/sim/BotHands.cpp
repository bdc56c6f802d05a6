/*
 * Wraps each gesture of the bot in a JSON command, has ScriptDriver execute it and reduces the
 * answer to what the caller needs. Only Frames calls the driver directly, without a command.
 */
#include "app/sim/BotHands.h"

#include <set>

#include "engine/core/Log.h"

using Json = ScriptDriver::Json;

Json BotHands::Do(const Json& command) {
  Json answer = ScriptDriver::Execute(command.dump());
  // Shared by all calls in the process: a command that keeps failing is logged the first time
  // only.
  static std::set<std::string> logged;
  if (answer.contains("error") && logged.insert(command.value("cmd", "")).second)
    engine::Log::Info("simulator: " + command.dump() + " answered " + answer["error"].get<std::string>());
  return answer;
}

bool BotHands::Tap(const std::string& name) { return Do({{"cmd", "tap"}, {"name", name}}).value("ok", false); }

void BotHands::Drag(const std::string& from, const std::string& to) {
  Do({{"cmd", "drag"}, {"from", from}, {"to", to}});
}

void BotHands::Press() { Do({{"cmd", "press"}}); }

void BotHands::Sweep(bool left, double seconds) {
  Do({{"cmd", "sweep"}, {"key", left ? "left" : "right"}, {"seconds", seconds}});
}

void BotHands::Frames(int n) { ScriptDriver::RunFrames(n); }

bool BotHands::Shown(const std::string& name) {
  // Goes past Do, so looking for an object that is not there logs nothing.
  Json found = ScriptDriver::Execute(Json{{"cmd", "find"}, {"name", name}}.dump());
  return found.value("active", false);
}
