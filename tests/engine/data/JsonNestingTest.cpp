#include "engine/data/JsonNesting.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(JsonNestingTest, CountsOpenArraysAndObjectsOutsideStrings) {
  const struct {
    std::string text;
    int limit;
    bool within;
  } cases[] = {
      {R"({"a":[1,{"b":2}]})", 3, true},      {R"({"a":[1,{"b":2}]})", 2, false},
      {R"({"a":"[[[[[[\"[[["})", 1, true},                         // brackets in strings, escaped quotes too
      {R"([[]][[]][[]])", 2, true},           {"]]]]{", 1, true},  // not JSON: the parser judges that
      {std::string(500000, '['), 128, false},
  };
  for (const auto& c : cases) EXPECT_EQ(JsonNesting::Within(c.text, c.limit), c.within) << c.text.substr(0, 40);
}

}  // namespace
}  // namespace engine
