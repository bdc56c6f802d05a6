#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kw_test_XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  if (::testing::Test::HasFailure()) {
    std::cerr << "kept " << path_ << " for the failed test (game.log, replay.jsonl: build/knifeworkshop --replay)\n";
    return;
  }
  std::error_code ignored;  // a folder that cannot go is left behind rather than failing the test
  std::filesystem::remove_all(path_, ignored);
}
