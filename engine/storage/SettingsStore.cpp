#include "engine/storage/SettingsStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <utility>

#include "engine/core/DeviceClock.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMemoryPath = ":memory:";
constexpr int kBusyTimeoutMs = 2000;
constexpr const char* kAsideInfix = ".unreadable-";     // settings.db.unreadable-20261224-090000
constexpr const char* kSideFiles[] = {"-wal", "-shm"};  // SQLite's companions of a WAL-mode file

// Every statement is constant text; keys and values only ever travel as bound parameters.
constexpr const char* kSetup =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL);";
constexpr const char* kSelectSql = "SELECT value FROM settings WHERE key = ?1;";
constexpr const char* kUpsertSql =
    "INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value;";
constexpr const char* kDeleteSql = "DELETE FROM settings WHERE key = ?1;";
constexpr const char* kAllRowsSql = "SELECT key, value FROM settings ORDER BY key;";
constexpr const char* kPrefixSql = "SELECT key FROM settings WHERE substr(key, 1, length(?1)) = ?1 ORDER BY key;";

using Row = std::pair<std::string, std::string>;
using Rows = std::vector<Row>;

struct Connection {
  sqlite3* db = nullptr;
  sqlite3_stmt* select = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
};

// Why a file could not be opened: SQLite's primary result code (or kWrongShape) and its message.
constexpr int kWrongShape = -1;
struct OpenError {
  int code = SQLITE_ERROR;
  std::string text;
};

struct StoreState {
  std::string path;
  Connection main;
  sqlite3* reader = nullptr;  // second connection: sees only what is committed
  sqlite3_stmt* readerSelect = nullptr;
  bool inMemory = false;
  std::string retryPath;  // the file that each save tries again while it cannot be written
  SettingsStore::Condition condition = SettingsStore::Condition::Saving;
  bool noticePending = false;
  std::string movedAside;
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

std::string ColumnText(sqlite3_stmt* stmt, int column);

// A settings table other than ours (the key as its primary key, and the value) would make every write fail
// or, worse, seem to succeed. Looked at before the setup, so a foreign file is moved aside as it was; a file
// that cannot even be asked is left to the setup to report.
bool HasForeignShape(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  if (!Prepare(db, "PRAGMA table_info(settings);", &stmt)) return false;
  std::vector<std::pair<std::string, bool>> columns;  // name, part of the primary key
  while (sqlite3_step(stmt) == SQLITE_ROW) columns.emplace_back(ColumnText(stmt, 1), sqlite3_column_int(stmt, 5) != 0);
  sqlite3_finalize(stmt);
  const std::vector<std::pair<std::string, bool>> ours = {{"key", true}, {"value", false}};
  return !columns.empty() && columns != ours;
}

// Opens the file (or memory), sets it up and prepares the statements; why not, on failure.
std::optional<OpenError> OpenConnection(const std::string& path, Connection& c) {
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  bool ok = sqlite3_open_v2(path.c_str(), &c.db, flags, nullptr) == SQLITE_OK &&
            sqlite3_busy_timeout(c.db, kBusyTimeoutMs) == SQLITE_OK;
  if (ok && HasForeignShape(c.db)) {
    CloseConnection(c);
    return OpenError{kWrongShape, "its settings table has other columns than key and value"};
  }
  ok = ok && sqlite3_exec(c.db, kSetup, nullptr, nullptr, nullptr) == SQLITE_OK &&
       Prepare(c.db, kSelectSql, &c.select) && Prepare(c.db, kUpsertSql, &c.upsert) &&
       Prepare(c.db, kDeleteSql, &c.remove);
  if (ok) return std::nullopt;
  OpenError error{c.db ? sqlite3_errcode(c.db) & 0xff : SQLITE_NOMEM, ErrorText(c.db)};
  CloseConnection(c);
  return error;
}

void BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
  sqlite3_bind_text(stmt, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
  auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  return std::string(text ? text : "", size_t(sqlite3_column_bytes(stmt, column)));
}

// Every row that can be read, in key order; a broken page ends the walk but keeps what came before it.
Rows ReadRows(sqlite3* db) {
  Rows rows;
  sqlite3_stmt* stmt = nullptr;
  if (!Prepare(db, kAllRowsSql, &stmt)) return rows;
  while (sqlite3_step(stmt) == SQLITE_ROW) rows.emplace_back(ColumnText(stmt, 0), ColumnText(stmt, 1));
  sqlite3_finalize(stmt);
  return rows;
}

// SQLite's own check of the file's pages and indexes.
bool PassesQuickCheck(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  if (!Prepare(db, "PRAGMA quick_check;", &stmt)) return false;
  bool ok = sqlite3_step(stmt) == SQLITE_ROW && ColumnText(stmt, 0) == "ok";
  sqlite3_finalize(stmt);
  return ok;
}

// The rows of a file opened for reading only: as it is, or, when its folder cannot take SQLite's shared-memory
// file either, as an unchanging file.
std::optional<Rows> ReadOnlyRows(const std::string& path) {
  for (const char* mode : {"mode=ro", "immutable=1"}) {
    sqlite3* db = nullptr;
    std::string uri = "file:" + path + "?" + mode;
    bool opened = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK;
    std::optional<Rows> rows;
    if (opened && PassesQuickCheck(db)) rows = ReadRows(db);
    sqlite3_close(db);
    if (rows) return rows;
  }
  return std::nullopt;
}

bool IsWritable(const std::string& path) { return access(path.c_str(), W_OK) == 0; }

// Why a file SQLite opened for reading only cannot be written: the files and folder that refuse writes.
std::string ReadOnlyWhy(const std::string& path) {
  std::string refusing;
  std::error_code ec;
  for (const std::string& file : {path, path + kSideFiles[0], path + kSideFiles[1]})
    if (fs::exists(file, ec) && !IsWritable(file)) refusing += (refusing.empty() ? "" : ", ") + file;
  const std::string folder = fs::path(path).parent_path().string();
  if (!IsWritable(folder.empty() ? "." : folder)) refusing += (refusing.empty() ? "" : ", ") + folder;
  return refusing.empty() ? "it opens for reading only" : "read-only: " + refusing;
}

// SQLite makes the -wal and -shm with the file's own permissions; ones left read-only beside a file that can
// be written again (by a game killed while the file was read-only) are given back the owner's write.
void MatchSideFiles(const std::string& path) {
  if (!IsWritable(path)) return;
  for (const char* side : kSideFiles) {
    const std::string file = path + side;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec) || IsWritable(file)) continue;
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
    if (ec)
      Log::Error("settings store: " + file + " stays read-only (" + ec.message() + ")");
    else
      Log::Info("settings store: " + file + " was read-only beside a writable " + path + "; it is writable again");
  }
}

// Whether a write can start: a file SQLite opened for reading only (its folder or its shared-memory file
// refuses writes) says so only here.
bool CanWrite(sqlite3* db) {
  if (sqlite3_db_readonly(db, "main") == 1) return false;
  if (sqlite3_exec(db, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
  return true;
}

bool WriteRows(Connection& c, const Rows& rows) {
  if (sqlite3_exec(c.db, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  for (const auto& [key, value] : rows) {
    BindText(c.upsert, 1, key);
    BindText(c.upsert, 2, value);
    int rc = sqlite3_step(c.upsert);
    sqlite3_reset(c.upsert);
    sqlite3_clear_bindings(c.upsert);
    if (rc != SQLITE_DONE) {
      sqlite3_exec(c.db, "ROLLBACK;", nullptr, nullptr, nullptr);
      return false;
    }
  }
  return sqlite3_exec(c.db, "COMMIT;", nullptr, nullptr, nullptr) == SQLITE_OK;
}

void SetCondition(SettingsStore::Condition condition) {
  StoreState& s = State();
  if (condition != SettingsStore::Condition::Saving) s.noticePending = true;
  s.condition = condition;
}

// The settings are kept in memory with the rows that could be read. Each save tries the file again, unless
// the file holds texts that could not be read: writing to it later must never bury them.
void KeepInMemory(const std::string& path, const Rows& rows, const std::string& why, bool retry = true) {
  StoreState& s = State();
  OpenConnection(kMemoryPath, s.main);
  WriteRows(s.main, rows);
  s.path = kMemoryPath;
  s.inMemory = true;
  s.retryPath = retry ? path : "";
  SetCondition(SettingsStore::Condition::NotSaving);
  Log::Error("settings store: cannot use " + path + " (" + why + "); the settings (" + std::to_string(rows.size()) +
             " texts read) are kept in memory" + (retry ? " and each save tries the file again" : ""));
}

std::string TimeStamp() {
  DateTime now = DeviceClock::Now();
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", now.year(), now.month(), now.day(), now.hour(),
                now.minute(), now.second());
  return text;
}

// A free name beside the file: the time stamp, and a number after it if that is taken too.
std::string AsidePath(const std::string& path) {
  const std::string base = path + kAsideInfix + TimeStamp();
  std::string aside = base;
  std::error_code ec;
  for (int n = 2; fs::exists(aside, ec) || fs::exists(aside + kSideFiles[0], ec); ++n)
    aside = base + "-" + std::to_string(n);
  return aside;
}

bool MoveAside(const std::string& path, const std::string& aside) {
  std::error_code ec;
  fs::rename(path, aside, ec);
  if (ec) return false;
  for (const char* side : kSideFiles) {
    std::error_code sideError;
    if (fs::exists(path + side, sideError)) fs::rename(path + side, aside + side, sideError);
  }
  return true;
}

// The file cannot be read as a store: it is moved aside whole and a new store is made with what could be read.
void Replace(const std::string& path, const Rows& rows, const std::string& why) {
  StoreState& s = State();
  const std::string aside = AsidePath(path);
  if (!MoveAside(path, aside)) return KeepInMemory(path, rows, why + ", and it cannot be moved aside");
  s.movedAside = aside;
  if (auto error = OpenConnection(path, s.main); error || !WriteRows(s.main, rows)) {
    CloseConnection(s.main);
    return KeepInMemory(path, rows, why + "; it was moved to " + aside + ", and no new store can be made");
  }
  s.path = path;
  SetCondition(SettingsStore::Condition::Replaced);
  Log::Error("settings store: " + path + " cannot be read (" + why + "); it was moved to " + aside +
             " and a new store was made with the " + std::to_string(rows.size()) + " texts that could be read");
}

bool IsUnreadableCode(int code) { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT; }

void OpenFile(const std::string& path) {
  StoreState& s = State();
  std::error_code ec;
  if (fs::is_directory(path, ec)) return Replace(path, {}, "it is a folder");
  MatchSideFiles(path);
  if (auto error = OpenConnection(path, s.main)) {
    if (IsUnreadableCode(error->code)) return Replace(path, {}, error->text);
    if (error->code == kWrongShape) return Replace(path, ReadOnlyRows(path).value_or(Rows{}), error->text);
    if (auto rows = ReadOnlyRows(path)) return KeepInMemory(path, *rows, error->text);
    const bool nothingToBury = !fs::exists(path, ec);
    return KeepInMemory(path, {}, error->text, nothingToBury);
  }
  if (!PassesQuickCheck(s.main.db)) {
    Rows rows = ReadRows(s.main.db);
    CloseConnection(s.main);
    return Replace(path, rows, "its pages are damaged");
  }
  if (!CanWrite(s.main.db)) {
    const std::string why = sqlite3_db_readonly(s.main.db, "main") == 1 ? ReadOnlyWhy(path) : ErrorText(s.main.db);
    Rows rows = ReadRows(s.main.db);
    CloseConnection(s.main);
    return KeepInMemory(path, rows, why);
  }
  s.path = path;
}

// While the file cannot be written, each save tries it again; once it opens, everything in memory moves there.
bool ReturnToFile() {
  StoreState& s = State();
  MatchSideFiles(s.retryPath);
  Connection file;
  if (OpenConnection(s.retryPath, file) || !PassesQuickCheck(file.db) || !CanWrite(file.db) ||
      !WriteRows(file, ReadRows(s.main.db))) {
    CloseConnection(file);
    return false;
  }
  CloseConnection(s.main);
  CloseReader(s);
  s.main = file;
  s.path = s.retryPath;
  s.inMemory = false;
  s.retryPath.clear();
  SetCondition(SettingsStore::Condition::Saving);
  Log::Info("settings store: " + s.path + " can be written again; the settings are saved there");
  return true;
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
    value = ColumnText(stmt, 0);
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
      sqlite3_busy_timeout(s.reader, kBusyTimeoutMs) == SQLITE_OK && Prepare(s.reader, kSelectSql, &s.readerSelect)) {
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
  if (path != kMemoryPath) return OpenFile(path);
  OpenConnection(kMemoryPath, s.main);
  s.path = kMemoryPath;
  s.inMemory = true;
}

void SettingsStore::Close() {
  StoreState& s = State();
  CloseReader(s);
  // Closing with a transaction open rolls it back: what was not saved never reaches the file.
  CloseConnection(s.main);
  s = StoreState{};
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
  StoreState& s = State();
  if (!s.retryPath.empty()) {
    // Committed in memory either way, so nothing is lost while the file stays out of reach.
    if (InTransaction(c.db)) sqlite3_exec(c.db, "COMMIT;", nullptr, nullptr, nullptr);
    if (ReturnToFile()) return true;
    Log::Error("settings store: cannot save to " + s.retryPath + "; the settings stay in memory");
    return false;
  }
  if (!InTransaction(c.db)) return true;
  if (sqlite3_exec(c.db, "COMMIT;", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  // After a busy commit SQLite keeps the transaction open, so the next save tries again.
  Log::Error("settings store: cannot save (" + ErrorText(c.db) + ")");
  if (s.condition == Condition::Saving) s.noticePending = true;
  return false;
}

std::vector<std::string> SettingsStore::KeysWithPrefix(const std::string& prefix) {
  Connection& c = Main();
  std::vector<std::string> keys;
  sqlite3_stmt* stmt = nullptr;
  if (!Prepare(c.db, kPrefixSql, &stmt)) return keys;
  BindText(stmt, 1, prefix);
  while (sqlite3_step(stmt) == SQLITE_ROW) keys.push_back(ColumnText(stmt, 0));
  sqlite3_finalize(stmt);
  return keys;
}

std::optional<std::string> SettingsStore::ReadCommitted(const std::string& key) {
  Main();
  StoreState& s = State();
  if (s.inMemory) return std::nullopt;  // nothing is on disk
  if (!OpenReader(s)) return std::nullopt;
  return SelectValue(s.reader, s.readerSelect, key);
}

SettingsStore::Condition SettingsStore::condition() { return State().condition; }

std::optional<SettingsStore::Condition> SettingsStore::TakeNotice() {
  StoreState& s = State();
  if (!s.noticePending) return std::nullopt;
  s.noticePending = false;
  return s.condition == Condition::Saving ? Condition::NotSaving : s.condition;
}

std::string SettingsStore::movedAsidePath() { return State().movedAside; }

}  // namespace engine
