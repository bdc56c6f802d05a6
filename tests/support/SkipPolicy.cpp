// In the normal build a skipped test is a failure: every test must run where ./test runs, so a machine that
// cannot draw, or an inherited setting that stops it, shows up instead of passing quietly. The sanitizer
// build skips the picture tests (see OffscreenWindow.h) and ends with a count of its skips and why.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "Sanitized.h"

namespace {

class SkipPolicy : public testing::EmptyTestEventListener {
 public:
  // Only noted here: GoogleTest holds its lock while it reports a part result (no failure can be added
  // nor the test asked for); the test's name comes with its end.
  void OnTestPartResult(const testing::TestPartResult& result) override {
    if (result.skipped()) reason_ = result.message();
  }

  void OnTestEnd(const testing::TestInfo& test) override {
    if (reason_.empty()) return;
    skips_.push_back(std::string(test.test_suite_name()) + "." + test.name() + ": " + reason_);
    ++reasons_[reason_];
    reason_.clear();
  }

  void OnTestProgramEnd(const testing::UnitTest&) override {
    if (skips_.empty()) return;
#ifdef KW_SANITIZED_BUILD
    std::printf("skipped in the sanitizer build: %zu tests\n", skips_.size());
    for (const auto& [reason, count] : reasons_)
      std::printf("skipped in the sanitizer build: %d x %s\n", count, reason.c_str());
#else
    for (const std::string& skip : skips_)
      std::printf("[  FAILED  ] skipped, and this build runs every test: %s\n", skip.c_str());
    std::printf("%zu tests skipped: a failure in this build\n", skips_.size());
    std::fflush(stdout);
    std::exit(1);
#endif
  }

 private:
  std::string reason_;  // of the running test's skip
  std::vector<std::string> skips_;
  std::map<std::string, int> reasons_;
};

const bool kInstalled = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new SkipPolicy);
  return true;
}();

}  // namespace
