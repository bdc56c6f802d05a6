/*
 * Runs raycasts and sphere overlaps against two boxes lined up on the z axis, each on its own
 * layer. The fixture builds the boxes before every test, and the expected distances follow from
 * their front faces at 4.5 and 9.5. No test steps the simulation, so the queries themselves have
 * to pick up moved, disabled and destroyed objects.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// This is a layer index; the masks passed to queries need the bit 1 << 13.
constexpr int kAimLayer = 13;
constexpr glm::vec3 kOrigin{0.0f};
constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};

class PhysicsTest : public EngineFixture {
 protected:
  void SetUp() override {
    // The base setup has to come first, because the boxes are created in the scene it prepares.
    EngineFixture::SetUp();
    near = Box("near", 5.0f, 0);
    far = Box("far", 10.0f, kAimLayer);
  }
  // The box keeps its default size of one unit, so its front face lies half a unit before z.
  static BoxCollider* Box(const std::string& name, float z, int layer) {
    GameObject* object = GameObject::Create(name);
    object->layer = layer;
    object->transform()->SetPosition({0.0f, 0.0f, z});
    return object->AddComponent<BoxCollider>();
  }
  BoxCollider* near = nullptr;
  BoxCollider* far = nullptr;
};

TEST_F(PhysicsTest, RaycastHitsTheNearestColliderOnTheMaskedLayers) {
  struct Case {
    int mask;
    const char* hit;  // null: nothing
    float distance;
  };
  // The mask for layer 13 looks past the nearer box and finds the far one; layer 2 holds neither
  // box, so the ray meets nothing.
  for (const Case& c : {Case{Physics::kAllLayers, "near", 4.5f}, Case{1 << kAimLayer, "far", 9.5f},
                        Case{1 << 0, "near", 4.5f}, Case{1 << 2, nullptr, 0.0f}}) {
    RaycastHit hit;
    bool found = Physics::Raycast(kOrigin, kForward, 100.0f, c.mask, hit);
    // Ends the test on a mismatch, so the collider below is not read from a hit that was never
    // filled in.
    ASSERT_EQ(found, c.hit != nullptr) << "mask " << c.mask;
    if (!found) continue;
    EXPECT_EQ(hit.collider->gameObject()->name, c.hit) << "mask " << c.mask;
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
  }
}

TEST_F(PhysicsTest, RaycastStopsAtItsMaximumDistance) {
  // The first face is at 4.5: a reach of 4 falls short of it, and 4.6 just gets there.
  EXPECT_FALSE(Physics::Raycast(kOrigin, kForward, 4.0f));
  EXPECT_TRUE(Physics::Raycast(kOrigin, kForward, 4.6f));
}

TEST_F(PhysicsTest, RaycastAllListsEveryHitNearestFirst) {
  // The direction is three units long on purpose: a caller need not normalise it for both boxes to
  // be found in order.
  auto hits = Physics::RaycastAll(kOrigin, kForward * 3.0f);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider, near);
  EXPECT_EQ(hits[1].collider, far);
}

TEST_F(PhysicsTest, QueriesSeeTheSceneAsItIsNow) {
  near->transform()->SetPosition({3.0f, 0.0f, 5.0f});  // moved by code, no step since
  // With one box moved aside and the other disabled, the original line is clear.
  far->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast(kOrigin, kForward));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({3.0f, 0.0f, 0.0f}, kForward, Physics::kInfinity, Physics::kAllLayers, hit));
  EXPECT_EQ(hit.collider, near);
  GameObject::Destroy(near->gameObject());
  // No frame runs between the destruction and this ray, so the query may not wait for the object's
  // actual removal.
  EXPECT_FALSE(Physics::Raycast({3.0f, 0.0f, 0.0f}, kForward)) << "a destroyed object leaves at once";
}

TEST_F(PhysicsTest, OverlapSphereFindsCollidersTouchingIt) {
  GameObject* ball = GameObject::Create("ball");
  ball->transform()->SetPosition({0.0f, 0.0f, 7.0f});
  ball->AddComponent<SphereCollider>()->radius = 0.5f;
  // The query lies wholly inside the ball, so a collider counts even when its surface is not
  // reached.
  EXPECT_EQ(Physics::OverlapSphere({0.0f, 0.0f, 7.0f}, 0.1f), std::vector<Collider*>{ball->GetComponent<Collider>()});
  EXPECT_EQ(Physics::OverlapSphere({0.0f, 0.0f, 7.0f}, 1.5f).size(), 2u) << "reaches the near box's face at 5.5";
  // The reach to z 10 covers all three shapes, and the mask leaves just the far box.
  EXPECT_EQ(Physics::OverlapSphere({0.0f, 0.0f, 7.0f}, 3.0f, 1 << kAimLayer), std::vector<Collider*>{far});
}

}  // namespace
