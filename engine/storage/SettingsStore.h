#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace engine {

// The key-value settings store: key -> text in an SQLite file in the user's data folder.
// Writes are gathered in one open transaction and reach the disk together on Save(), so a crash leaves
// either the previous or the new set of texts, never a mix.
//
// The store never silently forgets: a file that cannot be read is moved aside under a time-stamped name
// (whatever of it could still be read is carried into the new file), and a file or folder that cannot be
// written is read into memory and tried again at every save. condition() and TakeNotice() tell the game, so
// it can tell the player.
class SettingsStore {
 public:
  enum class Condition {
    Saving,     // every save reaches the file
    NotSaving,  // the file cannot be written: the settings live in memory and each save tries the file again
    Replaced,   // the file could not be read: it was moved aside and a new one made
  };

  // Opens (creating if needed) the store file, as above; ":memory:" is a store that is never on disk.
  static void Open(const std::string& path);
  static void Close();  // commits nothing; pending writes are rolled back
  static bool IsOpen();

  static std::optional<std::string> GetString(const std::string& key);
  static std::string GetString(const std::string& key, const std::string& fallback);
  static bool HasKey(const std::string& key);
  static void SetString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key);
  // Commits the pending writes to the file; false (and a log line) when they did not reach it.
  static bool Save();
  // Every key that starts with prefix, in key order.
  static std::vector<std::string> KeysWithPrefix(const std::string& prefix);

  // What the file holds right now, read through a second connection (pending writes not included).
  static std::optional<std::string> ReadCommitted(const std::string& key);

  static Condition condition();
  // The condition, when it became one the player should hear about since the last call; nothing otherwise.
  static std::optional<Condition> TakeNotice();
  // Where the last unreadable file was moved ("" when none was).
  static std::string movedAsidePath();
};

}  // namespace engine
