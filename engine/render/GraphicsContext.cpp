/*
 * Numbers the graphics contexts from 1 upwards without reusing a number after End, and tells
 * RenderPasses whether there is one to draw with.
 */
#include "engine/render/GraphicsContext.h"

#include "engine/render/RenderPasses.h"

namespace engine {
namespace {

uint64_t gLastContext = 0;
uint64_t gCurrent = 0;

}  // namespace

void GraphicsContext::Begin() {
  gCurrent = ++gLastContext;
  RenderPasses::SetHasGraphics(true);
}

void GraphicsContext::End() {
  gCurrent = 0;
  RenderPasses::SetHasGraphics(false);
}

uint64_t GraphicsContext::current() { return gCurrent; }

}  // namespace engine
