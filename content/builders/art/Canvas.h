#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "content/builders/art/Mask.h"
#include "content/builders/art/Paint.h"

namespace art {

// A picture being painted: premultiplied colour per pixel, transparent to begin with. Fills lay paint
// through a mask over what is there.
class Canvas {
 public:
  Canvas(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  void Fill(const Mask& mask, const Paint& paint, float opacity = 1.0f);
  void Fill(const Mask& mask, const glm::vec4& colour, float opacity = 1.0f);
  void Draw(const Canvas& picture, glm::ivec2 at);  // lays another picture over this one
  glm::vec4 At(int x, int y) const;                 // straight (not premultiplied) colour

  // Straight-alpha RGBA bytes, row by row from the top, as image files want them.
  std::vector<std::uint8_t> Rgba8() const;

 private:
  glm::vec4& Cell(int x, int y) { return pixels_[size_t(y) * size_t(width_) + size_t(x)]; }

  int width_;
  int height_;
  std::vector<glm::vec4> pixels_;
};

}  // namespace art
