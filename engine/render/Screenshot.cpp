/*
 * Saves the game view as PNG files, either at once or from a queue emptied at the end of a frame.
 * EndFrame also remembers its target, which tells a later Capture which pixels to read.
 */
#include "engine/render/Screenshot.h"

#include <cstdint>
#include <utility>
#include <vector>

#include <epoxy/gl.h>

#include "engine/core/Log.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine {
namespace {

struct Pending {
  std::string path;
  Screenshot::Done done;
};

struct ScreenshotState {
  // Its viewport is empty until the first EndFrame, which is how Write knows that no frame has
  // been drawn.
  RenderTarget last;
  std::vector<Pending> pending;
};

ScreenshotState& State() {
  static ScreenshotState state;
  return state;
}

bool Write(const std::string& path, const RenderTarget& target) {
  if (!RenderPasses::HasGraphics()) {
    Log::Error("no screenshot " + path + ": nothing is drawn without a window");
    return false;
  }
  const glm::ivec4& v = target.viewport;
  if (v.z <= 0 || v.w <= 0) {
    Log::Error("no screenshot " + path + ": no frame has been drawn yet");
    return false;
  }
  std::vector<uint8_t> pixels(size_t(v.z) * size_t(v.w) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(v.x, v.y, v.z, v.w, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // the view is opaque
  // GL rows start at the bottom, PNG rows at the top.
  stbi_flip_vertically_on_write(1);
  if (!stbi_write_png(path.c_str(), v.z, v.w, 4, pixels.data(), v.z * 4)) {
    Log::Error("no screenshot: cannot write " + path);
    return false;
  }
  Log::Info("screenshot written to " + path);
  return true;
}

}  // namespace

bool Screenshot::Capture(const std::string& path) { return Write(path, State().last); }

void Screenshot::Request(const std::string& path, Done done) {
  if (!RenderPasses::HasGraphics()) {
    // Called only to log the reason; without graphics it returns before looking at the target.
    Write(path, {});
    if (done) done(false);
    return;
  }
  State().pending.push_back({path, std::move(done)});
}

void Screenshot::EndFrame(const RenderTarget& target) {
  ScreenshotState& s = State();
  s.last = target;
  std::vector<Pending> pending;
  // Taking the queue out first lets a done callback request another picture: it joins the next
  // frame's queue and leaves this loop's vector untouched.
  pending.swap(s.pending);
  for (Pending& p : pending) {
    bool written = Write(p.path, target);
    if (p.done) p.done(written);
  }
}

}  // namespace engine
