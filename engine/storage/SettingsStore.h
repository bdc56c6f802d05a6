#pragma once
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace engine {

// The key-value settings store: key -> text in an SQLite file in the user's data folder.
// Writes are gathered in one open transaction and reach the disk together on Save(), so a crash leaves
// either the previous or the new set of texts, never a mix.
class SettingsStore {
 public:
  // Opens (creating if needed) the store file; on failure logs and works in memory.
  static void Open(const std::string& path);
  static void Close();  // commits nothing; pending writes are rolled back
  static bool IsOpen();

  static std::optional<std::string> GetString(const std::string& key);
  static std::string GetString(const std::string& key, const std::string& fallback);
  static bool HasKey(const std::string& key);
  static void SetString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key);
  static bool Save();  // commits the pending writes; false (and a log line) when the commit failed

  // What the file holds right now, read through a second connection (pending writes not included).
  static std::optional<std::string> ReadCommitted(const std::string& key);
};

}  // namespace engine
