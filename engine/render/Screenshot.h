#pragma once
#include <functional>
#include <string>

#include "engine/render/RenderPasses.h"

namespace engine {

// PNG pictures of the game view as drawn (the letterbox bars left out).
class Screenshot {
 public:
  using Done = std::function<void(bool written)>;

  // Reads the game view of the frame drawn last from the default framebuffer now. Right after the
  // passes (or at any time offscreen, which has a single buffer) that is the finished frame.
  static bool Capture(const std::string& path);
  // Writes the picture at the end of the next drawn frame, after every pass, and reports.
  // Without graphics it fails at once.
  static void Request(const std::string& path, Done done = {});

  // Called by the window once all passes of a frame have run.
  static void EndFrame(const RenderTarget& target);
};

}  // namespace engine
