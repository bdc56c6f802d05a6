/*
 * Feeds synthetic SDL events to an offscreen window and checks what Input, Screen and Application
 * make of them. A test queues its events, then calls Frame, which polls them through the window
 * and runs one engine frame; the input state read afterwards is that of this frame. Where no
 * window can be opened the tests are skipped with the reason.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "support/EngineFixture.h"
#include "support/OffscreenWindow.h"

using namespace engine;

namespace {

class WindowTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    const char* whyNot = "";
    window = OpenOffscreenWindow(&whyNot);
    // A skip in SetUp leaves out the test body, but TearDown still runs; resetting the empty
    // pointer there does nothing.
    if (!window) GTEST_SKIP() << whyNot;
  }
  void TearDown() override {
    window.reset();
    EngineFixture::TearDown();
  }
  // Takes window pixels from the top left, as SDL reports them. Motion and button events keep x
  // and y in different members of the event union, so the type decides which one is filled.
  void PushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    SDL_PushEvent(&e);
  }
  void PushWindowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    SDL_PushEvent(&e);
  }
  // Polling comes first, so the queued events belong to the engine frame that follows.
  void Frame() {
    window->PollEvents();
    Engine::Frame(1.0f / 60.0f);
  }
  std::unique_ptr<Window> window;
};

}  // namespace

TEST_F(WindowTest, TheMouseIsAFingerInGameViewPixelsFromTheBottomLeft) {
  EXPECT_EQ(Screen::width(), 540);
  EXPECT_EQ(Screen::height(), 960);
  PushMouse(SDL_MOUSEMOTION, 10, 10);  // hovering is no touch
  PushMouse(SDL_MOUSEBUTTONDOWN, 100, 200);
  PushMouse(SDL_MOUSEMOTION, 150, 210);
  Frame();
  // Only the press and the move after it count; the hover before the press leaves no event.
  ASSERT_EQ(Input::pointerEvents().size(), 2u);
  EXPECT_EQ(Input::pointerEvents()[0].type, PointerEvent::Type::Down);
  // The window is 960 high and y is flipped: 960 - 200 = 760. The event keeps the place of the
  // press, while the touch below has moved on to 960 - 210 = 750.
  EXPECT_EQ(Input::pointerEvents()[0].position, glm::vec2(100.0f, 760.0f));
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(150.0f, 750.0f));

  // Losing focus lifts the finger.
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  Frame();
  ASSERT_EQ(Input::pointerEvents().size(), 1u);
  EXPECT_EQ(Input::pointerEvents()[0].type, PointerEvent::Type::Up);
  EXPECT_FALSE(Application::isFocused());
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  Frame();
  EXPECT_TRUE(Application::isFocused());
}

TEST_F(WindowTest, EscapeIsTheBackKey) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&e);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  // No new event arrives in this frame, so the key no longer counts as just pressed, although no
  // key-up was sent.
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

// F11 and Alt+Enter switch fullscreen and back; the keys are not the game's, and the size to open at next
// time stays the window's own.
TEST_F(WindowTest, F11AndAltEnterSwitchFullscreen) {
  struct Case {
    SDL_Keycode key;
    Uint16 mod;
  };
  for (Case c : {Case{SDLK_F11, KMOD_NONE}, Case{SDLK_RETURN, KMOD_LALT}}) {
    // Each key is pressed twice without a release between: the first press enters fullscreen, the
    // second leaves it.
    for (bool expected : {true, false}) {
      SDL_Event e{};
      e.type = SDL_KEYDOWN;
      e.key.keysym.sym = c.key;
      e.key.keysym.mod = c.mod;
      SDL_PushEvent(&e);
      Frame();
      EXPECT_EQ(window->fullscreen(), expected) << SDL_GetKeyName(c.key);
      EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
      // Checked in both states, so the fullscreen size must not leak into the settings.
      EXPECT_EQ(window->settings().width, Window::kDefaultWidth);
      EXPECT_EQ(window->settings().height, Window::kDefaultHeight);
    }
  }
}
