#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine {

// Low-poly, flat-shaded shapes centred on the origin; round shapes stand on the y axis. Every face's
// normal points outwards.
class Primitives {
 public:
  static Mesh Box(const glm::vec3& size = glm::vec3(1.0f));
  // A square in the xz plane facing up.
  static Mesh Plane(float width = 1.0f, float length = 1.0f);
  static Mesh Sphere(float radius = 0.5f, int segments = 12, int rings = 7);
  static Mesh Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 12);
  static Mesh Cone(float radius = 0.5f, float height = 1.0f, int segments = 12);
  // Height is the whole length, end caps included (at least 2 × radius).
  static Mesh Capsule(float radius = 0.5f, float height = 2.0f, int segments = 12, int capRings = 3);
  // A ring of a round tube around the y axis.
  static Mesh Torus(float radius = 0.5f, float tubeRadius = 0.1f, int segments = 16, int tubeSegments = 6);
  // A flat washer around the y axis, with a little thickness so it reads from both sides.
  static Mesh Ring(float innerRadius = 0.4f, float outerRadius = 0.5f, float thickness = 0.02f, int segments = 24);
  // A 2D outline in the xy plane (either winding, no self-crossing) made solid along z, from -depth/2 to
  // +depth/2. A bevel insets both faces by that much and slopes the rim towards them, which gives knife
  // blades their edge; a bevel of depth/2 or more leaves no straight wall, only the edge.
  static Mesh Extrude(const std::vector<glm::vec2>& outline, float depth, float bevel = 0.0f);

  // Turns a profile (distance from the axis, height), running from bottom to top, round the y axis.
  // A closed profile joins its last point to its first.
  static Mesh Lathe(const std::vector<glm::vec2>& profile, int segments, bool closed = false);
};

}  // namespace engine
