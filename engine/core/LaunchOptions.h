#pragma once
#include <optional>
#include <string>

namespace engine {

// The options the game was started with ("ads" -> "fail", "server" -> an address), set once by the
// application's command line so that systems deep in the game can read their own setting.
class LaunchOptions {
 public:
  static void Set(const std::string& name, const std::string& value);
  static std::optional<std::string> Get(const std::string& name);
  static void Clear();
};

}  // namespace engine
