#include "engine/platform/X11Errors.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Application.h"

// Last: Xlib's macros must not meet the test's names.
#include <X11/Xlib.h>

namespace engine {
namespace {

// Where Xlib's own handler would end the process, ours goes on: an error about the window (destroyed from
// outside, its GLX drawable lost) is a quit that saves, any other is logged and outlived. In a child process
// each, since a quit once asked for stays asked for.
TEST(X11ErrorsTest, AnXErrorAboutTheWindowIsAQuitAndAnyOtherIsLoggedAndOutlived) {
  struct Case {
    unsigned char code;
    bool quits;
  };
  const Case cases[] = {{BadWindow, true}, {BadDrawable, true}, {FirstExtensionError + 2, true}, {BadAtom, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.code));
    EXPECT_EXIT(
        {
          XErrorEvent event{};
          event.error_code = c.code;
          const int answer = X11Errors::Handle(nullptr, &event);
          std::_Exit(answer == 0 && Application::isQuitRequested() ? 3 : 4);
        },
        ::testing::ExitedWithCode(c.quits ? 3 : 4), c.quits ? "the window is gone" : "the game goes on");
  }
}

}  // namespace
}  // namespace engine
