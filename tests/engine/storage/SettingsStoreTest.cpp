#include "engine/storage/SettingsStore.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "kw_store_XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    path_ = (dir_ / "settings.db").string();
    sink_ = Log::AddSink([this](Log::Level, const std::string& line) { logged_.push_back(line); });
    SettingsStore::Open(path_);
  }
  void TearDown() override {
    SettingsStore::Close();
    Log::RemoveSink(sink_);
    fs::remove_all(dir_);
  }
  void Reopen() {
    SettingsStore::Close();
    SettingsStore::Open(path_);
  }

  fs::path dir_;
  std::string path_;
  int sink_ = 0;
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
  EXPECT_EQ(SettingsStore::GetString("missing", "fallback"), "fallback");
  EXPECT_TRUE(logged_.empty());
}

TEST_F(SettingsStoreTest, PendingWritesAreSeenHereButReachTheFileOnlyOnSave) {
  SettingsStore::SetString("a", "old");
  ASSERT_TRUE(SettingsStore::Save());
  SettingsStore::SetString("a", "new");
  SettingsStore::SetString("b", "added");
  SettingsStore::DeleteKey("a");
  SettingsStore::SetString("a", "newer");

  EXPECT_EQ(SettingsStore::GetString("a"), "newer");
  EXPECT_EQ(SettingsStore::ReadCommitted("a"), "old");
  EXPECT_EQ(SettingsStore::ReadCommitted("b"), std::nullopt);

  ASSERT_TRUE(SettingsStore::Save());
  EXPECT_EQ(SettingsStore::ReadCommitted("a"), "newer");
  EXPECT_EQ(SettingsStore::ReadCommitted("b"), "added");
  SettingsStore::DeleteKey("b");
  ASSERT_TRUE(SettingsStore::Save());
  EXPECT_EQ(SettingsStore::ReadCommitted("b"), std::nullopt);
}

TEST_F(SettingsStoreTest, ClosingWithoutSaveKeepsThePreviousTexts) {
  SettingsStore::SetString("AppData", "previous");
  ASSERT_TRUE(SettingsStore::Save());
  SettingsStore::SetString("AppData", "unsaved");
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
    for (size_t i = 0; i + 1 < keys.size(); ++i) SettingsStore::SetString(keys[i], "new");
    raise(SIGKILL);  // dies between two writes of the save
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));

  SettingsStore::Open(path_);
  for (const auto& key : keys) EXPECT_EQ(SettingsStore::GetString(key), "previous " + key) << key;
}

TEST_F(SettingsStoreTest, AStoreThatCannotBeOpenedLogsOnceAndWorksInMemory) {
  std::string notADatabase = (dir_ / "garbage.db").string();
  std::ofstream(notADatabase) << "this is not an SQLite file, and it must not be overwritten";
  const std::vector<std::string> paths = {(dir_ / "no" / "such" / "folder.db").string(), notADatabase};
  for (const auto& path : paths) {
    logged_.clear();
    SettingsStore::Open(path);
    EXPECT_EQ(logged_.size(), 1u) << path;
    EXPECT_TRUE(SettingsStore::IsOpen());
    SettingsStore::SetString("AppData", "kept in memory");
    EXPECT_TRUE(SettingsStore::Save());
    EXPECT_EQ(SettingsStore::GetString("AppData"), "kept in memory");
    EXPECT_EQ(SettingsStore::ReadCommitted("AppData"), std::nullopt) << "nothing is on disk";
  }
  std::ifstream in(notADatabase);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "this is not an SQLite file, and it must not be overwritten");
}

}  // namespace
}  // namespace engine
