#pragma once
#include "engine/render/RenderPasses.h"

namespace engine {

// The interface pass (order 100, after the 3D world): every active root canvas in sorting order, its
// graphics in draw order, as batched textured triangles with alpha blending, tints and the clipping of
// RectMask2D. It uses only the graphics context the renderer made current, through its own small shader;
// pictures (sprites and texts) are packed into the atlas on first use, so the whole interface is one
// vertex stream a frame, drawn in one call per atlas page and clip. It leaves depth testing, culling,
// blending and scissoring as it found them.
class UiRenderer {
 public:
  static constexpr int kPassOrder = 100;

  static void Install();  // adds the pass, once
  static void Draw(const RenderTarget& target);
  // Draw calls the last drawn frame took.
  static int drawCalls();
};

}  // namespace engine
