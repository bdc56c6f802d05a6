/*
 * Tests a key-value text store kept in an SQLite file, through its static calls. The fixture gives
 * each test a fresh folder, an open store and a list of the lines logged. Writes stay pending in
 * memory until Save puts them in the file; GetString sees the pending text, while ReadCommitted
 * shows what the file holds. Tests of crashes fork a process, kill it and open the store again in
 * the parent, so the store must be closed before each fork. Others spoil or block the file between
 * Close and Open and check the condition the store reports, what it still reads and whether later
 * saves succeed.
 */
#include "engine/storage/SettingsStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the folder's real name over the six X's, so it needs this writable string
    // rather than a constant.
    std::string pattern = (fs::temp_directory_path() / "kw_store_XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    path_ = (dir_ / "settings.db").string();
    // Added before Open, so lines logged while opening the store are caught too.
    sink_ = Log::AddSink([this](Log::Level, const std::string& line) { logged_.push_back(line); });
    SettingsStore::Open(path_);
  }
  void TearDown() override {
    SettingsStore::Close();
    // The sink captures this fixture, so it must go before the fixture is destroyed.
    Log::RemoveSink(sink_);
    fs::remove_all(dir_);
  }
  // Drops what is pending in memory, so the reads that follow show what the file kept.
  void Reopen() {
    SettingsStore::Close();
    SettingsStore::Open(path_);
  }

  fs::path dir_;
  std::string path_;
  int sink_ = 0;
  // Lines logged since the fixture began or the last clear(); tests clear it just before a step
  // whose lines they count.
  std::vector<std::string> logged_;
};

TEST_F(SettingsStoreTest, SavedTextsComeBackExactlyAfterReopening) {
  // Keys and values are bound, never spliced into the SQL, so quotes and SQL text are just text.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"AppData", R"({"id":"x","nickName":"O'Brien \"quoted\""})"},
      {"key'; DROP TABLE settings;--", "value'); DELETE FROM settings;--"},
      {"中文", "刀 \n\t mixed"},
      {"empty", ""},
  };
  for (const auto& [key, value] : cases) SettingsStore::SetString(key, value);
  ASSERT_TRUE(SettingsStore::Save());
  Reopen();
  for (const auto& [key, value] : cases) {
    EXPECT_TRUE(SettingsStore::HasKey(key)) << key;
    EXPECT_EQ(SettingsStore::GetString(key, "fallback"), value) << key;
  }
  EXPECT_FALSE(SettingsStore::HasKey("missing"));
  // A missing key gives the fallback, while the saved empty text above comes back as empty and not
  // as the fallback.
  EXPECT_EQ(SettingsStore::GetString("missing", "fallback"), "fallback");
  EXPECT_TRUE(logged_.empty());
}

TEST_F(SettingsStoreTest, PendingWritesAreSeenHereButReachTheFileOnlyOnSave) {
  SettingsStore::SetString("a", "old");
  ASSERT_TRUE(SettingsStore::Save());
  SettingsStore::SetString("a", "new");
  SettingsStore::SetString("b", "added");
  SettingsStore::DeleteKey("a");
  // Set, deleted and set again before one save: the last call wins, so the deletion must not reach
  // the file after this text.
  SettingsStore::SetString("a", "newer");

  EXPECT_EQ(SettingsStore::GetString("a"), "newer");
  EXPECT_EQ(SettingsStore::ReadCommitted("a"), "old");
  EXPECT_EQ(SettingsStore::ReadCommitted("b"), std::nullopt);

  ASSERT_TRUE(SettingsStore::Save());
  EXPECT_EQ(SettingsStore::ReadCommitted("a"), "newer");
  EXPECT_EQ(SettingsStore::ReadCommitted("b"), "added");
  // Deleting is a pending change like any other: the key leaves the file at the next Save.
  SettingsStore::DeleteKey("b");
  ASSERT_TRUE(SettingsStore::Save());
  EXPECT_EQ(SettingsStore::ReadCommitted("b"), std::nullopt);
}

TEST_F(SettingsStoreTest, ClosingWithoutSaveKeepsThePreviousTexts) {
  SettingsStore::SetString("AppData", "previous");
  ASSERT_TRUE(SettingsStore::Save());
  SettingsStore::SetString("AppData", "unsaved");
  // One key has a saved text and this one has none, so the test covers both a lost change and a
  // lost addition.
  SettingsStore::SetString("CoinRatesData", "unsaved");
  Reopen();
  EXPECT_EQ(SettingsStore::GetString("AppData"), "previous");
  EXPECT_FALSE(SettingsStore::HasKey("CoinRatesData"));
}

TEST_F(SettingsStoreTest, AProcessKilledInTheMiddleOfASaveLeavesThePreviousSet) {
  const std::vector<std::string> keys = {"CoinDailyData", "CoinRatesData", "AchieveData", "DiamondsRateData",
                                         "AppData"};
  for (const auto& key : keys) SettingsStore::SetString(key, "previous " + key);
  ASSERT_TRUE(SettingsStore::Save());
  SettingsStore::Close();  // a connection must not cross fork()

  pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    SettingsStore::Open(path_);
    // The bound leaves out the last key: with five keys i runs from 0 to 3, so AppData is not set
    // here.
    for (size_t i = 0; i + 1 < keys.size(); ++i) SettingsStore::SetString(keys[i], "new");
    raise(SIGKILL);  // dies between two writes of the save
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Makes sure the child died by the signal; had it run on to _exit, the checks below would prove
  // nothing about a kill.
  ASSERT_TRUE(WIFSIGNALED(status));

  SettingsStore::Open(path_);
  for (const auto& key : keys) EXPECT_EQ(SettingsStore::GetString(key), "previous " + key) << key;
}

// Gives the file's bytes unchanged; a file that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The temporary stream closes at the end of the statement, so the bytes are in the file when this
// returns. The default mode replaces what was there.
void WriteFile(const fs::path& path, const std::string& bytes, std::ios::openmode mode = std::ios::trunc) {
  std::ofstream(path, std::ios::binary | std::ios::out | mode) << bytes;
}

// One way to spoil a store; the name marks failures in the test's output.
struct UnreadableCase {
  const char* name;
  std::function<void(const fs::path&)> spoil;  // turns a good store file into an unreadable one
};

// A file that is no store is never reused or overwritten: it is moved aside whole, the player hears of it once,
// and a new store takes the saves.
// Rounds of a saving process killed at a random moment; scripts/kill-test runs hundreds (KW_KILL_ROUNDS).
int KillRounds() {
  const char* rounds = std::getenv("KW_KILL_ROUNDS");
  // Text that is no number counts as 0 in atoi and is raised to 1, so at least one round runs.
  return rounds ? std::max(1, std::atoi(rounds)) : 5;
}

TEST_F(SettingsStoreTest, KillsAtRandomMomentsOfSavingNeverTearTheTexts) {
  const std::vector<std::string> keys = {"CoinDailyData", "CoinRatesData", "AchieveData", "DiamondsRateData",
                                         "AppData"};
  SettingsStore::Close();  // a connection must not cross fork()
  // Seeded from the process id, so the moments of the kills differ between runs.
  std::srand(unsigned(getpid()));
  const int rounds = KillRounds();
  int torn = 0;
  for (int round = 0; round < rounds; ++round) {
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      SettingsStore::Open(path_);
      for (int save = 0;; ++save) {  // saves on and on until it is killed
        // Each save gives all five keys one and the same text, such as "3/12" and 2000 x's for
        // round 3, save 12. Two different texts in the file therefore mean a save that was only
        // partly kept.
        for (const auto& key : keys)
          SettingsStore::SetString(key, std::to_string(round) + "/" + std::to_string(save) + std::string(2000, 'x'));
        SettingsStore::Save();
      }
    }
    // Waits 1000 to 20999 microseconds, so a kill can land while the child opens the store,
    // between saves or within one.
    usleep(useconds_t(1000 + std::rand() % 20000));
    kill(child, SIGKILL);
    int status = 0;
    // The child must be gone before the parent opens the same file, or it could still be writing.
    ASSERT_EQ(waitpid(child, &status, 0), child);

    SettingsStore::Open(path_);
    // Missing keys all give the same default, so a kill before the very first save also leaves one
    // text here and does not count as torn.
    std::set<std::optional<std::string>> texts;
    for (const auto& key : keys) texts.insert(SettingsStore::GetString(key));
    // Adds 1 for a torn round: two keys from save 12 and three from save 11 make two texts.
    torn += texts.size() != 1;
    EXPECT_EQ(SettingsStore::condition(), SettingsStore::Condition::Saving) << "round " << round;
    // Closed again before the next round forks.
    SettingsStore::Close();
  }
  EXPECT_EQ(torn, 0) << "of " << rounds << " kills";
  // Leaves the store open, as the other tests do, for TearDown to close.
  SettingsStore::Open(path_);
}

TEST_F(SettingsStoreTest, AnUnreadableFileIsMovedAsideAndANewStoreMade) {
  const UnreadableCase cases[] = {
      {"not a database", [](const fs::path& p) { WriteFile(p, "this is not an SQLite file"); }},
      {"truncated", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) / 3); }},
      {"broken pages",
       [](const fs::path& p) {
         std::fstream f(p, std::ios::binary | std::ios::in | std::ios::out);
         // Overwrites bytes 4104 to 8103 and leaves the start of the file alone, so its SQLite
         // header is still good and the damage shows only further in.
         f.seekp(4096 + 8);
         f << std::string(4000, '\x5a');
       }},
      {"a folder",
       [](const fs::path& p) {
         fs::remove(p);
         fs::create_directory(p);
       }},
  };
  for (const UnreadableCase& c : cases) {
    SCOPED_TRACE(c.name);
    // 200 texts of 100 characters make the file larger than the range overwritten above, so that
    // case damages stored pages instead of adding bytes at the end.
    for (int i = 0; i < 200; ++i) SettingsStore::SetString("key" + std::to_string(i), std::string(100, 'x'));
    ASSERT_TRUE(SettingsStore::Save());
    SettingsStore::Close();
    // Spoiled only after Close, when the store no longer holds the file and its saved content is
    // complete.
    c.spoil(path_);
    // Read before Open, which moves the file away. A folder has no bytes to compare, so it gives
    // an empty string and skips the check below.
    const std::string spoiled = fs::is_directory(path_) ? "" : ReadFile(path_);

    logged_.clear();
    SettingsStore::Open(path_);
    EXPECT_EQ(SettingsStore::condition(), SettingsStore::Condition::Replaced);
    EXPECT_EQ(SettingsStore::TakeNotice(), SettingsStore::Condition::Replaced);
    // TakeNotice hands the notice over and clears it, while condition() goes on reporting the
    // state.
    EXPECT_EQ(SettingsStore::TakeNotice(), std::nullopt) << "told once";
    EXPECT_EQ(logged_.size(), 1u);
    const fs::path aside = SettingsStore::movedAsidePath();
    EXPECT_THAT(aside.filename().string(), ::testing::StartsWith("settings.db.unreadable-"));
    if (!spoiled.empty()) {
      EXPECT_TRUE(ReadFile(aside) == spoiled) << "moved whole";
    }

    SettingsStore::SetString("AppData", "saved");
    EXPECT_TRUE(SettingsStore::Save());
    EXPECT_EQ(SettingsStore::ReadCommitted("AppData"), "saved");
    SettingsStore::Close();
    // remove_all, because in the last case the thing moved aside is a folder.
    fs::remove_all(aside);
    fs::remove_all(path_);
    // The next case starts by saving into a new store, and after the last one TearDown finds it
    // open.
    SettingsStore::Open(path_);
  }
}

// A store that cannot be written is still read, the player is told, and every save tries the file again.
TEST_F(SettingsStoreTest, AFileThatCannotBeWrittenIsReadAndSavedOnceItCanBe) {
  SettingsStore::SetString("AppData", "the saved record");
  ASSERT_TRUE(SettingsStore::Save());
  SettingsStore::Close();
  // SQLite cannot make its shared-memory file beside the store: it cannot be written (even by root).
  const fs::path blocker = path_ + "-shm";
  // Made only after Close: SQLite removes its own -shm file when the last connection closes, which
  // frees the name for this folder.
  fs::create_directory(blocker);

  logged_.clear();
  SettingsStore::Open(path_);
  EXPECT_EQ(SettingsStore::condition(), SettingsStore::Condition::NotSaving);
  EXPECT_EQ(SettingsStore::TakeNotice(), SettingsStore::Condition::NotSaving);
  EXPECT_EQ(logged_.size(), 1u);
  EXPECT_EQ(SettingsStore::GetString("AppData"), "the saved record");
  SettingsStore::SetString("AppData", "played on");
  EXPECT_FALSE(SettingsStore::Save()) << "a save that does not reach the file is no success";
  // A failed save keeps the pending text, so it can still be read and is there for the next try.
  EXPECT_EQ(SettingsStore::GetString("AppData"), "played on");

  fs::remove(blocker);
  // No Open comes between: Save itself gets the file back to a writable state.
  EXPECT_TRUE(SettingsStore::Save());
  EXPECT_EQ(SettingsStore::condition(), SettingsStore::Condition::Saving);
  EXPECT_EQ(SettingsStore::ReadCommitted("AppData"), "played on");
  Reopen();
  EXPECT_EQ(SettingsStore::GetString("AppData"), "played on");
}

// A good SQLite file whose settings table is not ours is no store either: moved aside, and a new one saves.
TEST_F(SettingsStoreTest, ASettingsTableOfOtherColumnsIsMovedAsideAndANewStoreSaves) {
  // The first shape has other column names, the second the expected names and one column more, the
  // third the right names without the primary key. Matching names alone are thus not enough.
  const char* shapes[] = {
      "CREATE TABLE settings (name TEXT, data BLOB);",
      "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL, changed INTEGER NOT NULL);",
      "CREATE TABLE settings (key TEXT, value TEXT);",
  };
  SettingsStore::Close();
  for (const char* shape : shapes) {
    SCOPED_TRACE(shape);
    // SetUp or the round before left a store here; without this the CREATE TABLE would meet an
    // existing settings table and fail.
    fs::remove(path_);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, shape, nullptr, nullptr, nullptr), SQLITE_OK);
    // Closed before its bytes are read, so the copy is the whole finished file.
    sqlite3_close(db);
    const std::string foreign = ReadFile(path_);

    logged_.clear();
    SettingsStore::Open(path_);
    EXPECT_EQ(SettingsStore::condition(), SettingsStore::Condition::Replaced);
    EXPECT_TRUE(ReadFile(SettingsStore::movedAsidePath()) == foreign) << "moved whole";
    SettingsStore::SetString("AppData", "saved");
    EXPECT_TRUE(SettingsStore::Save());
    EXPECT_EQ(SettingsStore::ReadCommitted("AppData"), "saved");
    SettingsStore::Close();
    fs::remove(SettingsStore::movedAsidePath());
  }
}

// Runs the body in a child process as an ordinary user (root writes even to read-only files) that owns the
// test's folder; the child's failures show in its output and its exit status.
void AsOrdinaryUser(const fs::path& dir, const std::function<void()>& body) {
  constexpr uid_t kNobody = 65534;
  const bool root = geteuid() == 0;
  // Only root can hand the folder over, and it must do so before the child gives up its rights.
  if (root) {
    fs::permissions(dir, fs::perms::all);
    ASSERT_EQ(chown(dir.c_str(), kNobody, kNobody), 0);
  }
  pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // The group changes first, since after setuid the process may no longer change it. Status 2
    // tells this failure from a failed check in the body, which gives 1.
    if (root && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
    body();
    SettingsStore::Close();
    // _exit keeps the child from returning into the test runner, where it would run TearDown and
    // delete the folder the parent still uses.
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // A child ended by a signal fails here too, because WIFEXITED is then false.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child failed (status " << status << ")";
}

// A store made read-only (its -wal and -shm left behind by a killed game too) is kept in memory; once the
// file is writable again the next save reaches it, even while the -wal and -shm are still read-only.
TEST_F(SettingsStoreTest, AStoreWritableAgainAfterReadOnlyRecoversWhateverItsSideFilesSay) {
  SettingsStore::Close();  // a connection must not cross fork()
  fs::remove(path_);       // made by this process, perhaps as root
  AsOrdinaryUser(dir_, [this] {
    // A second fork, inside the child, so that the process killed is not the one that goes on with
    // the checks.
    pid_t killed = fork();
    if (killed == 0) {
      SettingsStore::Open(path_);
      SettingsStore::SetString("AppData", "before");
      SettingsStore::Save();
      raise(SIGKILL);  // leaves settings.db-wal and settings.db-shm behind
    }
    waitpid(killed, nullptr, 0);
    // A normal Close would have removed the -wal; its presence shows that the kill left the side
    // files behind. A failed assert only leaves this body, and the exit status carries it to the
    // parent.
    ASSERT_TRUE(fs::exists(path_ + "-wal"));
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    for (const char* file : {"", "-wal", "-shm"}) fs::permissions(path_ + file, readOnly);

    logged_.clear();
    SettingsStore::Open(path_);
    EXPECT_EQ(SettingsStore::condition(), SettingsStore::Condition::NotSaving);
    // The text may still be only in the -wal, so reading the store file alone would not be enough.
    EXPECT_EQ(SettingsStore::GetString("AppData"), "before");
    // "not an error" is SQLite's message for success; in a logged line it would mean the real
    // reason was lost before it was read.
    for (const std::string& line : logged_) EXPECT_EQ(line.find("not an error"), std::string::npos) << line;
    SettingsStore::SetString("AppData", "played on");
    EXPECT_FALSE(SettingsStore::Save());

    fs::permissions(path_, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(SettingsStore::Save());
    EXPECT_EQ(SettingsStore::condition(), SettingsStore::Condition::Saving);
    EXPECT_EQ(SettingsStore::ReadCommitted("AppData"), "played on");
    // A second save shows that the recovery lasts and was not good for one write only.
    SettingsStore::SetString("AppData", "and on");
    EXPECT_TRUE(SettingsStore::Save());
    Reopen();
    EXPECT_EQ(SettingsStore::GetString("AppData"), "and on");
  });
  // The parent closed its store before the fork and opens it again for TearDown.
  SettingsStore::Open(path_);
}

TEST_F(SettingsStoreTest, AFolderThatDoesNotExistYetIsTriedAgainAtEachSave) {
  const fs::path later = dir_ / "not" / "yet";
  SettingsStore::Open((later / "settings.db").string());
  EXPECT_EQ(SettingsStore::condition(), SettingsStore::Condition::NotSaving);
  SettingsStore::SetString("AppData", "kept in memory");
  EXPECT_FALSE(SettingsStore::Save());
  EXPECT_EQ(SettingsStore::GetString("AppData"), "kept in memory");
  // Save does not make the missing folders itself: the save above failed, and the next one
  // succeeds once they exist.
  fs::create_directories(later);
  EXPECT_TRUE(SettingsStore::Save());
  EXPECT_EQ(SettingsStore::ReadCommitted("AppData"), "kept in memory");
}

}  // namespace
}  // namespace engine
