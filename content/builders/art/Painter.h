#pragma once
#include <optional>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "content/builders/art/Canvas.h"
#include "content/builders/art/Mask.h"
#include "content/builders/art/Paint.h"
#include "content/builders/art/Shape.h"

namespace art {

// The strokes every picture of the game is made of, in pixel coordinates on one canvas: the soft drop
// shadow, the thick dark outline round a body, gradient fills, the light across a pressable top, words.
class Painter {
 public:
  explicit Painter(Canvas& canvas) : canvas_(canvas) {}

  int Width() const { return canvas_.Width(); }
  int Height() const { return canvas_.Height(); }
  glm::vec2 Centre() const { return {float(Width()) / 2.0f, float(Height()) / 2.0f}; }
  Canvas& Target() { return canvas_; }

  Mask MaskOf(const Shape& shape) const;
  Mask MaskOf(const Shape& shape, float grownBy) const;

  // Until Unclip, everything painted stays inside the shape.
  void ClipTo(const Shape& shape);
  void Unclip();

  void Fill(const Shape& shape, const Paint& paint, float opacity = 1.0f);
  void Fill(const Shape& shape, const glm::vec4& colour, float opacity = 1.0f);
  void Fill(const Mask& mask, const Paint& paint, float opacity = 1.0f);
  void Fill(const Mask& mask, const glm::vec4& colour, float opacity = 1.0f);
  void Stroke(const Shape& shape, float halfWidth, const glm::vec4& colour, bool closed = true);

  // A blurred, darkened copy of the shape (grown by `grow`) set off by `offset`.
  void Shadow(const Shape& shape, glm::vec2 offset, float blur, float alpha, float grow = 0.0f);
  // A coloured halo round the shape.
  void Glow(const Shape& shape, const glm::vec4& colour, float blur, float alpha, float grow = 0.0f);
  // The toy look: an outline `outlineWidth` thick in `outline`, the paint inside it.
  void Body(const Shape& shape, const Paint& paint, const glm::vec4& outline, float outlineWidth);
  // Just the outline round a shape made of several pieces, to be filled piece by piece after.
  void Border(const Shape& shape, float width, const glm::vec4& colour);
  // Soft white light over the top part of the shape, fading downwards.
  void Gloss(const Shape& shape, float alpha = 0.45f, float reach = 0.5f);
  // A dark edge inside the shape's upper rim, as if the shape were sunk into its surroundings.
  void InnerShadow(const Shape& shape, glm::vec2 offset, float blur, float alpha);
  // A four-pointed twinkle.
  void Sparkle(glm::vec2 centre, float radius, const glm::vec4& colour = {1, 1, 1, 1}, float opacity = 1.0f);

  // A line of words in the game's font with a dark outline and a drop shadow; nothing when the font is
  // missing (the font logs that once).
  void Words(std::string_view utf8, float size, glm::vec2 centre, const Paint& fill, const glm::vec4& outline,
             float outlineWidth, float maxWidth = 1e9f);

  // A top-to-bottom gradient between two rows of pixels.
  static Paint Vertical(float top, float bottom, const glm::vec4& a, const glm::vec4& b);
  static Paint Vertical(float top, float bottom, Paint::Stops stops);

 private:
  void Lay(Mask mask, const Paint& paint, float opacity);

  Canvas& canvas_;
  std::optional<Mask> clip_;
};

}  // namespace art
