/*
 * Builds the game's drawing effects out of masks and paints on one canvas. The effects turn a
 * shape into a canvas-sized mask, change it by growing, blurring or combining, and pass it to Lay,
 * which applies the current clip and fills the canvas. Later calls paint over earlier ones, so
 * compound effects such as Body and Words work from the back to the front.
 */
#include "content/builders/art/Painter.h"

#include <algorithm>

#include "content/builders/art/GlyphFont.h"
#include "content/builders/art/Palette.h"

namespace art {

Mask Painter::MaskOf(const Shape& shape) const { return Mask::Fill(Width(), Height(), shape); }

Mask Painter::MaskOf(const Shape& shape, float grownBy) const {
  return Mask::Expanded(Width(), Height(), shape, grownBy);
}

// A second call replaces the earlier clip; clips do not nest.
void Painter::ClipTo(const Shape& shape) { clip_ = MaskOf(shape); }

void Painter::Unclip() { clip_.reset(); }

// The mask is taken by value so that clipping it leaves the caller's mask unchanged. Shadows and
// glows come through here too, so a clip cuts them off as well.
void Painter::Lay(Mask mask, const Paint& paint, float opacity) {
  if (clip_) mask.Intersect(*clip_);
  canvas_.Fill(mask, paint, opacity);
}

void Painter::Fill(const Shape& shape, const Paint& paint, float opacity) { Lay(MaskOf(shape), paint, opacity); }

void Painter::Fill(const Shape& shape, const glm::vec4& colour, float opacity) {
  Lay(MaskOf(shape), Paint::Solid(colour), opacity);
}

void Painter::Fill(const Mask& mask, const Paint& paint, float opacity) { Lay(mask, paint, opacity); }

void Painter::Fill(const Mask& mask, const glm::vec4& colour, float opacity) {
  Lay(mask, Paint::Solid(colour), opacity);
}

void Painter::Stroke(const Shape& shape, float halfWidth, const glm::vec4& colour, bool closed) {
  Lay(Mask::Stroke(Width(), Height(), shape, halfWidth, closed), Paint::Solid(colour), 1.0f);
}

void Painter::Shadow(const Shape& shape, glm::vec2 offset, float blur, float alpha, float grow) {
  // Moving the shape before it is rasterised, not the finished mask, lets offsets be fractions of
  // a pixel.
  const Mask shadow = MaskOf(shape.Transformed(Affine::Translate(offset)), grow).Blurred(blur);
  Lay(shadow, Paint::Solid(Palette::Shadow()), alpha);
}

void Painter::Glow(const Shape& shape, const glm::vec4& colour, float blur, float alpha, float grow) {
  Lay(MaskOf(shape, grow).Blurred(blur), Paint::Solid(colour), alpha);
}

void Painter::Body(const Shape& shape, const Paint& paint, const glm::vec4& outline, float outlineWidth) {
  // The border is the full grown shape, not a ring, so it has to be painted before the fill that
  // covers its middle.
  Border(shape, outlineWidth, outline);
  Fill(shape, paint);
}

void Painter::Border(const Shape& shape, float width, const glm::vec4& colour) {
  Lay(MaskOf(shape, width), Paint::Solid(colour), 1.0f);
}

void Painter::Gloss(const Shape& shape, float alpha, float reach) {
  const glm::vec2 low = shape.Min(), high = shape.Max();
  // A reach of 0.5 on a shape from row 372 to 436 ends the fade at row 404; below that the
  // transparent end colour holds.
  const float bottom = low.y + (high.y - low.y) * reach;
  Fill(shape, Vertical(low.y, bottom, Palette::WithAlpha(Palette::White(), alpha),
                       Palette::WithAlpha(Palette::White(), 0.0f)));
}

void Painter::InnerShadow(const Shape& shape, glm::vec2 offset, float blur, float alpha) {
  const Mask inside = MaskOf(shape);
  // Inverting the shifted copy marks what it leaves uncovered: an offset of (0, 4) exposes a
  // 4-pixel strip along the top. The blur comes before the intersection, so whatever spreads past
  // the shape's edge is cut away again.
  Mask rim = MaskOf(shape.Transformed(Affine::Translate(offset))).Inverted().Blurred(blur);
  rim.Intersect(inside);
  Lay(rim, Paint::Solid(Palette::Shadow()), alpha);
}

void Painter::Sparkle(glm::vec2 centre, float radius, const glm::vec4& colour, float opacity) {
  const Shape star = Shape::Star(centre, 4, radius * 0.18f, radius);
  // A blurred disc half the star's radius forms a fainter halo behind the sharp points.
  Lay(MaskOf(Shape::Circle(centre, radius * 0.5f)).Blurred(radius * 0.6f), Paint::Solid(colour), 0.6f * opacity);
  Lay(MaskOf(star), Paint::Solid(colour), opacity);
}

void Painter::Words(std::string_view utf8, float size, glm::vec2 centre, const Paint& fill, const glm::vec4& outline,
                    float outlineWidth, float maxWidth) {
  const GlyphFont* font = GlyphFont::Game();
  if (!font) return;
  const Shape words = font->Line(utf8, size, centre, maxWidth);
  // The game's font is a light one; a thin stroke of the fill's own colour gives the words weight.
  const float weight = std::max(0.5f, size * 0.025f);
  // Shadow and border grow by the weight as well, because the fill is thickened by it; the visible
  // outline therefore stays outlineWidth wide. At size 150 the weight is 3.75, so an 11-pixel
  // outline is drawn 14.75 wide. Sizes below 20 use the minimum of 0.5.
  Shadow(words, {0.0f, outlineWidth * 0.8f}, outlineWidth * 1.2f, 0.45f, outlineWidth + weight);
  Border(words, outlineWidth + weight, outline);
  Lay(MaskOf(words, weight), fill, 1.0f);
}

Paint Painter::Vertical(float top, float bottom, const glm::vec4& a, const glm::vec4& b) {
  return Paint::Linear({0.0f, top}, {0.0f, bottom}, a, b);
}

Paint Painter::Vertical(float top, float bottom, Paint::Stops stops) {
  return Paint::Linear({0.0f, top}, {0.0f, bottom}, std::move(stops));
}

}  // namespace art
