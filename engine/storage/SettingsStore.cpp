#include "engine/storage/SettingsStore.h"

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kMemoryPath = ":memory:";
constexpr int kBusyTimeoutMs = 2000;

// Every statement is constant text; keys and values only ever travel as bound parameters.
constexpr const char* kSetup =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL);";
constexpr const char* kSelectSql = "SELECT value FROM settings WHERE key = ?1;";
constexpr const char* kUpsertSql =
    "INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value;";
constexpr const char* kDeleteSql = "DELETE FROM settings WHERE key = ?1;";

struct Connection {
  sqlite3* db = nullptr;
  sqlite3_stmt* select = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
};

struct StoreState {
  std::string path;
  Connection main;
  sqlite3* reader = nullptr;          // second connection: sees only what is committed
  sqlite3_stmt* readerSelect = nullptr;
  bool inMemory = false;
};

StoreState& State() {
  static StoreState state;
  return state;
}

std::string ErrorText(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

void CloseConnection(Connection& c) {
  sqlite3_finalize(c.select);
  sqlite3_finalize(c.upsert);
  sqlite3_finalize(c.remove);
  sqlite3_close(c.db);
  c = Connection{};
}

void CloseReader(StoreState& s) {
  sqlite3_finalize(s.readerSelect);
  sqlite3_close(s.reader);
  s.reader = nullptr;
  s.readerSelect = nullptr;
}

bool Prepare(sqlite3* db, const char* sql, sqlite3_stmt** stmt) {
  return sqlite3_prepare_v2(db, sql, -1, stmt, nullptr) == SQLITE_OK;
}

// Opens the file (or memory), sets it up and prepares the statements; the error text on failure.
std::optional<std::string> OpenConnection(const std::string& path, Connection& c) {
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  bool ok = sqlite3_open_v2(path.c_str(), &c.db, flags, nullptr) == SQLITE_OK &&
            sqlite3_busy_timeout(c.db, kBusyTimeoutMs) == SQLITE_OK &&
            sqlite3_exec(c.db, kSetup, nullptr, nullptr, nullptr) == SQLITE_OK &&
            Prepare(c.db, kSelectSql, &c.select) && Prepare(c.db, kUpsertSql, &c.upsert) &&
            Prepare(c.db, kDeleteSql, &c.remove);
  if (ok) return std::nullopt;
  std::string error = ErrorText(c.db);
  CloseConnection(c);
  return error;
}

Connection& Main() {
  StoreState& s = State();
  if (!s.main.db) {
    Log::Warning("settings store used before it was opened; keeping the settings in memory");
    SettingsStore::Open(kMemoryPath);
  }
  return s.main;
}

bool InTransaction(sqlite3* db) { return sqlite3_get_autocommit(db) == 0; }

// The writes of one save are gathered in one transaction that Save() commits.
bool BeginIfNeeded(sqlite3* db) {
  if (InTransaction(db)) return true;
  if (sqlite3_exec(db, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  Log::Error("settings store: cannot start a write (" + ErrorText(db) + ")");
  return false;
}

void BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
  sqlite3_bind_text(stmt, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
}

// Runs a statement that writes; reports a failure in the log.
void RunWrite(sqlite3* db, sqlite3_stmt* stmt, const std::string& key) {
  if (sqlite3_step(stmt) != SQLITE_DONE) {
    Log::Error("settings store: cannot write \"" + key + "\" (" + ErrorText(db) + ")");
  }
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
}

std::optional<std::string> SelectValue(sqlite3* db, sqlite3_stmt* stmt, const std::string& key) {
  BindText(stmt, 1, key);
  std::optional<std::string> value;
  int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) {
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    value = std::string(text ? text : "", size_t(sqlite3_column_bytes(stmt, 0)));
  } else if (rc != SQLITE_DONE) {
    Log::Error("settings store: cannot read \"" + key + "\" (" + ErrorText(db) + ")");
  }
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return value;
}

bool OpenReader(StoreState& s) {
  if (s.reader) return true;
  if (sqlite3_open_v2(s.path.c_str(), &s.reader, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_busy_timeout(s.reader, kBusyTimeoutMs) == SQLITE_OK &&
      Prepare(s.reader, kSelectSql, &s.readerSelect)) {
    return true;
  }
  Log::Error("settings store: cannot open a reader on " + s.path + " (" + ErrorText(s.reader) + ")");
  CloseReader(s);
  return false;
}

}  // namespace

void SettingsStore::Open(const std::string& path) {
  Close();
  StoreState& s = State();
  if (auto error = OpenConnection(path, s.main)) {
    Log::Error("settings store: cannot open " + path + " (" + *error + "); the settings are kept in memory");
    OpenConnection(kMemoryPath, s.main);
    s.path = kMemoryPath;
    s.inMemory = true;
    return;
  }
  s.path = path;
  s.inMemory = path == kMemoryPath;
}

void SettingsStore::Close() {
  StoreState& s = State();
  CloseReader(s);
  // Closing with a transaction open rolls it back: what was not saved never reaches the file.
  CloseConnection(s.main);
  s.path.clear();
  s.inMemory = false;
}

bool SettingsStore::IsOpen() { return State().main.db != nullptr; }

std::optional<std::string> SettingsStore::GetString(const std::string& key) {
  Connection& c = Main();
  return SelectValue(c.db, c.select, key);
}

std::string SettingsStore::GetString(const std::string& key, const std::string& fallback) {
  return GetString(key).value_or(fallback);
}

bool SettingsStore::HasKey(const std::string& key) { return GetString(key).has_value(); }

void SettingsStore::SetString(const std::string& key, const std::string& value) {
  Connection& c = Main();
  if (!BeginIfNeeded(c.db)) return;
  BindText(c.upsert, 1, key);
  BindText(c.upsert, 2, value);
  RunWrite(c.db, c.upsert, key);
}

void SettingsStore::DeleteKey(const std::string& key) {
  Connection& c = Main();
  if (!BeginIfNeeded(c.db)) return;
  BindText(c.remove, 1, key);
  RunWrite(c.db, c.remove, key);
}

bool SettingsStore::Save() {
  Connection& c = Main();
  if (!InTransaction(c.db)) return true;
  if (sqlite3_exec(c.db, "COMMIT;", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  // After a busy commit SQLite keeps the transaction open, so the next save tries again.
  Log::Error("settings store: cannot save (" + ErrorText(c.db) + ")");
  return false;
}

std::optional<std::string> SettingsStore::ReadCommitted(const std::string& key) {
  Main();
  StoreState& s = State();
  if (s.inMemory) return std::nullopt;  // nothing is on disk
  if (!OpenReader(s)) return std::nullopt;
  return SelectValue(s.reader, s.readerSelect, key);
}

}  // namespace engine
