#pragma once
#include <string_view>

namespace engine {

// How deep arrays and objects nest in a JSON text, checked before the text is parsed: a value nested a few
// hundred thousand levels deep parses, but copying or printing it walks it recursively and overflows the stack.
class JsonNesting {
 public:
  static constexpr int kDefaultLimit = 128;
  // True when no array or object opens deeper than maxDepth levels; brackets inside strings do not count.
  // The text need not be valid JSON (the parser judges that).
  static bool Within(std::string_view text, int maxDepth = kDefaultLimit);
};

}  // namespace engine
