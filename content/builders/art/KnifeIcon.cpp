#include "content/builders/art/KnifeIcon.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "content/builders/art/Palette.h"

namespace art {
namespace {

constexpr float kReferenceSize = 256.0f;  // pixel sizes below are for an icon this big
// How much of its tile a knife spans, corner to corner, at the first level and at the last: each fills
// most of its tile, and the higher ones a little more.
constexpr float kFirstFill = 0.78f, kLastFill = 0.88f;
constexpr float kOutline = 4.5f;
constexpr float kSparkleAt[] = {0.74f, 0.4f, 0.58f};
constexpr float kSparkleSize[] = {12.0f, 8.5f, 7.0f};

// The light comes from the upper left of the picture.
const glm::vec2 kLight = glm::normalize(glm::vec2(-1.0f, -1.2f));

struct Span {
  glm::vec2 low;   // the piece's point furthest from the light ...
  glm::vec2 high;  // ... and nearest to it, along `direction`
};

Span SpanAlong(const Shape& shape, glm::vec2 direction) {
  float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
  for (glm::vec2 p : shape.outlines[0]) {
    low = std::min(low, glm::dot(p, direction));
    high = std::max(high, glm::dot(p, direction));
  }
  const glm::vec2 centre = (shape.Min() + shape.Max()) / 2.0f;
  const float middle = glm::dot(centre, direction);
  return {centre + direction * (low - middle), centre + direction * (high - middle)};
}

Paint PartPaint(const KnifePart& part, const Shape& shape, const Affine& placement) {
  const glm::vec4 &light = part.light, &dark = part.dark;
  switch (part.role) {
    case KnifePartRole::Gem:
    case KnifePartRole::Pommel: {
      const glm::vec2 centre = (shape.Min() + shape.Max()) / 2.0f;
      const float radius = glm::length(shape.Max() - shape.Min()) / 2.0f;
      return Paint::Radial(centre + kLight * radius * 0.45f, radius * 1.35f,
                           {{0.0f, Palette::Lighter(light, 0.5f)}, {0.3f, light}, {1.0f, dark}});
    }
    case KnifePartRole::Guard: {
      // A metal bar: lit along its middle, across its thickness.
      const glm::vec2 up = glm::normalize(placement.ApplyToVector({0.0f, 1.0f}));
      const Span s = SpanAlong(shape, up);
      return Paint::Linear(s.low, s.high,
                           {{0.0f, dark},
                            {0.55f, light},
                            {0.75f, Palette::Lighter(light, 0.4f)},
                            {1.0f, Palette::Mix(light, dark, 0.35f)}});
    }
    case KnifePartRole::Grip:
    case KnifePartRole::Wrap: {
      const Span s = SpanAlong(shape, kLight);
      return Paint::Linear(s.low, s.high, {{0.0f, dark}, {0.7f, light}, {1.0f, Palette::Mix(light, dark, 0.3f)}});
    }
    case KnifePartRole::Fuller: {
      const Span s = SpanAlong(shape, kLight);  // a groove is lit on its far wall
      return Paint::Linear(s.low, s.high, light, dark);
    }
    default: {
      const Span s = SpanAlong(shape, kLight);
      return Paint::Linear(s.low, s.high, dark, light);
    }
  }
}

Outline Placed(const Outline& line, const Affine& placement) {
  Outline placed;
  for (glm::vec2 p : line) placed.push_back(placement.Apply(p));
  return placed;
}

glm::vec2 PointAlong(const Outline& line, float fraction) {
  const size_t i = std::min(line.size() - 1, size_t(fraction * float(line.size() - 1)));
  return line[i];
}

void PaintEdgeLight(Painter& painter, const KnifeDesign& design, const Affine& placement, float k) {
  const Shape edge = Shape::Of(Placed(design.edgeLine, placement));
  const bool hot = design.tier == KnifeTier::Tyrannosaurus;
  const glm::vec4 colour = hot ? Palette::Hex("#ffb070") : Palette::White();
  if (hot)
    painter.Fill(Mask::Stroke(painter.Width(), painter.Height(), edge, 2.5f * k, false).Blurred(4 * k), colour, 0.8f);
  painter.Fill(Mask::Stroke(painter.Width(), painter.Height(), edge, 0.9f * k, false), colour, 0.9f);
}

void PaintGemLight(Painter& painter, const Shape& gem, float k) {
  const glm::vec2 centre = (gem.Min() + gem.Max()) / 2.0f;
  const float radius = glm::length(gem.Max() - gem.Min()) / 2.8f;
  painter.Stroke(gem, 0.6f * k, Palette::WithAlpha(Palette::Ink(), 0.6f));
  painter.Fill(Shape::Circle(centre + kLight * radius * 0.4f, std::max(1.0f, radius * 0.3f), 16), Palette::White(),
               0.9f);
}

// Corner to corner at one pixel per knife unit, mirrored so that the cutting edge (+x) faces the light
// in the upper left.
Affine Diagonal() { return Affine::DesignToPixels({0.0f, 0.0f}, 1.0f, {1.0f, -1.0f}) * Affine::Scale({-1.0f, 1.0f}); }

float FillOf(int level) {
  return kFirstFill + (kLastFill - kFirstFill) * float(level - 1) / float(KnifeDesign::kLevels - 1);
}

}  // namespace

Affine KnifeIcon::IconPlacement(const KnifeDesign& design, int size) {
  const float s = float(size);
  const Shape unscaled = design.Silhouette().Transformed(Diagonal());
  const glm::vec2 extent = unscaled.Max() - unscaled.Min();
  const Affine scaled = Affine::Scale(s * FillOf(design.level) / std::max(extent.x, extent.y)) * Diagonal();
  const Shape turned = design.Silhouette().Transformed(scaled);
  // Centred on its own box, a little up and left to leave room for the shadow.
  const glm::vec2 centre = glm::vec2(s / 2.0f - s * 0.015f);
  return Affine::Translate(centre - (turned.Min() + turned.Max()) / 2.0f) * scaled;
}

void KnifeIcon::Draw(Painter& painter, const KnifeDesign& design, const Affine& placement) {
  // Strokes keep their width in pixels, whatever size the knife is drawn at.
  const float k = placement.Scale() / IconPlacement(design, int(kReferenceSize)).Scale();
  const Shape silhouette = design.Silhouette().Transformed(placement);
  if (design.glowStrength > 0.0f) painter.Glow(silhouette, design.glow, 12.0f * k, design.glowStrength, 5.0f * k);
  painter.Shadow(silhouette, glm::vec2(5.0f, 7.0f) * k, 9.0f * k, 0.42f, kOutline * k);
  painter.Fill(painter.MaskOf(silhouette, kOutline * k), design.outline);
  for (const KnifePart& part : design.parts) {
    const Shape shape = Shape::Of(part.outline).Transformed(placement);
    painter.Fill(shape, PartPaint(part, shape, placement));
    if (part.solid) painter.Stroke(shape, 0.7f * k, Palette::WithAlpha(Palette::Darker(part.dark, 0.45f), 0.8f));
    if (part.role == KnifePartRole::Gem) PaintGemLight(painter, shape, k);
    if (part.role == KnifePartRole::Bevel) PaintEdgeLight(painter, design, placement, k);
  }
  const Outline edge = Placed(design.edgeLine, placement);
  for (int i = 0; i < design.sparkles; ++i) painter.Sparkle(PointAlong(edge, kSparkleAt[i]), kSparkleSize[i] * k);
}

void KnifeIcon::DrawIcon(Painter& painter, int level) {
  const KnifeDesign design = KnifeDesign::ForLevel(level);
  Draw(painter, design, IconPlacement(design, painter.Width()));
}

}  // namespace art
