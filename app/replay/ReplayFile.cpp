/*
 * Loads a replay file, one JSON value per line, into a start record, frames, advert answers,
 * inputs and a closing digest. Load checks the first line with CheckStart and gives each later one
 * to Take, which sorts it by the key it holds. Both report a problem as text, empty when the line
 * is good, and Load stops at the first one, adding the path and line number. A file without an end
 * line still loads, with no digest set.
 */
#include "app/replay/ReplayFile.h"

#include <fstream>

#include "app/replay/ReplayEntry.h"
#include "app/replay/ReplayRecorder.h"

namespace {

using Json = ReplayFile::Json;

// The length of a frame whose line holds no numeric "dt".
constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;

bool IsCount(const Json& line, const char* name) {
  // 0 passes, while -1 and 2.0 do not; the type is tested before get so that a text cannot throw.
  return line.contains(name) && line[name].is_number_integer() && line[name].get<int64_t>() >= 0;
}

std::string CheckStart(const Json& start) {
  // is_object() must come first, as value() throws on anything but an object.
  if (!start.is_object() || start.value("replay", 0) != ReplayRecorder::kFormat)
    return "it does not start as a replay of this game's format " + std::to_string(ReplayRecorder::kFormat);
  if (!IsCount(start, "seed") || !IsCount(start, "clockMs") || !start.contains("language") ||
      !start["language"].is_string() || !start.contains("record") || !start["record"].is_object() ||
      !start.contains("screen") || !start["screen"].is_array() || start["screen"].size() != 2)
    return "its start lacks the seed, clock, language, screen or record";
  for (const auto& [key, text] : start["record"].items())
    if (!text.is_string() && !text.is_null()) return "its stored text " + key + " is neither text nor null";
  return "";
}

// One line after the start into the file; the reason it is not a replay line otherwise.
std::string Take(const Json& line, ReplayFile& file) {
  if (!line.is_object()) return "not a JSON object";
  if (line.contains("end")) {
    if (!line["end"].is_object() || !line["end"].contains("digest") || !line["end"]["digest"].is_string())
      return "an end without its digest";
    file.digest = line["end"]["digest"].get<std::string>();
    return "";
  }
  if (line.contains("f")) {
    // Frames count from 1 without gaps: with two stored, only "f":3 is accepted, so frame f sits
    // at index f - 1.
    if (!IsCount(line, "f") || line["f"].get<size_t>() != file.frames.size() + 1 || !line.contains("h") ||
        !line["h"].is_string())
      return "a frame out of order or without its fingerprint";
    const float dt = line.contains("dt") && line["dt"].is_number() ? line["dt"].get<float>() : kHeadlessFrameSeconds;
    file.frames.push_back({dt, line["h"].get<std::string>()});
    return "";
  }
  // Taken before the input branch, because ReplayEntry::Read knows "advert" too, but these lines
  // are placed by "frame" and not by "at".
  if (line.contains("advert")) {
    if (!IsCount(line, "frame") || !line["advert"].is_boolean()) return "an advert answer without its frame";
    file.adverts.push_back({line["frame"].get<int64_t>(), line["advert"].get<bool>()});
    return "";
  }
  if (!IsCount(line, "at")) return "an input without its frame";
  ReplayFile::Item item;
  item.at = line["at"].get<int64_t>();
  if (line.contains("cmd")) {
    if (!line["cmd"].is_string()) return "a driver command that is no text";
    item.command = line["cmd"].get<std::string>();
  } else {
    // An item gets either a command text or an input, never both.
    item.input = ReplayEntry::Read(line);
    if (!item.input) return "an input of no known kind";
  }
  file.items.push_back(std::move(item));
  return "";
}

}  // namespace

std::optional<ReplayFile> ReplayFile::Load(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  ReplayFile file;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    // With exceptions off, bad text gives a discarded value instead of a throw. An empty line
    // counts as bad text too.
    const Json line = Json::parse(text, nullptr, false);
    std::string problem;
    if (line.is_discarded())
      problem = "not JSON";
    else if (number == 1)
      problem = CheckStart(line);
    else if (file.digest)
      problem = "a line after the end";
    else
      problem = Take(line, file);
    if (!problem.empty()) {
      error = path + " line " + std::to_string(number) + ": " + problem;
      return std::nullopt;
    }
    if (number == 1) file.start = line;
  }
  // CheckStart accepts only an object, so a start that is still null means no line was read.
  if (file.start.is_null()) {
    error = path + " is empty";
    return std::nullopt;
  }
  return file;
}
