#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/InputLog.h"

// A replay file as read back: its start, what came between which frames, each frame's time step and
// fingerprint, and its end (missing when the recorded run was killed).
struct ReplayFile {
  using Json = nlohmann::ordered_json;

  // An input or a driver command handed over after `at` frames had run.
  struct Item {
    int64_t at = 0;
    std::optional<engine::InputLog::Entry> input;
    std::string command;
  };
  struct Frame {
    float dt = 0.0f;
    std::string hash;
  };
  struct Advert {
    int64_t frame = 0;
    bool success = false;
  };

  Json start;
  std::vector<Item> items;    // in the order they came
  std::vector<Frame> frames;  // frame n is frames[n - 1]
  std::vector<Advert> adverts;
  std::optional<std::string> digest;

  // Nothing, with the reason in error (the line it stopped at), for a file that is not a replay.
  static std::optional<ReplayFile> Load(const std::string& path, std::string& error);
};
