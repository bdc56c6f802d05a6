/*
 * Places one collider at a time in a scene and compares its closest points and world bounds with
 * values worked out by hand. The shapes are turned, scaled or shifted so that a mistake in the
 * order of those transforms changes the result. Plain Bounds arithmetic is checked as well, and
 * the mesh case ends with a raycast to show that the physics world holds the same shape as the
 * geometric queries.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Primitives.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

class ColliderTest : public EngineFixture {
 protected:
  // Builds an object with its pose and scale already set before the collider is added. The shape's
  // own fields are left to the caller, who sets them through the returned pointer before the first
  // query.
  template <class T>
  T* Make(const glm::vec3& position, const glm::vec3& eulerDegrees = glm::vec3(0.0f),
          const glm::vec3& scale = glm::vec3(1.0f)) {
    GameObject* object = GameObject::Create("shape");
    object->transform()->SetPosition(position);
    object->transform()->SetEulerAngles(eulerDegrees);
    object->transform()->localScale = scale;
    return object->AddComponent<T>();
  }
};

TEST_F(ColliderTest, BoxClosestPointClampsToTheTurnedScaledBox) {
  // A 2×2×2 box after scaling, turned 90° about y, with its centre moved 1 along its own x (world -z).
  auto* box = Make<BoxCollider>({10.0f, 0.0f, 0.0f}, {0.0f, 90.0f, 0.0f}, glm::vec3(2.0f));
  // The local centre 0.5 times the scale 2 is one unit, and the turn points it along world -z. The
  // box therefore spans x 9 to 11, y -1 to 1 and z -2 to 0, which the cases below clamp to: (20,
  // 0, 5) becomes (11, 0, 0).
  box->center = {0.5f, 0.0f, 0.0f};
  box->size = glm::vec3(1.0f);
  struct Case {
    glm::vec3 point, expected;
    const char* what;
  };
  for (const Case& c : {Case{{10.0f, 5.0f, -1.0f}, {10.0f, 1.0f, -1.0f}, "above: onto the top face"},
                        Case{{20.0f, 0.0f, 5.0f}, {11.0f, 0.0f, 0.0f}, "beyond a corner: onto the edge"},
                        Case{{10.5f, 0.5f, -1.5f}, {10.5f, 0.5f, -1.5f}, "inside: the point itself"}})
    ExpectNear(box->ClosestPoint(c.point), c.expected, c.what);
  Bounds b = box->bounds();
  ExpectNear(b.center, {10.0f, 0.0f, -1.0f}, "bounds centre");
  ExpectNear(b.extents, glm::vec3(1.0f), "bounds extents");
}

TEST_F(ColliderTest, SphereClosestPointLiesOnTheScaledSurface) {
  auto* ball = Make<SphereCollider>({0.0f, 2.0f, 0.0f}, glm::vec3(0.0f), {1.0f, 3.0f, 1.0f});
  ball->radius = 0.5f;  // the largest scale axis makes it 1.5
  // The scale along z is 1, yet the surface lies 1.5 from the centre: the largest axis counts in
  // every direction and the sphere stays round.
  ExpectNear(ball->ClosestPoint({0.0f, 2.0f, 10.0f}), {0.0f, 2.0f, 1.5f}, "outside");
  ExpectNear(ball->ClosestPoint({0.5f, 2.0f, 0.0f}), {0.5f, 2.0f, 0.0f}, "inside");
  EXPECT_NEAR(ball->bounds().extents.y, 1.5f, 1e-5f);
}

TEST_F(ColliderTest, CapsuleClosestPointUsesItsAxisAndRoundEnds) {
  auto* capsule = Make<CapsuleCollider>(glm::vec3(0.0f));
  capsule->direction = 2;  // along z: caps centred at z = ±0.5
  capsule->radius = 0.5f;
  // The height includes both round ends: half of 2 less the radius 0.5 leaves an axis from z -0.5
  // to 0.5.
  capsule->height = 2.0f;
  ExpectNear(capsule->ClosestPoint({3.0f, 0.0f, 0.2f}), {0.5f, 0.0f, 0.2f}, "beside the straight part");
  // The nearest axis point stops at z 0.5, and the radius carries the result on to 1.
  ExpectNear(capsule->ClosestPoint({0.0f, 0.0f, 9.0f}), {0.0f, 0.0f, 1.0f}, "past the end cap");
  ExpectNear(capsule->bounds().extents, {0.5f, 0.5f, 1.0f}, "bounds");
}

TEST_F(ColliderTest, BoundsContainAndIntersectIncludingTheirFaces) {
  // The second value is half the size, so this box runs from -1 to 1 on each axis.
  Bounds a{glm::vec3(0.0f), glm::vec3(1.0f)};
  EXPECT_TRUE(a.Contains({1.0f, 0.0f, -1.0f}));
  EXPECT_FALSE(a.Contains({1.01f, 0.0f, 0.0f}));
  EXPECT_TRUE(a.Intersects({{2.0f, 0.0f, 0.0f}, glm::vec3(1.0f)})) << "touching faces";
  // The x faces touch, but y starts at 1.5 against a top of 1; a gap on one axis is enough to keep
  // boxes apart.
  EXPECT_FALSE(a.Intersects({{2.0f, 2.5f, 0.0f}, glm::vec3(1.0f)}));
  ExpectNear(Bounds::FromMinMax({-1.0f, 0.0f, 2.0f}, {1.0f, 4.0f, 3.0f}).center, {0.0f, 2.0f, 2.5f}, "from min max");
}

TEST_F(ColliderTest, MeshClosestPointLiesOnTheTurnedScaledHull) {
  // A unit cube scaled to 2, turned 90 degrees about y: the same 2x2x2 block around (10, 0, 0).
  auto* mesh = Make<MeshCollider>({10.0f, 0.0f, 0.0f}, {0.0f, 90.0f, 0.0f}, glm::vec3(2.0f));
  mesh->sharedMesh = std::make_shared<Mesh>(Primitives::Box());
  struct Case {
    glm::vec3 point, expected;
    const char* what;
  };
  // The block spans x 9 to 11 and y and z -1 to 1. Each outside point is clamped to that, as (13,
  // 3, 3) to (11, 1, 1), while an inside point comes back unchanged.
  for (const Case& c : {Case{{10.0f, 5.0f, 0.2f}, {10.0f, 1.0f, 0.2f}, "above: onto the top face"},
                        Case{{20.0f, 9.0f, 0.0f}, {11.0f, 1.0f, 0.0f}, "beyond an edge: onto the edge"},
                        Case{{13.0f, 3.0f, 3.0f}, {11.0f, 1.0f, 1.0f}, "beyond a corner: the corner"},
                        Case{{10.5f, 0.5f, -0.5f}, {10.5f, 0.5f, -0.5f}, "inside: the point itself"}})
    ExpectNear(mesh->ClosestPoint(c.point), c.expected, c.what);
  Bounds b = mesh->bounds();
  ExpectNear(b.center, {10.0f, 0.0f, 0.0f}, "bounds centre");
  ExpectNear(b.extents, glm::vec3(1.0f), "bounds extents");
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({10.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 20.0f, Physics::kAllLayers, hit));
  EXPECT_EQ(hit.collider, mesh);
  // The tolerance is far wider than the 1e-4 used for closest points, so a small offset of the
  // physics hull from the exact mesh is accepted.
  EXPECT_NEAR(hit.point.y, 1.0f, 0.05f) << "the hull in the physics world";
}

}  // namespace
