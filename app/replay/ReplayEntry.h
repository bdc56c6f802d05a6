#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/InputLog.h"

// One line of a replay file for one thing handed to the engine from outside, and back. An input line holds
// "at": the frames run when it came, so it is handed over again just before the next frame runs; an advert
// answer holds "frame": the frame that delivered it.
class ReplayEntry {
 public:
  using Json = nlohmann::ordered_json;
  using Entry = engine::InputLog::Entry;

  static Json Write(const Entry& entry);
  // Nothing for a line that is no input (or a broken one).
  static std::optional<Entry> Read(const Json& line);
  // Hands the input to the engine through the same call the platform uses (not for advert answers).
  static void Apply(const Entry& entry);
};
