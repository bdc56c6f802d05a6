#pragma once
#include <string>

#include <nlohmann/json.hpp>

// Writes a replay of the run, one JSON object a line: first the start (format, seed, device clock, language,
// device id, screen size, window or not, the five stored texts of the player record), then every input as it
// is handed to the engine and every scripted-driver command, each with its frame, a line per frame (its
// fingerprint, and its time step in a window), and last the end: the frames run and the digest of the final
// record and analytics.
class ReplayRecorder {
 public:
  using Json = nlohmann::ordered_json;
  static constexpr int kFormat = 1;

  // The start of this run as it stands now (the clock and seed already fixed): before the first scene loads.
  static Json StartOf(unsigned seed, bool window);
  // Opens the file and writes the start; false (with the reason logged) when it cannot be written.
  static bool Begin(const std::string& path, const Json& start);
  // A scripted-driver command line, as it came.
  static void NoteCommand(const std::string& line);
  // After the quit has been delivered (and the record saved): the end line, and the file is closed.
  static void Finish();
};
