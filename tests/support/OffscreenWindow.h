#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/Window.h"
#include "engine/ui/Texture.h"
#include "support/PictureColours.h"
#include "support/Sanitized.h"

// Tests that look at drawn pictures open an offscreen window through this and skip when it is null (a
// failure in the normal build, see SkipPolicy). Sanitizer builds get none: the system's GL driver leaks by
// itself at shutdown, which LeakSanitizer would blame on the test. The offscreen driver is always the one
// asked for, whatever SDL_VIDEODRIVER the tests inherited.

inline std::unique_ptr<engine::Window> OpenOffscreenWindow(const char** whyNot) {
#ifdef KW_SANITIZED_BUILD
  *whyNot = "the GL driver's own leaks would fail the sanitizer build";
  return nullptr;
#else
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  auto window = engine::Window::Open(engine::Window::kDefaultWidth, engine::Window::kDefaultHeight);
  if (!window) *whyNot = "no graphics context can be made here";
  return window;
#endif
}

// Where test pictures are kept for people to look at: <build>/screenshots/<name>.png (the folder is made).
inline std::string ScreenshotPath(const std::string& name) {
  std::filesystem::path folder = std::filesystem::path(KW_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(folder);
  return (folder / (name + ".png")).string();
}

// The pixel at x, y (from the top left) as 0xRRGGBB.
inline uint32_t RgbAt(const engine::Texture& picture, int x, int y) {
  glm::vec4 c = picture.PixelAt(x, y) * 255.0f;
  return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b);
}

inline size_t DistinctColours(const engine::Texture& picture, int step) {
  return DistinctColours(
      picture.width(), picture.height(), [&](int x, int y) { return RgbAt(picture, x, y); }, step);
}

// Draws the frame of now into ScreenshotPath(name) and reads it back.
inline std::shared_ptr<engine::Texture> Shoot(engine::Window& window, const std::string& name) {
  std::string path = ScreenshotPath(name);
  EXPECT_TRUE(window.CaptureNow(path));
  return engine::Texture::Load(path);
}
