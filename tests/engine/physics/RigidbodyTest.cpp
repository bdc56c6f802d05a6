/*
 * Moves sphere bodies by gravity, forces, set velocities and direct transform changes, then
 * compares them with hand-worked motion. Each body starts without gravity, so the effect under
 * test is the main thing acting on it. Forces and velocities are set first, and the frames that
 * follow carry the result into the transform. Some velocity checks come before any frame, because
 * an impulse takes effect at once.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;

class RigidbodyTest : public EngineFixture {
 protected:
  Rigidbody* Body(const glm::vec3& at) {
    GameObject* object = GameObject::Create("body");
    object->transform()->SetPosition(at);
    object->AddComponent<SphereCollider>()->radius = 0.5f;
    auto* body = object->AddComponent<Rigidbody>();
    body->useGravity = false;
    return body;
  }
};

TEST_F(RigidbodyTest, FallsUnderGravityAndWritesItsPoseBack) {
  Rigidbody* body = Body(glm::vec3(0.0f));
  body->useGravity = true;
  // Fifty steps of 0.02 give a speed of 9.81. The exact fall is 4.905, while updating the velocity
  // before the position in each step gives about 5.0; the tolerance admits both.
  Frames(50, kStep);  // one second
  EXPECT_NEAR(body->velocity().y, -9.81f, 0.01f);
  EXPECT_NEAR(body->transform()->position().y, -4.9f, 0.15f);
}

TEST_F(RigidbodyTest, ExplosionPushesAwayFromItsCentreAndFadesWithDistance) {
  // The bodies stand 2, 1 and 5 units from the blast, whose radius is 3: two are reached and one
  // is not.
  Rigidbody* right = Body({2.0f, 0.0f, 0.0f});
  Rigidbody* left = Body({-1.0f, 0.0f, 0.0f});
  Rigidbody* outside = Body({0.0f, 0.0f, 5.0f});
  for (Rigidbody* body : {right, left, outside})
    body->AddExplosionForce(10.0f, glm::vec3(0.0f), 3.0f, 0.0f, ForceMode::Impulse);
  EXPECT_GT(right->velocity().x, 0.0f);
  EXPECT_NEAR(right->velocity().y, 0.0f, 1e-6f);
  EXPECT_LT(left->velocity().x, 0.0f);
  EXPECT_GT(-left->velocity().x, right->velocity().x) << "nearer, stronger";
  EXPECT_EQ(outside->velocity(), glm::vec3(0.0f)) << "beyond the radius";

  Rigidbody* lifted = Body({2.0f, 0.0f, 0.0f});
  // The other arguments match the first blast, so the upward speed can come only from the modifier
  // 1.
  lifted->AddExplosionForce(10.0f, glm::vec3(0.0f), 3.0f, 1.0f, ForceMode::Impulse);
  EXPECT_GT(lifted->velocity().y, 0.0f) << "the upwards modifier lifts";

  Frames(1, kStep);
  EXPECT_GT(right->transform()->position().x, 2.0f);
}

TEST_F(RigidbodyTest, ForceOverAStepAndKinematicBodiesIgnoringIt) {
  Rigidbody* pushed = Body(glm::vec3(0.0f));
  pushed->mass = 2.0f;
  pushed->AddForce({4.0f, 0.0f, 0.0f});  // 2 units/s² for one step
  Rigidbody* held = Body({0.0f, 0.0f, 5.0f});
  held->isKinematic = true;
  held->AddForce({4.0f, 0.0f, 0.0f});
  Frames(1, kStep);
  // Force 4 on mass 2 for 0.02 seconds gives 0.04 units/s.
  EXPECT_NEAR(pushed->velocity().x, 2.0f * kStep, 1e-5f);
  EXPECT_EQ(held->transform()->position(), glm::vec3(0.0f, 0.0f, 5.0f));
}

TEST_F(RigidbodyTest, FrozenAxesDoNotMove) {
  Rigidbody* body = Body(glm::vec3(0.0f));
  body->constraints = FreezePositionX | FreezeRotation;
  body->SetVelocity({3.0f, 1.0f, 0.0f});
  // Left free, this spin would turn the body by one radian in ten steps and bring w down to about
  // 0.88.
  body->SetAngularVelocity({0.0f, 5.0f, 0.0f});
  Frames(10, kStep);
  EXPECT_EQ(body->transform()->position().x, 0.0f);
  EXPECT_NEAR(body->transform()->position().y, 0.2f, 1e-4f);
  // A quaternion and its negative are the same rotation, so w may be 1 or -1 for a body that has
  // not turned.
  EXPECT_NEAR(std::abs(body->transform()->rotation().w), 1.0f, 1e-6f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
  Rigidbody* pusher = Body({-2.0f, 0.0f, 0.0f});
  pusher->isKinematic = true;
  Rigidbody* ball = Body(glm::vec3(0.0f));
  for (int i = 0; i < 50; ++i) {
    // Each target is used up by the frame after it, so the loop alternates the two. Fifty moves of
    // 0.05 take the pusher from -2 to 0.5.
    pusher->MovePosition(pusher->position() + glm::vec3(0.05f, 0.0f, 0.0f));
    Frames(1, kStep);
  }
  EXPECT_NEAR(pusher->position().x, 0.5f, 1e-4f);
  // Two radii of 0.5 keep the centres one unit apart, which puts the ball at 1.5 or beyond; 1.4
  // leaves room for slight overlap.
  EXPECT_GT(ball->transform()->position().x, 1.4f) << "kept ahead of the pusher";
}

TEST_F(RigidbodyTest, CodeMovingADynamicBodyTeleportsIt) {
  Rigidbody* body = Body(glm::vec3(0.0f));
  body->SetVelocity({1.0f, 0.0f, 0.0f});
  Frames(5, kStep);
  // Five steps have brought the body to x 0.1, and this assignment must replace that position
  // rather than add to it.
  body->transform()->SetPosition({0.0f, 10.0f, 0.0f});
  Frames(1, kStep);
  // One step from the new x 0 at speed 1 gives 0.02, so the teleport keeps the velocity.
  EXPECT_NEAR(body->transform()->position().x, 0.02f, 1e-4f);
  EXPECT_NEAR(body->transform()->position().y, 10.0f, 1e-4f);
}

}  // namespace
