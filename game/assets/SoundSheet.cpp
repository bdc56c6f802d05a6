/*
 * Reads the sound sheet into SoundInfo rows in three stages: the file and its header must be
 * right, then each row is checked on its own, then ids without a row are reported. A failure in
 * the first stage returns an empty table; later ones only log.
 */
#include "game/assets/SoundSheet.h"

#include <exception>
#include <optional>
#include <set>

#include "engine/core/Log.h"
#include "engine/data/Csv.h"

namespace {

// Also sets the number of cells a row must have.
const engine::Csv::Row kHeader{"id", "name", "kind", "file"};

std::optional<SoundType> KindOf(const std::string& kind) {
  if (kind == "music") return SoundMusic;
  if (kind == "effect") return SoundEffect;
  return std::nullopt;
}

std::optional<SoundId> IdOf(const std::string& cell, const std::string& name) {
  try {
    size_t used = 0;
    int id = std::stoi(cell, &used);
    // The whole cell must be a number and agree with the name: 5 with "Hit1" passes, "5x" or 5
    // with "Hit2" does not. stoi throws on text without a number or on overflow, which also ends
    // as no id.
    if (used == cell.size() && id >= 0 && id < kSoundIdCount && SoundIdName(SoundId(id)) == name) return SoundId(id);
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

// Keeps the clip directly inside the sounds folder, since the name is appended to that path.
bool IsPlainFile(const std::string& file) {
  return !file.empty() && file.find('/') == std::string::npos && file.find('\\') == std::string::npos && file != "." &&
         file != "..";
}

std::optional<SoundInfo> ReadRow(const engine::Csv::Row& row) {
  if (row.size() != kHeader.size()) return std::nullopt;
  auto id = IdOf(row[0], row[1]);
  auto kind = KindOf(row[2]);
  if (!id || !kind || !IsPlainFile(row[3])) return std::nullopt;
  return SoundInfo{*id, *kind, std::string(SoundSheet::kSoundFolder) + "/" + row[3]};
}

}  // namespace

std::vector<SoundInfo> SoundSheet::Read(const std::string& path) {
  std::vector<engine::Csv::Row> rows;
  try {
    rows = engine::Csv::ReadFile(path);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("SoundSheet: ") + e.what() + "; the game is silent");
    return {};
  }
  if (rows.empty() || rows.front() != kHeader) {
    engine::Log::Error("SoundSheet: " + path + " does not start with id,name,kind,file; the game is silent");
    return {};
  }
  std::vector<SoundInfo> infos;
  std::set<SoundId> covered;
  for (size_t i = 1; i < rows.size(); ++i) {
    if (auto info = ReadRow(rows[i])) {
      infos.push_back(*info);
      covered.insert(info->id);
    } else {
      // Rows are reported counting from 1 with the header included, so rows[1] is row 2.
      engine::Log::Error("SoundSheet: row " + std::to_string(i + 1) + " of " + path + " is not a sound; left out");
    }
  }
  for (int id = 0; id < kSoundIdCount; ++id)
    if (!covered.count(SoundId(id))) engine::Log::Error("SoundSheet: no sound for " + SoundIdName(SoundId(id)));
  return infos;
}
