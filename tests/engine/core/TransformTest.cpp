#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

void ExpectNear(const glm::vec3& got, const glm::vec3& want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
  EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

class TransformTest : public EngineFixture {};

}  // namespace

// The world place is kept between queries: every way it can change underneath must show at once.
TEST_F(TransformTest, TheKeptWorldPlaceFollowsEveryChangeAboveIt) {
  GameObject* root = GameObject::Create("Root");
  GameObject* middle = GameObject::Create("Middle", root);
  GameObject* leaf = GameObject::Create("Leaf", middle);
  leaf->transform()->localPosition = {1.0f, 0.0f, 0.0f};
  ExpectNear(leaf->transform()->position(), {1.0f, 0.0f, 0.0f}, "as built");

  root->transform()->localPosition = {0.0f, 5.0f, 0.0f};
  ExpectNear(leaf->transform()->position(), {1.0f, 5.0f, 0.0f}, "the root moved");

  middle->transform()->localScale = glm::vec3(2.0f);
  ExpectNear(leaf->transform()->position(), {2.0f, 5.0f, 0.0f}, "the middle grew");
  ExpectNear(leaf->transform()->lossyScale(), glm::vec3(2.0f), "its scale");

  root->transform()->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
  ExpectNear(leaf->transform()->position(), {0.0f, 5.0f, -2.0f}, "the root turned");
  ExpectNear(leaf->transform()->forward(), {1.0f, 0.0f, 0.0f}, "and the leaf with it");
  ExpectNear(leaf->transform()->InverseTransformPoint({0.0f, 5.0f, -2.0f}), glm::vec3(0.0f), "the inverse");

  GameObject* other = GameObject::Create("Other");
  other->transform()->localPosition = {-3.0f, 0.0f, 0.0f};
  leaf->SetParent(other, false);
  ExpectNear(leaf->transform()->position(), {-2.0f, 0.0f, 0.0f}, "another parent");

  leaf->transform()->localPosition = {0.0f, 0.0f, 1.0f};
  ExpectNear(leaf->transform()->position(), {-3.0f, 0.0f, 1.0f}, "its own place written");
}

// A place read inside a still scope is trusted only there: once the scope (and an outer one) closes, a move
// of a parent shows again.
TEST_F(TransformTest, AStillScopeTrustsItsReadingsOnlyWhileItIsOpen) {
  GameObject* root = GameObject::Create("Root");
  GameObject* child = GameObject::Create("Child", root);
  child->transform()->localPosition = {1.0f, 0.0f, 0.0f};
  {
    const Transform::StillScope outer;
    {
      const Transform::StillScope inner;
      ExpectNear(child->transform()->position(), {1.0f, 0.0f, 0.0f}, "read in the inner scope");
    }
    root->transform()->localPosition = {0.0f, 2.0f, 0.0f};  // not done in a scope by the engine, seen after it
    ExpectNear(child->transform()->position(), {1.0f, 2.0f, 0.0f}, "the outer scope checks afresh");
  }
  root->transform()->localPosition = {0.0f, 3.0f, 0.0f};
  ExpectNear(child->transform()->position(), {1.0f, 3.0f, 0.0f}, "after every scope");
}
