#include "content/builders/workshop/KnifeModel.h"

#include <algorithm>
#include <map>
#include <vector>

#include <glm/geometric.hpp>

#include "content/builders/art/KnifeDesign.h"
#include "engine/render/Primitives.h"

namespace {

using art::KnifeDesign;
using art::KnifePart;
using art::KnifePartRole;
using art::Outline;

constexpr float kPieceBevel = 0.2f;   // of a hilt piece's depth: its chamfered rim catches the light
constexpr float kToothBevel = 0.45f;  // of a tooth's depth: ground to an edge from both faces
constexpr float kBladeGrind = 0.42f;  // how far a one-edged blade's grind reaches from the edge to the back
constexpr float kSpineShare = 0.8f;   // the back of a one-edged blade, of its thickness
constexpr float kFullFrom = 0.55f;    // the blade keeps its thickness up to here, then thins ...
constexpr float kThinPoint = 0.35f;   // ... to this much of it at the point
constexpr float kRim = 0.014f;        // the light rim round the knife, of its length
constexpr float kMaxMiter = 2.0f;
// The finest bend the 3D knife keeps, of its length: the knife is at most about 400 pixels long on screen,
// so this is under a pixel. The outlines are sampled finer for the painted icons.
constexpr float kDetail = 0.002f;

struct Corner {
  glm::vec3 position;
  glm::vec4 color;
};

// One triangle facing away from `inside`, each corner keeping its own colour.
void AddFacing(std::vector<engine::Vertex>& out, Corner a, Corner b, Corner c, const glm::vec3& inside) {
  glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
  const float length = glm::length(n);
  if (length < 1e-9f) return;  // where the sides meet at the point
  n /= length;
  if (glm::dot(n, (a.position + b.position + c.position) / 3.0f - inside) < 0.0f) std::swap(b, c), n = -n;
  for (const Corner& corner : {a, b, c}) out.push_back({corner.position, n, corner.color});
}

float DistanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float share = glm::dot(ab, ab) > 0.0f ? std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * share));
}

// Marks the points between first and last that the lines need to stay within tolerance (Douglas-Peucker
// over every line at once, point for point).
void KeepBends(const std::vector<const Outline*>& lines, size_t first, size_t last, float tolerance,
               std::vector<bool>& keep) {
  float worst = 0.0f;
  size_t at = first;
  for (size_t i = first + 1; i < last; ++i)
    for (const Outline* line : lines) {
      const size_t n = line->size();
      const float off = DistanceToSegment((*line)[i % n], (*line)[first % n], (*line)[last % n]);
      if (off > worst) worst = off, at = i;
    }
  if (worst <= tolerance) return;
  keep[at] = true;
  KeepBends(lines, first, at, tolerance, keep);
  KeepBends(lines, at, last, tolerance, keep);
}

// The indices of an open line's points that keep its shape within tolerance, ends included.
std::vector<size_t> Kept(const std::vector<const Outline*>& lines, size_t count, float tolerance) {
  std::vector<bool> keep(count, false);
  keep.front() = keep.back() = true;
  KeepBends(lines, 0, count - 1, tolerance, keep);
  std::vector<size_t> kept;
  for (size_t i = 0; i < count; ++i)
    if (keep[i]) kept.push_back(i);
  return kept;
}

// A closed outline with the points it does not need for its shape dropped.
Outline Simplified(const Outline& closed, float tolerance) {
  if (closed.size() <= 4) return closed;
  const Outline* line = &closed;
  std::vector<bool> keep(closed.size() + 1, false);
  const size_t half = closed.size() / 2;  // the loop is closed through index size(), which is point 0
  keep[0] = keep[half] = true;
  KeepBends({line}, 0, half, tolerance, keep);
  KeepBends({line}, half, closed.size(), tolerance, keep);
  Outline kept;
  for (size_t i = 0; i < closed.size(); ++i)
    if (keep[i]) kept.push_back(closed[i]);
  return kept.size() >= 3 ? kept : closed;
}

// The cross-section of the blade at one height: from the cutting edge round to the back and back again.
std::vector<Corner> Section(const KnifeDesign& d, const KnifePart& part, size_t i) {
  const float t = float(i) / float(d.edgeLine.size() - 1);
  const float thin = t < kFullFrom ? 1.0f : 1.0f - (1.0f - kThinPoint) * (t - kFullFrom) / (1.0f - kFullFrom);
  const float h = part.depth * 0.5f * thin;
  const glm::vec2 edge = d.edgeLine[i], spine = d.spineLine[i];
  const glm::vec4 bevel = part.light * 0.5f + glm::vec4(0.5f), flat = part.light, back = part.dark;
  auto at = [](glm::vec2 p, float z, glm::vec4 color) { return Corner{{p.x, p.y, z}, color}; };
  if (d.twoEdged) {
    const glm::vec2 ridge = glm::mix(edge, spine, 0.5f);
    return {at(edge, 0.0f, bevel), at(ridge, h, flat), at(spine, 0.0f, back), at(ridge, -h, flat)};
  }
  const glm::vec2 grind = glm::mix(edge, spine, kBladeGrind);
  return {at(edge, 0.0f, bevel), at(grind, h, flat), at(spine, h * kSpineShare, back),
          at(spine, -h * kSpineShare, back), at(grind, -h, flat)};
}

// The blade lofted along its edge and back: ground faces slope from the flats to a sharp edge, so it
// reads as a blade from any side instead of a flat plate.
engine::Mesh Blade(const KnifeDesign& d, const KnifePart& part) {
  std::vector<engine::Vertex> out;
  const std::vector<size_t> heights = Kept({&d.edgeLine, &d.spineLine}, d.edgeLine.size(), kDetail * d.Length());
  std::vector<Corner> below = Section(d, part, 0);
  auto middle = [](const std::vector<Corner>& s) { return (s[0].position + s[2].position) * 0.5f; };
  for (size_t k = 1; k + 1 < below.size(); ++k)
    AddFacing(out, below[0], below[k], below[k + 1], middle(below) + glm::vec3(0.0f, 1.0f, 0.0f));
  for (size_t h = 1; h < heights.size(); ++h) {
    const std::vector<Corner> above = Section(d, part, heights[h]);
    const glm::vec3 inside = (middle(below) + middle(above)) * 0.5f;
    for (size_t k = 0; k < below.size(); ++k) {
      const size_t next = (k + 1) % below.size();
      AddFacing(out, below[k], below[next], above[next], inside);
      AddFacing(out, below[k], above[next], above[k], inside);
    }
    below = above;
  }
  return engine::Mesh(std::move(out));
}

// A piece made solid, coloured across its width: the light colour on its +x side, the dark one on -x.
engine::Mesh Piece(const KnifePart& part, float tolerance) {
  const bool hilt =
      part.role == KnifePartRole::Guard || part.role == KnifePartRole::Pommel || part.role == KnifePartRole::Grip;
  const float bevel = part.role == KnifePartRole::Tooth ? kToothBevel : hilt ? kPieceBevel : 0.0f;
  engine::Mesh solid = engine::Primitives::Extrude(Simplified(part.outline, tolerance), part.depth, part.depth * bevel);
  const engine::Bounds box = solid.bounds();
  const float width = std::max(box.size().x, 1e-4f);
  std::vector<engine::Vertex> vertices = solid.vertices();
  for (engine::Vertex& v : vertices) v.color = glm::mix(part.dark, part.light, (v.position.x - box.min().x) / width);
  return engine::Mesh(std::move(vertices));
}

// The outline moved outwards by `distance` (counter-clockwise outline), corners mitred but not spiked.
std::vector<glm::vec2> Grown(const std::vector<glm::vec2>& outline, float distance) {
  const size_t n = outline.size();
  std::vector<glm::vec2> grown(n);
  for (size_t i = 0; i < n; ++i) {
    const glm::vec2 in = outline[i] - outline[(i + n - 1) % n], out = outline[(i + 1) % n] - outline[i];
    const glm::vec2 n0 = glm::normalize(glm::vec2(in.y, -in.x)), n1 = glm::normalize(glm::vec2(out.y, -out.x));
    const glm::vec2 bisector = glm::length(n0 + n1) > 1e-6f ? glm::normalize(n0 + n1) : n0;
    grown[i] =
        outline[i] + bisector * std::min(distance / std::max(glm::dot(bisector, n0), 1e-6f), distance * kMaxMiter);
  }
  return grown;
}

// A slightly larger copy of a solid piece turned inside out: only its far side is drawn, which shows as a
// light rim round the knife's silhouette and keeps it clear of a dark background.
engine::Mesh Rim(const KnifePart& part, float width, float tolerance, const glm::vec4& color) {
  engine::Mesh hull =
      engine::Primitives::Extrude(Grown(Simplified(part.outline, tolerance), width), part.depth + 2.0f * width);
  std::vector<engine::Vertex> vertices = hull.vertices();
  for (size_t i = 0; i + 2 < vertices.size(); i += 3) std::swap(vertices[i + 1], vertices[i + 2]);
  for (engine::Vertex& v : vertices) v.normal = -v.normal, v.color = color;
  return engine::Mesh(std::move(vertices));
}

std::shared_ptr<engine::Mesh> Build(int level) {
  const KnifeDesign design = KnifeDesign::ForLevel(level);
  auto mesh = std::make_shared<engine::Mesh>();
  const float tolerance = kDetail * design.Length();
  for (const KnifePart& part : design.parts) {
    if (part.solid) mesh->Append(Rim(part, kRim * design.Length(), tolerance, design.glow));
    if (part.role == KnifePartRole::Blade)
      mesh->Append(Blade(design, part));
    else if (part.role != KnifePartRole::Bevel)
      mesh->Append(Piece(part, tolerance));  // the blade's own grind shows it
  }
  return mesh;
}

}  // namespace

std::shared_ptr<engine::Mesh> KnifeModel::Of(int level) {
  static std::map<int, std::shared_ptr<engine::Mesh>> meshes;
  auto& mesh = meshes[level];
  if (!mesh) mesh = Build(level);
  return mesh;
}
