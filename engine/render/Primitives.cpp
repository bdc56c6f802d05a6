/*
 * Builds meshes from a few shared steps. Round shapes only describe a profile and leave the
 * turning to Lathe, boxes and planes go through AddFace, and Extrude joins rings of an outline and
 * caps them with Triangulate. Faces are flat and carry no thickness, so the order of corners
 * decides which way each one points. That is why profiles run from bottom to top and outlines are
 * made counter-clockwise before use.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

constexpr float kMaxMiter = 4.0f;  // how far a sharp corner's inset may reach, in bevels

// Corners listed clockwise as seen from the front.
void AddQuad(Mesh& mesh, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d) {
  mesh.AddTriangle(a, b, c);
  mesh.AddTriangle(a, c, d);
}

// A face with centre c spanned by the half extents u and v; cross(u, v) is its normal.
void AddFace(Mesh& mesh, const glm::vec3& c, const glm::vec3& u, const glm::vec3& v) {
  AddQuad(mesh, c - u - v, c + u - v, c + u + v, c - u + v);
}

// Angle 0 lies on +z and rising angles turn towards +x. Together with a profile that climbs, this
// makes Lathe's quads face away from the axis.
glm::vec3 OnCircle(const glm::vec2& profilePoint, float angle) {
  return {profilePoint.x * std::sin(angle), profilePoint.y, profilePoint.x * std::cos(angle)};
}

// Shoelace formula: positive for a counter-clockwise polygon, negative for a clockwise one. The
// unit square from (0,0) by way of (1,0) gives 1.
float SignedArea(const std::vector<glm::vec2>& polygon) {
  float area = 0.0f;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const glm::vec2& a = polygon[i];
    const glm::vec2& b = polygon[(i + 1) % polygon.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5f;
}

// Twice the signed area of the triangle a, b, c: positive when the path turns left at b, zero when
// the three are in line.
float Cross(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Expects a, b, c counter-clockwise. Points on an edge count as inside, so a corner that merely
// touches a candidate ear still blocks it.
bool InTriangle(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
  return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Ear clipping of a counter-clockwise polygon into triangles of indices, each counter-clockwise.
std::vector<glm::ivec3> Triangulate(const std::vector<glm::vec2>& polygon) {
  std::vector<int> left(polygon.size());
  for (size_t i = 0; i < left.size(); ++i) left[i] = int(i);
  std::vector<glm::ivec3> triangles;
  // Each round cuts one corner off, so an outline of n corners ends as n - 2 triangles: five
  // corners take two cuts and leave the last three.
  while (left.size() > 3) {
    bool clipped = false;
    for (size_t i = 0; i < left.size() && !clipped; ++i) {
      // Adding the size before taking one away keeps the unsigned index from wrapping at i = 0.
      int a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
      if (Cross(polygon[a], polygon[b], polygon[c]) <= 0.0f) continue;  // reflex corner
      bool empty = std::none_of(left.begin(), left.end(), [&](int k) {
        return k != a && k != b && k != c && InTriangle(polygon[k], polygon[a], polygon[b], polygon[c]);
      });
      if (!empty) continue;
      triangles.push_back({a, b, c});
      // Shifts the later entries, so the search stops here and starts again from the first corner.
      left.erase(left.begin() + long(i));
      clipped = true;
    }
    if (!clipped) break;  // a self-crossing outline has no ear left; keep what was found
  }
  if (left.size() == 3) triangles.push_back({left[0], left[1], left[2]});
  return triangles;
}

// The outline moved inwards by distance along each corner's bisector (counter-clockwise outline).
std::vector<glm::vec2> Inset(const std::vector<glm::vec2>& outline, float distance) {
  // Keeps the number and order of the points, as Extrude pairs point i of the face with point i of
  // the outline.
  std::vector<glm::vec2> inset(outline.size());
  size_t n = outline.size();
  for (size_t i = 0; i < n; ++i) {
    glm::vec2 in0 = outline[i] - outline[(i + n - 1) % n];
    glm::vec2 in1 = outline[(i + 1) % n] - outline[i];
    glm::vec2 n0 = glm::normalize(glm::vec2(-in0.y, in0.x));
    glm::vec2 n1 = glm::normalize(glm::vec2(-in1.y, in1.x));
    glm::vec2 bisector = n0 + n1;
    float length = glm::length(bisector);
    // Where the outline doubles straight back the two normals cancel and leave no bisector, so the
    // first edge's normal stands in.
    bisector = length > 1e-6f ? bisector / length : n0;
    // Dividing by the cosine moves the edges, not just the corner, by distance: at a right angle
    // the reach is 1.41 times distance, taking corner (0,0) of a square to (0.1,0.1) for a
    // distance of 0.1. The miter limit takes over at corners sharper than about 29 degrees, whose
    // tips would otherwise shoot far inwards.
    float reach = std::min(distance / std::max(glm::dot(bisector, n0), 1e-6f), distance * kMaxMiter);
    inset[i] = outline[i] + bisector * reach;
  }
  return inset;
}

// Distinct consecutive points only: a repeated point would give a corner without a direction.
std::vector<glm::vec2> WithoutRepeats(const std::vector<glm::vec2>& outline) {
  // Also accepts an outline that repeats its first point to close itself: a square given as five
  // points comes out as four.
  std::vector<glm::vec2> out;
  for (const glm::vec2& p : outline)
    if (out.empty() || glm::distance(out.back(), p) > 1e-6f) out.push_back(p);
  while (out.size() > 1 && glm::distance(out.front(), out.back()) <= 1e-6f) out.pop_back();
  return out;
}

}  // namespace

Mesh Primitives::Box(const glm::vec3& size) {
  Mesh mesh;
  glm::vec3 h = size * 0.5f;
  glm::vec3 x{h.x, 0, 0}, y{0, h.y, 0}, z{0, 0, h.z};
  // The axes go round in cyclic order so that cross(u, v) points along the centre offset; the
  // opposite faces swap u and v to turn the normal over.
  AddFace(mesh, x, y, z);
  AddFace(mesh, -x, z, y);
  AddFace(mesh, y, z, x);
  AddFace(mesh, -y, x, z);
  AddFace(mesh, z, x, y);
  AddFace(mesh, -z, y, x);
  return mesh;
}

Mesh Primitives::Plane(float width, float length) {
  Mesh mesh;
  // The z extent comes first because cross(z, x) is +y; swapped, the plane would face down.
  AddFace(mesh, glm::vec3(0.0f), {0, 0, length * 0.5f}, {width * 0.5f, 0, 0});
  return mesh;
}

Mesh Primitives::Lathe(const std::vector<glm::vec2>& profile, int segments, bool closed) {
  Mesh mesh;
  segments = std::max(segments, 3);
  size_t edges = closed ? profile.size() : profile.size() - 1;
  // For an empty open profile the subtraction above wraps to a huge count, so this return has to
  // come before the loop.
  if (profile.size() < 2) return mesh;
  for (size_t e = 0; e < edges; ++e) {
    const glm::vec2& p0 = profile[e];
    const glm::vec2& p1 = profile[(e + 1) % profile.size()];
    for (int s = 0; s < segments; ++s) {
      float a0 = glm::two_pi<float>() * float(s) / float(segments);
      float a1 = glm::two_pi<float>() * float(s + 1) / float(segments);
      // A profile point on the axis is the same place at both angles, so the quad closes to a
      // single triangle plus one without area. Caps and poles are made this way.
      AddQuad(mesh, OnCircle(p0, a0), OnCircle(p0, a1), OnCircle(p1, a1), OnCircle(p1, a0));
    }
  }
  return mesh;
}

Mesh Primitives::Sphere(float radius, int segments, int rings) {
  std::vector<glm::vec2> profile;
  rings = std::max(rings, 2);
  for (int i = 0; i <= rings; ++i) {
    float phi = glm::pi<float>() * float(i) / float(rings);
    // The minus sign starts the profile at the bottom pole, as Lathe needs for outward faces.
    profile.push_back({radius * std::sin(phi), -radius * std::cos(phi)});
  }
  return Lathe(profile, segments);
}

Mesh Primitives::Cylinder(float radius, float height, int segments) {
  float h = height * 0.5f;
  return Lathe({{0, -h}, {radius, -h}, {radius, h}, {0, h}}, segments);
}

Mesh Primitives::Cone(float radius, float height, int segments) {
  float h = height * 0.5f;
  return Lathe({{0, -h}, {radius, -h}, {0, h}}, segments);
}

Mesh Primitives::Capsule(float radius, float height, int segments, int capRings) {
  // Half the length of the straight wall: height 2 and radius 0.5 give 0.5, with the caps reaching
  // to 1 and -1. A height below twice the radius gives a plain sphere.
  float straight = std::max(height * 0.5f - radius, 0.0f);
  capRings = std::max(capRings, 1);
  std::vector<glm::vec2> profile;
  for (int i = 0; i <= capRings; ++i) {  // bottom cap, pole to equator
    float phi = glm::half_pi<float>() * float(i) / float(capRings);
    profile.push_back({radius * std::sin(phi), -straight - radius * std::cos(phi)});
  }
  // The equator is added a second time, higher by the straight part, and the edge between the two
  // copies becomes the wall.
  for (int i = 0; i <= capRings; ++i) {  // top cap, equator to pole
    float phi = glm::half_pi<float>() * float(i) / float(capRings);
    profile.push_back({radius * std::cos(phi), straight + radius * std::sin(phi)});
  }
  return Lathe(profile, segments);
}

Mesh Primitives::Torus(float radius, float tubeRadius, int segments, int tubeSegments) {
  std::vector<glm::vec2> profile;
  tubeSegments = std::max(tubeSegments, 3);
  for (int i = 0; i < tubeSegments; ++i) {  // counter-clockwise round the tube's centre
    float t = -glm::half_pi<float>() + glm::two_pi<float>() * float(i) / float(tubeSegments);
    profile.push_back({radius + tubeRadius * std::cos(t), tubeRadius * std::sin(t)});
  }
  return Lathe(profile, segments, true);
}

Mesh Primitives::Ring(float innerRadius, float outerRadius, float thickness, int segments) {
  float h = thickness * 0.5f;
  // The closing edge runs down from the inner top to the inner bottom, which makes the hole's wall
  // face the axis.
  return Lathe({{innerRadius, -h}, {outerRadius, -h}, {outerRadius, h}, {innerRadius, h}}, segments, true);
}

Mesh Primitives::Extrude(const std::vector<glm::vec2>& outlineIn, float depth, float bevel) {
  Mesh mesh;
  std::vector<glm::vec2> outline = WithoutRepeats(outlineIn);
  if (outline.size() < 3) return mesh;
  if (SignedArea(outline) < 0.0f) std::reverse(outline.begin(), outline.end());

  float h = depth * 0.5f;
  // Only the depth of the slope is limited to h; the inset keeps the full bevel. Depth 0.2 with
  // bevel 0.05 puts the rings at -0.1, -0.05, 0.05 and 0.1, while a bevel of 0.1 or more brings
  // both rims together at 0.
  float bevelDepth = std::clamp(bevel, 0.0f, h);
  std::vector<glm::vec2> face = bevel > 0.0f ? Inset(outline, bevel) : outline;

  // Four rings from back to front: back face edge, rim, rim, front face edge.
  struct RingAt {
    const std::vector<glm::vec2>* points;
    float z;
  };
  RingAt rings[] = {{&face, -h}, {&outline, -h + bevelDepth}, {&outline, h - bevelDepth}, {&face, h}};
  size_t n = outline.size();
  for (int r = 0; r < 3; ++r) {
    const RingAt& a = rings[r];
    const RingAt& b = rings[r + 1];
    for (size_t i = 0; i < n; ++i) {
      size_t j = (i + 1) % n;
      glm::vec2 a0 = (*a.points)[i], a1 = (*a.points)[j], b0 = (*b.points)[i], b1 = (*b.points)[j];
      AddQuad(mesh, {a0, a.z}, {a1, a.z}, {b1, b.z}, {b0, b.z});
    }
  }
  for (const glm::ivec3& t : Triangulate(face)) {
    mesh.AddTriangle({face[t.x], h}, {face[t.y], h}, {face[t.z], h});
    // Two corners are swapped so that the back face points towards -z.
    mesh.AddTriangle({face[t.x], -h}, {face[t.z], -h}, {face[t.y], -h});
  }
  return mesh;
}

}  // namespace engine
