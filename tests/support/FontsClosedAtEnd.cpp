// The unit test runner ends as the app does: the font faces kept for the whole run are closed, so the
// sanitizer build's leak check sees only what was really lost, whichever shard ran the last text.
#include <gtest/gtest.h>

#include "engine/ui/Font.h"

namespace {

class FontsClosedAtEnd : public testing::Environment {
 public:
  void TearDown() override { engine::Font::CloseAll(); }
};

testing::Environment* const kInstalled = testing::AddGlobalTestEnvironment(new FontsClosedAtEnd);

}  // namespace
