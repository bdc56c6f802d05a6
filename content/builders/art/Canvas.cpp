/*
 * Paints into a grid of float pixels whose colours are stored already multiplied by their alpha.
 * Fills and whole pictures are laid on with the same source-over sum, so later calls cover earlier
 * ones. Colour is divided by alpha again in At, which Rgba8 reads for its bytes.
 */
#include "content/builders/art/Canvas.h"

#include <algorithm>
#include <cmath>

#include <glm/vec3.hpp>

namespace art {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(size_t(width) * size_t(height), glm::vec4(0.0f)) {}

void Canvas::Fill(const Mask& mask, const Paint& paint, float opacity) {
  const int w = std::min(width_, mask.Width()), h = std::min(height_, mask.Height());
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const float cover = mask.At(x, y) * opacity;
      if (cover <= 0.0f) continue;
      const glm::vec4 colour = paint.At({float(x) + 0.5f, float(y) + 0.5f});
      const float a = std::clamp(colour.a * cover, 0.0f, 1.0f);
      glm::vec4& cell = Cell(x, y);
      // Half-opaque white on an empty pixel stores (0.5, 0.5, 0.5, 0.5), which At gives back as
      // white with alpha 0.5.
      cell = glm::vec4(glm::vec3(colour) * a, a) + cell * (1.0f - a);
    }
  }
}

void Canvas::Fill(const Mask& mask, const glm::vec4& colour, float opacity) {
  Fill(mask, Paint::Solid(colour), opacity);
}

void Canvas::Draw(const Canvas& picture, glm::ivec2 at) {
  for (int y = 0; y < picture.height_; ++y) {
    for (int x = 0; x < picture.width_; ++x) {
      const int tx = at.x + x, ty = at.y + y;
      // Parts that fall outside are cut off, so the offset may be negative.
      if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
      const glm::vec4& src = picture.pixels_[size_t(y) * size_t(picture.width_) + size_t(x)];
      glm::vec4& cell = Cell(tx, ty);
      // The source already carries its alpha, so multiplying by it again here would darken soft
      // edges.
      cell = src + cell * (1.0f - src.a);
    }
  }
}

glm::vec4 Canvas::At(int x, int y) const {
  const glm::vec4& p = pixels_[size_t(y) * size_t(width_) + size_t(x)];
  return p.a > 0.0f ? glm::vec4(glm::vec3(p) / p.a, p.a) : glm::vec4(0.0f);
}

std::vector<std::uint8_t> Canvas::Rgba8() const {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(pixels_.size() * 4);
  auto byte = [](float v) { return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const glm::vec4 c = At(x, y);
      bytes.insert(bytes.end(), {byte(c.r), byte(c.g), byte(c.b), byte(c.a)});
    }
  }
  return bytes;
}

}  // namespace art
