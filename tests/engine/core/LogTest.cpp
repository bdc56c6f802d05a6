/*
 * Writes more log text than the kept files can hold, then checks the number, names and sizes of
 * the files left. Each test logs into a new temporary folder, and the log's global settings are
 * changed around it.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X in place, so it needs a writable buffer.
    std::string pattern = (fs::temp_directory_path() / "kw_log_XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    path_ = dir_ / "game.log";
    Log::SetEcho(false);
    Log::SetFile(path_.string());
  }
  void TearDown() override {
    // The log leaves the folder before the folder is removed.
    Log::SetFile("/dev/null");
    Log::SetEcho(true);
    fs::remove_all(dir_);
  }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path dir_;
  fs::path path_;
};

TEST_F(LogTest, TheFileRotatesWithinABoundedSizeAndDebugLinesStayOut) {
  const std::string line(1000, 'x');
  // Enough text for two files more than are kept, even before line prefixes are counted, so the
  // oldest must have been dropped.
  const int lines = int(Log::kMaxFileBytes / 1000) * (Log::kKeptFiles + 2);
  for (int i = 0; i < lines; ++i) Log::Info(line);
  Log::Info("the last line");
  Log::Debug("looked up a text");

  size_t files = 0;
  for (const auto& entry : fs::directory_iterator(dir_)) {
    ++files;
    EXPECT_LE(entry.file_size(), Log::kMaxFileBytes) << entry.path();
  }
  EXPECT_EQ(files, size_t(Log::kKeptFiles));
  // The current file has no number, so the highest suffix is one less than the number of files.
  EXPECT_TRUE(fs::exists(dir_ / ("game.log." + std::to_string(Log::kKeptFiles - 1))));
  const std::string current = Read(path_);
  EXPECT_NE(current.find("[info] the last line\n"), std::string::npos);
  EXPECT_EQ(current.find("looked up a text"), std::string::npos);
}

}  // namespace
}  // namespace engine
