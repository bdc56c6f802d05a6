/*
 * Checks that a tool's command line is taken only with the right number of plain arguments, and
 * that a refusal prints the usage line.
 */
#include "content/tools/ToolArguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The arguments after the tool's name, whether they are taken, for a tool of one folder argument.
TEST(ToolArgumentsTest, OnlyTheRightCountOfPlainNamesIsTaken) {
  const std::vector<std::pair<std::vector<std::string>, bool>> cases = {
      {{"out/sprites"}, true}, {{"--help"}, false}, {{"-h"}, false}, {{""}, false}, {{}, false}, {{"a", "b"}, false},
  };
  for (const auto& [args, taken] : cases) {
    std::vector<std::string> line = {"artgen"};
    line.insert(line.end(), args.begin(), args.end());
    // These pointers lead into the strings of line, which must not change from here on.
    std::vector<char*> argv;
    for (auto& a : line) argv.push_back(a.data());
    testing::internal::CaptureStderr();
    EXPECT_EQ(ToolArguments::Valid(int(argv.size()), argv.data(), 1, "artgen SPRITE_FOLDER"), taken)
        << (args.empty() ? "(none)" : args[0]);
    std::string said = testing::internal::GetCapturedStderr();
    // Accepted arguments must print nothing at all.
    EXPECT_EQ(said, taken ? "" : "usage: artgen SPRITE_FOLDER\n");
  }
}

}  // namespace
