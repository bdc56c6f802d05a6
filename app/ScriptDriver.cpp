/*
 * Keeps the tables of driver commands and state members, and answers JSON command lines from them.
 * Other files fill the tables through Register and AddStateField. Run reads lines and hands them
 * to Execute, which finds the handler by name and turns its failures into error answers. Handlers
 * call back into RunFrames to move the game on.
 */
#include "app/ScriptDriver.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <vector>

#include "app/DriverInput.h"
#include "app/StopSignal.h"
#include "app/replay/ReplayRecorder.h"
#include "engine/core/Application.h"
#include "engine/platform/FrameLoop.h"

namespace {

// The map gives a command name one handler, the last registered; the vector keeps the state
// members in order of registration.
struct DriverTables {
  std::map<std::string, ScriptDriver::Handler> commands;
  std::vector<std::pair<std::string, ScriptDriver::StateField>> state;
  engine::Window* window = nullptr;
};

// Built on first use, so static initialisers in other files can register whatever order those
// files are initialised in.
DriverTables& Tables() {
  static DriverTables tables;
  return tables;
}

ScriptDriver::Json Error(const std::string& message) { return ScriptDriver::Json{{"error", message}}; }

}  // namespace

void ScriptDriver::Register(const std::string& name, Handler handler) { Tables().commands[name] = std::move(handler); }

void ScriptDriver::AddStateField(const std::string& name, StateField field) {
  Tables().state.emplace_back(name, std::move(field));
}

ScriptDriver::Json ScriptDriver::State() {
  Json state = Json::object();
  for (auto& [name, field] : Tables().state) state[name] = field();
  return state;
}

ScriptDriver::Json ScriptDriver::State(const Json& only) {
  if (!only.is_array()) throw DriverError("state \"only\" takes a list of member names");
  Json state = Json::object();
  for (const Json& wanted : only) {
    auto& fields = Tables().state;
    // Compares a JSON value with a string, so an entry that is not a string matches nothing and
    // ends in the error below.
    auto it = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return wanted == f.first; });
    if (it == fields.end()) throw DriverError("state has no member " + wanted.dump().substr(0, 80));
    state[it->first] = it->second();
  }
  return state;
}

// One frame at a time, so a stop signal ends even a very long run at the next frame.
void ScriptDriver::RunFrames(int n) {
  for (int i = 0; i < n && !StopSignal::Requested(); ++i) engine::FrameLoop::RunFrames(1, Tables().window);
}

// The window is borrowed: its owner must set null here before destroying it.
void ScriptDriver::SetWindow(engine::Window* window) { Tables().window = window; }
engine::Window* ScriptDriver::window() { return Tables().window; }

ScriptDriver::Json ScriptDriver::Execute(const std::string& line) {
  // Noted before parsing, so commands that fail are passed to the recorder too.
  ReplayRecorder::NoteCommand(line);
  // Declared outside the try so the catch can quote it; it is still empty if parsing failed.
  std::string name;
  try {
    const Json command = DriverInput::ParseCommand(line);
    name = command["cmd"].get<std::string>();
    auto it = Tables().commands.find(name);
    if (it == Tables().commands.end()) return Error("unknown command " + DriverInput::Quote(name));
    return it->second(command);
  } catch (const DriverError& e) {
    return Error(e.what());
  } catch (const nlohmann::json::exception& e) {
    return Error(DriverInput::Quote(name) + ": " + e.what());
  }
}

void ScriptDriver::Run(std::istream& in, std::ostream& out) {
  std::string line;
  bool tooLong = false;
  // The stop checks come before ReadLine, so after a quit the loop does not block waiting for
  // another line.
  while (!engine::Application::isQuitRequested() && !StopSignal::Requested() &&
         DriverInput::ReadLine(in, line, tooLong)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    const Json answer = tooLong ? Error("a command line is longer than " + std::to_string(DriverInput::kMaxLineBytes) +
                                        " bytes: " + DriverInput::Quote(line))
                                : Execute(line);
    // Invalid UTF-8 is replaced instead of making dump throw, and endl flushes so a waiting client
    // sees its answer at once.
    out << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
  }
}
