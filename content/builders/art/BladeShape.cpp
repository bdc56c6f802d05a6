#include "content/builders/art/BladeShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>

namespace art {
namespace {

constexpr int kSamples = 60;
constexpr float kPi = std::numbers::pi_v<float>;

// How a side runs from its width at the base in towards the point: full until `from`, then closing as
// 1 - u^power (a power under 1 gives a hollow curve, over 1 a full belly).
float Taper(float t, float from, float power) {
  if (t <= from) return 1.0f;
  const float u = (t - from) / (1.0f - from);
  return 1.0f - std::pow(u, power);
}

// One style's profile at height t: the edge side and the spine side (in half widths, before scaling)
// and the bend of the blade's middle line.
struct Profile {
  float edge;
  float spine;
  float bend;
};

Profile ProfileAt(BladeStyle style, float t) {
  auto side = [t](float atBase, float point, float from, float power) {
    return point + (atBase - point) * Taper(t, from, power);
  };
  switch (style) {
    case BladeStyle::Utility: return {side(1.0f, -0.55f, 0.45f, 2.2f), side(-0.8f, -0.55f, 0.8f, 1.5f), 0.0f};
    case BladeStyle::Clip: return {side(1.0f, 0.05f, 0.5f, 2.0f), side(-0.9f, 0.05f, 0.6f, 0.75f), 0.0f};
    case BladeStyle::Dagger: {
      const float half = side(1.0f - 0.2f * t, 0.0f, 0.55f, 1.6f);
      return {half, -half, 0.0f};
    }
    case BladeStyle::Leaf: {
      const float half = side(0.8f + 0.28f * std::sin(kPi * t * 0.9f), 0.0f, 0.62f, 1.8f);
      return {half, -half, 0.0f};
    }
    case BladeStyle::Tanto: return {side(1.0f, -0.7f, 0.8f, 1.0f), side(-0.85f, -0.7f, 0.93f, 1.0f), 0.0f};
    case BladeStyle::Scimitar:
      return {side(0.9f + 0.35f * t, -0.6f, 0.6f, 2.2f), side(-0.85f, -0.6f, 0.85f, 1.4f), -1.6f * t * t};
    case BladeStyle::Kukri:
      return {side(0.7f + 0.5f * t, 0.2f, 0.7f, 2.0f), side(-0.8f, 0.2f, 0.75f, 1.8f), 1.2f * t * t};
    case BladeStyle::Kris: {
      const float half = side(0.85f - 0.15f * t, 0.0f, 0.7f, 1.5f);
      const float wave = 0.55f * std::sin(2.0f * kPi * 2.25f * t) * (1.0f - 0.6f * t) * std::min(1.0f, t * 6.0f);
      return {half, -half, wave};
    }
    case BladeStyle::Needle: {
      const float half = side(1.0f, 0.0f, 0.06f, 1.15f);
      return {half, -half, 0.0f};
    }
    case BladeStyle::Cleaver:  // broad, its top cut straight across to the point on the edge's corner
      return {side(1.0f + 0.1f * t, 0.95f, 0.93f, 1.0f), side(-0.95f, 0.95f, 0.8f, 1.0f), 0.0f};
    case BladeStyle::Falchion:  // widening to a bellied tip, the back clipped
      return {side(0.55f + 0.75f * t, -0.35f, 0.7f, 2.6f), side(-0.75f, -0.35f, 0.78f, 0.8f), 0.0f};
    case BladeStyle::Fang: return {side(1.1f, -0.45f, 0.3f, 1.35f), side(-1.0f, -0.45f, 0.45f, 1.6f), -0.7f * t * t};
  }
  return {1.0f, -1.0f, 0.0f};
}

// The blade's points at evenly spaced heights, widths scaled so the widest point is `width`.
void SampleSides(const BladeShape::Options& o, std::vector<glm::vec2>& edge, std::vector<glm::vec2>& spine) {
  std::vector<Profile> profile;
  float widest = 0.0f;
  for (int i = 0; i <= kSamples; ++i) {
    profile.push_back(ProfileAt(o.style, float(i) / kSamples));
    widest = std::max(widest, profile.back().edge - profile.back().spine);
  }
  const float scale = o.width / widest;
  for (int i = 0; i <= kSamples; ++i) {
    const float y = o.base + o.length * float(i) / kSamples;
    edge.emplace_back((profile[size_t(i)].bend + profile[size_t(i)].edge) * scale, y);
    spine.emplace_back((profile[size_t(i)].bend + profile[size_t(i)].spine) * scale, y);
  }
}

// The points part of the way from the edge to the spine, base to point.
std::vector<glm::vec2> Between(const std::vector<glm::vec2>& edge, const std::vector<glm::vec2>& spine, float f) {
  std::vector<glm::vec2> line;
  for (size_t i = 0; i < edge.size(); ++i) line.push_back(glm::mix(edge[i], spine[i], f));
  return line;
}

// A closed band from one line forwards and another back; both end at the blade's point.
Outline Band(const std::vector<glm::vec2>& forwards, const std::vector<glm::vec2>& back) {
  Outline band(forwards.begin(), forwards.end());
  band.insert(band.end(), back.rbegin() + 1, back.rend());
  return band;
}

// A rounded groove down the flat between two heights, `half` of a half width either side of its line.
Outline Groove(const BladeShape& blade, float from, float to, float half) {
  constexpr int kPoints = 16;
  Outline left, right;
  for (int i = 0; i <= kPoints; ++i) {
    const float t = from + (to - from) * float(i) / kPoints;
    const float u = 2.0f * float(i) / kPoints - 1.0f;
    const float across = half * std::sqrt(std::max(0.0f, 1.0f - std::pow(std::abs(u), 6.0f)));
    left.push_back(blade.PointAt(t, -0.1f - across));
    right.push_back(blade.PointAt(t, -0.1f + across));
  }
  Outline fuller(right.begin(), right.end());
  fuller.insert(fuller.end(), left.rbegin() + 1, left.rend() - 1);
  return fuller;
}

// Triangles along a side of the blade, leaning towards the point; `side` is 1 for the edge, -1 the spine.
std::vector<Outline> Teeth(const BladeShape& blade, float side, int count, float from, float to, float height) {
  std::vector<Outline> teeth;
  const float step = (to - from) / float(count);
  for (int i = 0; i < count; ++i) {
    const float a = from + step * float(i), b = a + step;
    const glm::vec2 root0 = blade.PointAt(a, side * 0.8f), root1 = blade.PointAt(b, side * 0.8f);
    const glm::vec2 apex = blade.PointAt(a + step * 0.85f, side) + glm::vec2(side * height * (1.0f - 0.4f * a), 0.0f);
    teeth.push_back(side > 0 ? Outline{root0, apex, root1} : Outline{root0, root1, apex});
  }
  return teeth;
}

}  // namespace

BladeShape BladeShape::Make(const Options& o) {
  BladeShape blade;
  SampleSides(o, blade.edgeLine, blade.spineLine);
  blade.width = o.width;
  blade.outline = Band(blade.edgeLine, blade.spineLine);
  const bool twoEdged = o.style == BladeStyle::Dagger || o.style == BladeStyle::Leaf || o.style == BladeStyle::Kris ||
                        o.style == BladeStyle::Needle;
  blade.twoEdged = twoEdged;
  // A serrated edge carries its light on a narrow strip, so the dark of the blade still shows.
  const float bevel = o.serrated ? 0.22f : twoEdged ? 0.5f : 0.4f;
  blade.bevel = Band(blade.edgeLine, Between(blade.edgeLine, blade.spineLine, bevel));
  const float grooveTo = twoEdged ? 0.5f : 0.6f;
  if (o.fuller) blade.fuller = Groove(blade, 0.07f, grooveTo, 0.17f);
  if (o.inlay) blade.inlay = Groove(blade, 0.1f, grooveTo - 0.04f, 0.07f);
  if (o.serrated) {
    blade.teeth = Teeth(blade, 1.0f, 6, 0.06f, 0.8f, o.width * 0.24f);
    const std::vector<Outline> spikes = Teeth(blade, -1.0f, 4, 0.1f, 0.55f, o.width * 0.13f);
    blade.teeth.insert(blade.teeth.end(), spikes.begin(), spikes.end());
  }
  return blade;
}

glm::vec2 BladeShape::PointAt(float along, float across) const {
  const float at = std::clamp(along, 0.0f, 1.0f) * kSamples;
  const size_t i = std::min(size_t(at), size_t(kSamples - 1));
  const float f = at - float(i);
  const glm::vec2 edge = glm::mix(edgeLine[i], edgeLine[i + 1], f), spine = glm::mix(spineLine[i], spineLine[i + 1], f);
  return glm::mix(spine, edge, (across + 1.0f) / 2.0f);
}

}  // namespace art
