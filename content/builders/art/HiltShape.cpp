#include "content/builders/art/HiltShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kGuardSamples = 96;

// The guard's look, drawn from its style: a bar whose ends bend towards the blade (`curl`), thick in the
// middle (`bulge`), thinning to the ends (`taper`), with spikes towards the blade and a lobe towards the grip.
struct GuardLook {
  float curl = 0.0f;
  float bulge = 0.0f;
  float taper = 0.0f;
  int spikes = 0;
  float rear = 0.0f;
  bool pointed = false;
  bool balls = false;
  bool centreGem = false;
  bool gemSetting = false;
  bool wingGems = false;
  int fangs = 0;  // per side
};

GuardLook LookOf(GuardStyle style) {
  switch (style) {
    case GuardStyle::Bolster: return {};
    case GuardStyle::Bar: return {.curl = 0.1f, .taper = -0.35f};
    case GuardStyle::Quillon: return {.curl = 0.6f, .bulge = 0.25f, .taper = 0.3f, .balls = true};
    case GuardStyle::Winged:
      return {.curl = 0.75f, .bulge = 0.6f, .taper = 0.45f, .balls = true, .centreGem = true};
    case GuardStyle::Pointed:
      return {.curl = 0.9f, .bulge = 0.7f, .taper = 0.5f, .rear = 0.45f, .pointed = true, .centreGem = true,
              .gemSetting = true};
    case GuardStyle::Flame:
      return {.curl = 0.95f, .bulge = 0.8f, .taper = 0.5f, .spikes = 2, .rear = 0.6f, .pointed = true,
              .centreGem = true, .gemSetting = true, .wingGems = true};
    case GuardStyle::Crown:
      return {.curl = 1.05f, .bulge = 0.9f, .taper = 0.5f, .spikes = 3, .rear = 0.9f, .pointed = true,
              .centreGem = true, .gemSetting = true, .wingGems = true};
    case GuardStyle::Jaw:
      return {.curl = 0.7f, .bulge = 0.8f, .taper = 0.35f, .rear = 1.0f, .pointed = true, .centreGem = true,
              .gemSetting = true, .fangs = 3};
  }
  return {};
}

struct GuardProfile {
  const GuardLook& look;
  float halfWidth;
  float thickness;

  float Middle(float x) const {
    const float u = std::abs(x) / halfWidth;
    return look.curl * thickness * 1.4f * u * u;
  }
  float Half(float x) const {
    const float u = std::abs(x) / halfWidth;
    return thickness / 2 * (1.0f - look.taper * u) + look.bulge * thickness * 0.9f * std::max(0.0f, 1.0f - u / 0.32f);
  }
  // Triangular spikes along the outer part of each wing, leaning outwards.
  float Spike(float x) const {
    if (look.spikes == 0) return 0.0f;
    const float u = std::abs(x) / halfWidth;
    constexpr float kFrom = 0.4f, kTo = 0.94f;
    if (u < kFrom || u > kTo) return 0.0f;
    const float cell = (u - kFrom) / (kTo - kFrom) * float(look.spikes);
    const float f = cell - std::floor(cell);
    const float peak = 0.7f;
    const float rise = f < peak ? f / peak : (1.0f - f) / (1.0f - peak);
    return rise * thickness * 0.95f;
  }
  float Rear(float x) const {
    const float u = std::abs(x) / halfWidth;
    return look.rear * thickness * 1.2f * std::max(0.0f, 1.0f - u / 0.22f);
  }
  float Top(float x) const { return Middle(x) + Half(x) + Spike(x); }
  float Bottom(float x) const { return Middle(x) - Half(x) - Rear(x); }
};

Outline GuardBar(const GuardProfile& p) {
  Outline bar;
  auto xAt = [&](int i) { return -p.halfWidth + 2.0f * p.halfWidth * float(i) / kGuardSamples; };
  auto end = [&](float side) {
    const float y = p.Middle(p.halfWidth), r = p.Half(p.halfWidth);
    if (p.look.pointed) {
      bar.emplace_back(side * (p.halfWidth + p.thickness * 0.9f), y + p.thickness * 0.35f);
      return;
    }
    // A round cap from the top edge, outwards, to the bottom edge (or back up on the left).
    const float from = side > 0 ? kPi / 2 : -kPi / 2, to = side > 0 ? -kPi / 2 : -3 * kPi / 2;
    Outline cap = ArcPoints({side * p.halfWidth, y}, glm::vec2(r), from, to, 10);
    bar.insert(bar.end(), cap.begin() + 1, cap.end() - 1);
  };
  for (int i = 0; i <= kGuardSamples; ++i) bar.emplace_back(xAt(i), p.Top(xAt(i)));
  end(1.0f);
  for (int i = kGuardSamples; i >= 0; --i) bar.emplace_back(xAt(i), p.Bottom(xAt(i)));
  end(-1.0f);
  return bar;
}

void MakeGuard(const HiltShape::Options& o, HiltShape& hilt) {
  const GuardLook look = LookOf(o.guard);
  const GuardProfile p{look, o.guardHalfWidth, o.guardThickness};
  hilt.guard.push_back(GuardBar(p));
  if (look.balls) {
    for (float side : {-1.0f, 1.0f})
      hilt.guard.push_back(Shape::Circle({side * p.halfWidth, p.Middle(p.halfWidth)}, p.thickness * 0.62f, 24).outlines[0]);
  }
  const float gemRadius = p.Half(0.0f) * 0.62f;
  if (look.gemSetting) hilt.guard.push_back(Shape::Circle({0.0f, 0.0f}, gemRadius * 1.35f, 32).outlines[0]);
  if (look.centreGem) hilt.guardGems.push_back(Shape::RegularPolygon({0.0f, 0.0f}, 8, gemRadius, kPi / 8).outlines[0]);
  // Fangs rise from the upper edge of each wing, their roots hidden behind the bar.
  for (int i = 0; i < look.fangs; ++i) {
    for (float side : {-1.0f, 1.0f}) {
      const float x = side * p.halfWidth * (0.45f + 0.17f * float(i));
      const float half = p.halfWidth * 0.085f, root = p.Top(x) - p.thickness * 0.3f;
      hilt.guardTeeth.push_back({{x - half, root}, {x + half, root}, {x + side * half * 0.6f, root + p.thickness * (1.7f - 0.3f * float(i))}});
    }
  }
  if (look.wingGems) {
    for (float side : {-1.0f, 1.0f}) {
      const float x = side * p.halfWidth * 0.62f;
      hilt.guardGems.push_back(Shape::Circle({x, p.Middle(x) - p.thickness * 0.05f}, p.thickness * 0.24f, 20).outlines[0]);
    }
  }
}

void MakeGrip(const HiltShape::Options& o, HiltShape& hilt) {
  const float half = o.gripWidth / 2;
  const float top = -o.guardThickness * 0.3f, bottom = -o.guardThickness / 2 - o.gripLength;
  hilt.grip = Shape::RoundedRect({-half, bottom}, {half, top}, o.gripWidth * 0.25f).outlines[0];
  const float collar = 0.022f;
  auto ring = [&](float low, float high) {
    return Shape::RoundedRect({-half * 1.28f, low}, {half * 1.28f, high}, 0.006f).outlines[0];
  };
  if (o.topCollar) hilt.collars.push_back(ring(-o.guardThickness / 2 - collar, -o.guardThickness / 2 + 0.004f));
  if (o.bottomCollar) hilt.collars.push_back(ring(bottom, bottom + collar));
  // Cord bands wound on a slant between the collars (or the grip's rounded ends).
  const float margin = o.gripWidth * 0.3f;
  const float from = bottom + (o.bottomCollar ? collar : margin);
  const float to = -o.guardThickness / 2 - (o.topCollar ? collar : margin);
  const float slant = o.gripWidth * 0.45f;
  const float step = (to - from - slant) / float(o.wraps);
  const float x = half * 0.97f;
  for (int i = 0; i < o.wraps; ++i) {
    const float y = from + step * (float(i) + 0.2f), height = step * 0.55f;
    hilt.wraps.push_back({{-x, y}, {x, y + slant}, {x, y + slant + height}, {-x, y + height}});
  }
}

void MakePommel(const HiltShape::Options& o, HiltShape& hilt) {
  const float gripBottom = -o.guardThickness / 2 - o.gripLength;
  const float r = o.pommelRadius;
  const glm::vec2 centre(0.0f, gripBottom - r * 0.55f);
  switch (o.pommel) {
    case PommelStyle::Cap: {
      const float half = o.gripWidth * 0.68f;
      hilt.pommel = Shape::RoundedRect({-half, gripBottom - 0.03f}, {half, gripBottom + 0.012f}, 0.012f).outlines[0];
      hilt.butt = gripBottom - 0.03f;
      return;
    }
    case PommelStyle::Ball:
    case PommelStyle::Gem:
      hilt.pommel = Shape::Circle(centre, r, 36).outlines[0];
      hilt.butt = centre.y - r;
      break;
    case PommelStyle::Star: {
      hilt.pommel = Shape::Star(centre, o.pommelPoints, r, r * 1.5f, kPi).outlines[0];
      hilt.butt = centre.y - r * 1.5f;
      break;
    }
    case PommelStyle::Claw:
      hilt.pommel = Shape::Star(centre, 3, r * 0.95f, r * 2.0f, kPi).outlines[0];
      hilt.butt = centre.y - r * 2.0f;
      break;
  }
  if (o.pommel != PommelStyle::Ball)
    hilt.pommelGems.push_back(Shape::RegularPolygon(centre, 8, r * 0.55f, kPi / 8).outlines[0]);
}

}  // namespace

HiltShape HiltShape::Make(const Options& options) {
  HiltShape hilt;
  MakeGuard(options, hilt);
  MakeGrip(options, hilt);
  MakePommel(options, hilt);
  return hilt;
}

}  // namespace art
