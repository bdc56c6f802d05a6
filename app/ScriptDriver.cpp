#include "app/ScriptDriver.h"

#include <iostream>
#include <map>
#include <vector>

#include "engine/core/Application.h"
#include "engine/platform/FrameLoop.h"

namespace {

struct DriverTables {
  std::map<std::string, ScriptDriver::Handler> commands;
  std::vector<std::pair<std::string, ScriptDriver::StateField>> state;
  engine::Window* window = nullptr;
};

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

void ScriptDriver::RunFrames(int n) { engine::FrameLoop::RunFrames(n, Tables().window); }

void ScriptDriver::SetWindow(engine::Window* window) { Tables().window = window; }
engine::Window* ScriptDriver::window() { return Tables().window; }

ScriptDriver::Json ScriptDriver::Execute(const std::string& line) {
  Json command = Json::parse(line, nullptr, false);
  if (command.is_discarded() || !command.is_object()) return Error("bad JSON: " + line);
  if (!command.contains("cmd") || !command["cmd"].is_string()) return Error("a command needs \"cmd\"");
  std::string name = command["cmd"].get<std::string>();
  auto it = Tables().commands.find(name);
  if (it == Tables().commands.end()) return Error("unknown command " + name);
  try {
    return it->second(command);
  } catch (const DriverError& e) {
    return Error(e.what());
  } catch (const nlohmann::json::exception& e) {
    return Error(name + ": " + e.what());
  }
}

void ScriptDriver::Run(std::istream& in, std::ostream& out) {
  std::string line;
  while (!engine::Application::isQuitRequested() && std::getline(in, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    out << Execute(line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
  }
}
