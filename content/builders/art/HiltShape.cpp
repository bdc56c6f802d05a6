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

// Each shape gains ornament with `ornament` (0 ... 5): balls on its ends, a gem in its middle and a setting
// round it, spikes along its wings, gems in them.
GuardLook LookOf(GuardStyle style, int ornament) {
  GuardLook look;
  look.centreGem = ornament >= 2;
  look.gemSetting = ornament >= 3;
  look.wingGems = ornament >= 4;
  switch (style) {
    case GuardStyle::Bar:
      look.curl = 0.05f, look.taper = -0.4f, look.balls = ornament >= 1, look.spikes = ornament >= 5 ? 2 : 0;
      break;
    case GuardStyle::Disc:  // an oval plate; its studs are the wing gems
      look.centreGem = ornament >= 1;
      break;
    case GuardStyle::Quillon:
      look.curl = 0.75f, look.bulge = 0.3f, look.taper = 0.35f, look.balls = true,
      look.rear = ornament >= 3 ? 0.5f : 0.0f;
      look.spikes = ornament >= 4 ? 2 : 0;
      break;
    case GuardStyle::Swept:  // wings sweeping back down along the grip
      look.curl = -1.3f, look.bulge = 0.5f, look.taper = 0.5f, look.pointed = true, look.spikes = ornament >= 3 ? 2 : 0;
      look.centreGem = ornament >= 1;
      break;
    case GuardStyle::Winged:
      look.curl = 1.0f, look.bulge = 0.8f, look.taper = 0.5f, look.pointed = true, look.spikes = 1 + ornament / 2;
      look.rear = 0.4f + 0.1f * float(ornament), look.centreGem = true;
      break;
    case GuardStyle::Jaw:
      look.curl = 0.7f, look.bulge = 0.8f, look.taper = 0.35f, look.rear = 1.0f, look.pointed = true;
      look.centreGem = true, look.gemSetting = true, look.wingGems = false, look.fangs = 3;
      break;
  }
  return look;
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
      const float bend = p.look.curl < 0.0f ? -1.0f : 1.0f;
      bar.emplace_back(side * (p.halfWidth + p.thickness * 0.9f), y + bend * p.thickness * 0.35f);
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

// An oval plate across the knife, studded round its rim when ornate.
void MakeDisc(const HiltShape::Options& o, const GuardLook& look, HiltShape& hilt) {
  const glm::vec2 radii(o.guardHalfWidth, o.guardThickness * 1.25f);
  hilt.guard.push_back(Shape::Ellipse({0.0f, 0.0f}, radii, 40).outlines[0]);
  if (look.centreGem)
    hilt.guardGems.push_back(Shape::RegularPolygon({0.0f, 0.0f}, 6, radii.y * 0.5f, kPi / 6).outlines[0]);
  if (!look.wingGems && !look.gemSetting) return;
  for (float side : {-1.0f, 1.0f})
    hilt.guardGems.push_back(Shape::Circle({side * radii.x * 0.68f, 0.0f}, radii.y * 0.3f, 16).outlines[0]);
}

void MakeGuard(const HiltShape::Options& o, HiltShape& hilt) {
  const GuardLook look = LookOf(o.guard, o.ornament);
  if (o.guard == GuardStyle::Disc) return MakeDisc(o, look, hilt);
  const GuardProfile p{look, o.guardHalfWidth, o.guardThickness};
  hilt.guard.push_back(GuardBar(p));
  if (look.balls) {
    for (float side : {-1.0f, 1.0f})
      hilt.guard.push_back(
          Shape::Circle({side * p.halfWidth, p.Middle(p.halfWidth)}, p.thickness * 0.62f, 24).outlines[0]);
  }
  const float gemRadius = p.Half(0.0f) * 0.62f;
  if (look.gemSetting) hilt.guard.push_back(Shape::Circle({0.0f, 0.0f}, gemRadius * 1.35f, 32).outlines[0]);
  if (look.centreGem) hilt.guardGems.push_back(Shape::RegularPolygon({0.0f, 0.0f}, 8, gemRadius, kPi / 8).outlines[0]);
  // Fangs rise from the upper edge of each wing, their roots hidden behind the bar.
  for (int i = 0; i < look.fangs; ++i) {
    for (float side : {-1.0f, 1.0f}) {
      const float x = side * p.halfWidth * (0.45f + 0.17f * float(i));
      const float half = p.halfWidth * 0.085f, root = p.Top(x) - p.thickness * 0.3f;
      hilt.guardTeeth.push_back({{x - half, root},
                                 {x + half, root},
                                 {x + side * half * 0.6f, root + p.thickness * (1.7f - 0.3f * float(i))}});
    }
  }
  if (look.wingGems) {
    for (float side : {-1.0f, 1.0f}) {
      const float x = side * p.halfWidth * 0.62f;
      hilt.guardGems.push_back(
          Shape::Circle({x, p.Middle(x) - p.thickness * 0.05f}, p.thickness * 0.24f, 20).outlines[0]);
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

// Every pommel but the claw reaches the same way below the grip, so the knives' lengths keep growing
// with the level whichever shape they have.
constexpr float kPommelReach = 1.6f;  // of the pommel's radius

void MakePommel(const HiltShape::Options& o, HiltShape& hilt) {
  const float gripBottom = -o.guardThickness / 2 - o.gripLength;
  const float r = o.pommelRadius, reach = r * kPommelReach;
  hilt.butt = gripBottom - reach;
  glm::vec2 centre(0.0f, gripBottom - reach + r);
  float gem = r * 0.55f;
  switch (o.pommel) {
    case PommelStyle::Cap: {
      const float half = o.gripWidth * 0.72f;
      hilt.pommel = Shape::RoundedRect({-half, hilt.butt}, {half, gripBottom + 0.012f}, reach * 0.4f).outlines[0];
      centre.y = gripBottom - reach * 0.45f;
      gem = reach * 0.25f;
      break;
    }
    case PommelStyle::Ball: hilt.pommel = Shape::Circle(centre, r, 36).outlines[0]; break;
    case PommelStyle::Fishtail: {
      // Two lobes flaring apart, the grip running into the notch between them.
      const float top = gripBottom + 0.01f, low = hilt.butt, half = o.gripWidth * 0.55f;
      hilt.pommel = {{-half, top},
                     {-half * 0.9f, gripBottom - r * 0.5f},
                     {-r * 1.9f, low},
                     {-r * 0.9f, low + r * 0.25f},
                     {0.0f, low + r * 0.8f},
                     {r * 0.9f, low + r * 0.25f},
                     {r * 1.9f, low},
                     {half * 0.9f, gripBottom - r * 0.5f},
                     {half, top}};
      centre.y = gripBottom - r * 0.3f;
      gem = r * 0.32f;
      break;
    }
    case PommelStyle::Diamond:
      centre.y = hilt.butt + r * 1.25f;
      hilt.pommel = Shape::RegularPolygon(centre, 4, r * 1.25f, kPi / 2).outlines[0];
      gem = r * 0.5f;
      break;
    case PommelStyle::Star:
      centre.y = hilt.butt + r * 1.5f;
      hilt.pommel = Shape::Star(centre, 5 + o.ornament / 2, r, r * 1.5f, kPi).outlines[0];
      break;
    case PommelStyle::Claw:
      centre.y = gripBottom - r * 0.55f;
      hilt.pommel = Shape::Star(centre, 3, r * 0.95f, r * 2.0f, kPi).outlines[0];
      hilt.butt = centre.y - r * 2.0f;
      break;
  }
  if (o.ornament >= 1 || o.pommel == PommelStyle::Claw || o.pommel == PommelStyle::Fishtail)
    hilt.pommelGems.push_back(
        Shape::RegularPolygon(centre, o.pommel == PommelStyle::Fishtail ? 4 : 8, gem, kPi / 8).outlines[0]);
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
