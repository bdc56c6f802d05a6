#pragma once
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class Window;
}

// The scripted driver: one JSON command a line in, one JSON answer a line out. Commands and the members of
// the "state" answer are registered by the files under app/driver/, one per area of the game.
class ScriptDriver {
 public:
  using Json = nlohmann::ordered_json;
  using Handler = std::function<Json(const Json& command)>;
  using StateField = std::function<Json()>;

  // A handler throws DriverError for a bad command; the answer is then {"error": message}.
  struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  static void Register(const std::string& name, Handler handler);
  static void AddStateField(const std::string& name, StateField field);
  static Json State();
  // Only the members named in the list, in its order: what a bot reads every frame, without the rest.
  static Json State(const Json& only);

  // Runs commands until the input ends or a "quit"; returns when the game should stop.
  static void Run(std::istream& in, std::ostream& out);
  static Json Execute(const std::string& line);

  // Advances the game n frames of the fixed 1/60 s step (drawn too when a window is open).
  static void RunFrames(int n);
  // The window the frames are drawn in and screenshots taken from; none when headless.
  static void SetWindow(engine::Window* window);
  static engine::Window* window();
  static constexpr float kFrameSeconds = 1.0f / 60.0f;
};

// Registers a driver command from a static initialiser.
struct DriverCommand {
  DriverCommand(const std::string& name, ScriptDriver::Handler handler) {
    ScriptDriver::Register(name, std::move(handler));
  }
};

// Adds a member to the "state" answer from a static initialiser.
struct DriverStateField {
  DriverStateField(const std::string& name, ScriptDriver::StateField field) {
    ScriptDriver::AddStateField(name, std::move(field));
  }
};
