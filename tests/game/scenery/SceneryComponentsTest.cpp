/*
 * Runs small scenery components on bare objects and compares transforms, texture offset or
 * particle state after a set number of frames. Time is counted at 60 frames a second, so
 * Frames(60) is one second and a speed in degrees a second can be read straight from the resulting
 * angle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/scenery/Aperture.h"
#include "game/scenery/Aperture2.h"
#include "game/scenery/Bolt.h"
#include "game/scenery/Cloud.h"
#include "game/scenery/DestroyParticle.h"
#include "game/scenery/ScaleObj.h"
#include "game/scenery/Side.h"
#include "game/scenery/StoneRote.h"
#include "game/scenery/StoneSelfRotate.h"
#include "game/scenery/Waterfall.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

class SceneryComponentsTest : public EngineFixture {
 protected:
  void TearDown() override {
    // timeScale is static, so the zero set by the waterfall test would otherwise carry over into
    // tests that run after it.
    engine::Time::timeScale = 1.0f;
    EngineFixture::TearDown();
  }
};

// Where each turning piece points after one second: its own axis turns, or it circles a point.
TEST_F(SceneryComponentsTest, TurningPiecesTurnTheirWayAtTheirSpeed) {
  struct Case {
    std::string name;
    std::function<void(GameObject*, GameObject*)> add;
    glm::vec3 position;  // after one second, starting at (0, 0, -10) round a centre at the origin
    glm::vec3 axis;      // local axis that the turn is read from
    glm::vec3 pointsTo;  // where that axis points after one second
  };
  // Sines and cosines of one second's turn: 20, 30 and 15 degrees. A turn of -20 degrees about z
  // takes the local x axis to (cos 20, -sin 20, 0), about (0.94, -0.34, 0).
  const float c20 = std::cos(glm::radians(20.0f)), s20 = std::sin(glm::radians(20.0f));
  const float c30 = std::cos(glm::radians(30.0f)), s30 = std::sin(glm::radians(30.0f));
  const float c15 = std::cos(glm::radians(15.0f)), s15 = std::sin(glm::radians(15.0f));
  const Case cases[] = {
      {"Aperture",
       [](GameObject* o, GameObject*) { o->AddComponent<Aperture>(); },
       {0, 0, -10},
       {1, 0, 0},
       {c20, -s20, 0}},
      {"Aperture2",
       [](GameObject* o, GameObject*) { o->AddComponent<Aperture2>(); },
       {0, 0, -10},
       {1, 0, 0},
       {c30, -s30, 0}},
      {"StoneSelfRotate",
       [](GameObject* o, GameObject*) { o->AddComponent<StoneSelfRotate>(); },
       {0, 0, -10},
       {0, 0, 1},
       {s15, 0, c15}},
      {"StoneRote",
       [](GameObject* o, GameObject* centre) { o->AddComponent<StoneRote>()->target = centre->transform(); },
       {-10 * s15, 0, -10 * c15},
       {0, 0, 1},
       {s15, 0, c15}},
  };
  // StoneRote is the one case whose position changes: 15 degrees round the centre take (0, 0, -10)
  // to about (-2.59, 0, -9.66).
  for (const Case& c : cases) {
    GameObject* centre = GameObject::Create("Centre");
    GameObject* piece = GameObject::Create(c.name);
    piece->transform()->localPosition = {0, 0, -10};
    c.add(piece, centre);
    Frames(60);
    const glm::vec3 at = piece->transform()->position();
    const glm::vec3 axis = piece->transform()->rotation() * c.axis;
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(at[k], c.position[k], 0.05f) << c.name << " position " << k;
      EXPECT_NEAR(axis[k], c.pointsTo[k], 0.01f) << c.name << " axis " << k;
    }
    GameObject::Destroy(centre);
    GameObject::Destroy(piece);
    Frames(1);
  }
}

TEST_F(SceneryComponentsTest, ACloudFacesWhatItCircles) {
  GameObject* centre = GameObject::Create("Centre");
  GameObject* cloud = GameObject::Create("Cloud");
  cloud->transform()->localPosition = {10, 5, 0};
  auto* drift = cloud->AddComponent<Cloud>();
  drift->target = centre->transform();
  drift->speed = 30.0f;
  Frames(60);
  EXPECT_NEAR(glm::length(glm::vec2(cloud->transform()->position().x, cloud->transform()->position().z)), 10.0f, 0.01f);
  EXPECT_NEAR(cloud->transform()->position().y, 5.0f, 1e-4f);
  // The height difference counts here: facing level from (10, 5, 0) would give a dot product of
  // about 10 / 11.18 = 0.89, so the cloud has to tilt down to pass 0.99.
  const glm::vec3 toCentre = glm::normalize(-cloud->transform()->position());
  EXPECT_GT(glm::dot(cloud->transform()->forward(), toCentre), 0.99f);
}

TEST_F(SceneryComponentsTest, ASideFollowsItsTargetsTurn) {
  GameObject* ring = GameObject::Create("Ring");
  ring->AddComponent<Aperture2>();
  GameObject* back = GameObject::Create("Back");
  back->AddComponent<Side>()->target = ring->transform();
  Frames(20);
  // Exact equality, with no tolerance: the side must take on the turn made in the same frame,
  // since one frame late would be 30 / 60 = 0.5 degrees off.
  EXPECT_EQ(back->transform()->localRotation, ring->transform()->localRotation);
}

TEST_F(SceneryComponentsTest, AWaterfallFlowsOnWhileTheGameIsPaused) {
  auto material = std::make_shared<engine::Material>();
  GameObject* fall = GameObject::Create("Waterfall");
  auto* flow = fall->AddComponent<Waterfall>();
  flow->material = material;
  flow->speedX = 0.0f;
  flow->speedY = -2.0f;
  // Half a second at -2 a second gives -1, and with the scale at 0 that movement has to come from
  // unscaled time.
  engine::Time::timeScale = 0.0f;
  Frames(30);
  EXPECT_NEAR(material->mainTextureOffset.x, 0.0f, 1e-5f);
  EXPECT_NEAR(material->mainTextureOffset.y, -1.0f, 1e-3f);
}

TEST_F(SceneryComponentsTest, LightningStrikesEveryFiveToSevenSeconds) {
  GameObject* storm = GameObject::Create("Bolt");
  auto* bolt = storm->AddComponent<class Bolt>();
  auto* flash = GameObject::Create("Flash", storm)->AddComponent<engine::ParticleSystem>();
  flash->playOnAwake = false;
  bolt->particle = flash;
  Frames(5 * 60 - 2);
  EXPECT_FALSE(flash->isPlaying());
  Frames(4);
  EXPECT_TRUE(flash->isPlaying());
  for (int strike = 0; strike < 5; ++strike) {
    const float next = bolt->tempTime;
    EXPECT_TRUE(next == 5.0f || next == 6.0f || next == 7.0f) << next;
    // Stopped so that isPlaying below proves a new strike; the 2 extra frames give leeway, e.g. 6
    // * 60 + 2 = 362.
    flash->Stop(true);
    Frames(int(next * 60.0f) + 2);
    EXPECT_TRUE(flash->isPlaying()) << strike;
  }
}

TEST_F(SceneryComponentsTest, APulseEveryFiveSecondsAndAnEffectGoneAfterItsTime) {
  GameObject* crystal = GameObject::Create("Crystal");
  crystal->AddComponent<ScaleObj>();
  GameObject* burst = GameObject::Create("Burst");
  burst->AddComponent<DestroyParticle>();
  // The Ref turns false once its object is destroyed, which the plain pointer could not tell.
  const engine::Ref<GameObject> effect = burst;
  Frames(85);
  EXPECT_TRUE(effect) << "still there before 1.5 s";
  Frames(10);
  EXPECT_FALSE(effect) << "gone after 1.5 s";
  // Brings the total to 85 + 10 + 199 = 294 frames, 6 short of the pulse; the 30 sampled next
  // cover its 18 frames (0.3 s) from start to end.
  Frames(5 * 60 - 95 - 6);
  EXPECT_FLOAT_EQ(crystal->transform()->localScale.x, 1.0f) << "no pulse before five seconds";
  float peak = 1.0f;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    peak = std::max(peak, crystal->transform()->localScale.x);
  }
  EXPECT_NEAR(peak, 1.15f, 0.005f);
  EXPECT_NEAR(crystal->transform()->localScale.x, 1.0f, 1e-4f) << "back to its size after 0.3 s";
}

}  // namespace
