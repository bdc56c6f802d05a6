/*
 * Drops a ball onto or through a floor at the origin and compares the contact callbacks with an
 * expected list. Both objects write into one shared log, which makes the order between them
 * testable as well as the number of calls. The floor has no rigidbody and the ball has one, so the
 * ball is the moving side of each pair. Later cases destroy an object before or during the
 * reports, and check that two colliders without bodies stay silent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;  // one frame, one physics step

// Writes every contact callback as "<own name> <kind> <other's tag>".
class ContactLog : public Component {
 public:
  // The log is borrowed, not owned: the vector must outlive every component that writes to it.
  explicit ContactLog(std::vector<std::string>* log) : log_(log) {}
  void OnTriggerEnter(Collider* other) override { Write("enter", other); }
  void OnTriggerExit(Collider* other) override { Write("exit", other); }
  void OnCollisionEnter(const Collision& collision) override {
    Write("hit", collision.collider);
    // Keeps a copy, so a test can look at the contact after the frames have run.
    last = collision;
  }
  Collision last;

 private:
  void Write(const char* kind, Collider* other) {
    log_->push_back(gameObject()->name + " " + kind + " " + other->gameObject()->tag);
  }
  std::vector<std::string>* log_;
};

class Destroyer : public Component {
 public:
  void OnTriggerEnter(Collider* other) override { GameObject::Destroy(other->gameObject()); }
};

class ContactReporterTest : public EngineFixture {
 protected:
  GameObject* Floor(const std::string& tag, bool trigger) {
    GameObject* floor = GameObject::Create("floor");
    floor->tag = tag;
    auto* box = floor->AddComponent<BoxCollider>();
    // Centred on the origin and one unit thick, the floor has its top at y 0.5.
    box->size = {10.0f, 1.0f, 10.0f};
    box->isTrigger = trigger;
    floor->AddComponent<ContactLog>(&log);
    return floor;
  }
  GameObject* Ball(const glm::vec3& at) {
    GameObject* ball = GameObject::Create("ball");
    ball->tag = "Player";
    ball->transform()->SetPosition(at);
    ball->AddComponent<SphereCollider>()->radius = 0.25f;
    ball->AddComponent<Rigidbody>();
    ball->AddComponent<ContactLog>(&log);
    return ball;
  }
  std::vector<std::string> log;
};

TEST_F(ContactReporterTest, BallFallingThroughATriggerEntersAndLeavesItOnce) {
  Floor("Floor", true);
  GameObject* ball = Ball({0.0f, 1.5f, 0.0f});
  // Three seconds of falling, ample time to pass from 1.5 through the zone and out below it.
  Frames(150, kStep);
  EXPECT_LT(ball->transform()->position().y, -2.0f) << "a trigger does not hold the ball";
  // For each event the floor's line comes before the ball's, and the comparison fixes that order.
  EXPECT_EQ(log, (std::vector<std::string>{"floor enter Player", "ball enter Floor", "floor exit Player",
                                           "ball exit Floor"}));
}

TEST_F(ContactReporterTest, BallLandingOnASolidFloorHitsOnceWithTheContact) {
  GameObject* floor = Floor("Plane", false);
  GameObject* ball = Ball({0.0f, 2.0f, 0.0f});
  Frames(100, kStep);
  // The top at 0.5 plus the ball's radius 0.25 gives 0.75.
  EXPECT_NEAR(ball->transform()->position().y, 0.75f, 0.02f) << "the ball rests on the floor's top";
  // Stops here on a mismatch, since the checks below read contacts that exist only if both
  // callbacks ran.
  ASSERT_EQ(log, (std::vector<std::string>{"floor hit Player", "ball hit Plane"}));

  Collision seenByBall = ball->GetComponent<ContactLog>()->last;
  EXPECT_EQ(seenByBall.gameObject, floor);
  EXPECT_EQ(seenByBall.rigidbody, nullptr);
  EXPECT_NEAR(seenByBall.point.y, 0.5f, 0.05f);
  EXPECT_GT(seenByBall.normal.y, 0.99f) << "from the floor towards the ball";
  // The velocity is the other side's less one's own. A fall of 1.25 units ends at about 4.95
  // units/s downwards, so the ball sees the resting floor approach at about +4.95 and the floor
  // sees the reverse.
  EXPECT_GT(seenByBall.relativeVelocity.y, 4.0f) << "the floor comes up at the falling ball";
  Collision seenByFloor = floor->GetComponent<ContactLog>()->last;
  EXPECT_EQ(seenByFloor.rigidbody, ball->GetComponent<Rigidbody>());
  EXPECT_LT(seenByFloor.relativeVelocity.y, -4.0f);
}

TEST_F(ContactReporterTest, ObjectDestroyedBeforeTheStepIsNeverReported) {
  Floor("Floor", true);
  GameObject* ball = Ball({0.0f, 0.0f, 0.0f});  // inside the trigger from the start
  // Destroyed before any step has run, so even an overlap present from the start must produce no
  // enter report.
  GameObject::Destroy(ball);
  Frames(3, kStep);
  EXPECT_TRUE(log.empty());
}

TEST_F(ContactReporterTest, ColliderDestroyedByACallbackGetsNoFurtherReports) {
  GameObject* floor = Floor("Floor", true);
  floor->AddComponent<Destroyer>();
  // Silences the floor's log while its Destroyer stays active, leaving the ball's own lines as the
  // only possible entries.
  floor->GetComponent<ContactLog>()->SetEnabled(false);
  Ball({0.0f, 1.0f, 0.0f});
  // In 1.2 seconds a surviving ball would also have left the zone, so a missing destruction would
  // show up as an exit line.
  Frames(60, kStep);
  // The ball may hear of the zone before the zone's destroyer runs, but never of anything afterwards.
  EXPECT_LE(log.size(), 1u);
  // Also passes on an empty log, which is the outcome when the destroyer runs before the ball's
  // own callback.
  for (const auto& line : log) EXPECT_EQ(line, "ball enter Floor");
}

TEST_F(ContactReporterTest, StaticCollidersDoNotReportEachOther) {
  // The wall is created at the same place as the floor, so the two overlap; with no rigidbody on
  // either, no contact is due.
  Floor("Floor", true);
  GameObject* wall = GameObject::Create("wall");
  wall->AddComponent<BoxCollider>();
  wall->AddComponent<ContactLog>(&log);
  Frames(5, kStep);
  EXPECT_TRUE(log.empty());
}

}  // namespace
