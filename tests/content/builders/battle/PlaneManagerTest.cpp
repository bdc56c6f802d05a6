#include <gtest/gtest.h>

#include <climits>

#include "content/builders/battle/PoolTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyMaterial.h"
#include "game/assets/BasePool.h"
#include "game/battle/TargetManager.h"
#include "game/core/AppData.h"
#include "game/scenery/MeteoriteManager.h"
#include "game/scenery/MeteoriteMove.h"
#include "game/scenery/PlaneManager.h"
#include "support/RecordFixture.h"

namespace {

using engine::GameObject;
using engine::RenderSettings;
using engine::SkyMaterial;

constexpr float kFrame = 1.0f / 60.0f;

// An arena of theme `id`: only its level owner, which is what PlaneManager reads.
engine::Resources::Template Arena(int id) {
  // The id is captured by value because the template is called later, after Arena has returned.
  return [id](GameObject* parent) {
    GameObject* root = GameObject::Create("Arena", parent);
    root->AddComponent<TargetManager>()->id = id;
    return root;
  };
}

// Reads the live skybox in the order top, middle, bottom, which is the order of the columns in the
// manager's own colour tables.
PlaneManager::SkyColors Sky() {
  return {RenderSettings::skybox->GetColor(SkyMaterial::kTopColor),
          RenderSettings::skybox->GetColor(SkyMaterial::kMiddleColor),
          RenderSettings::skybox->GetColor(SkyMaterial::kBottomColor)};
}

void ExpectSky(const PlaneManager::SkyColors& expected) {
  const PlaneManager::SkyColors sky = Sky();
  for (int c = 0; c < 3; ++c)
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(sky[c][k], expected[c][k]) << "column " << c << " channel " << k;
}

class PlaneManagerTest : public RecordFixture {
 protected:
  void SetUp() override {
    RecordFixture::SetUp();
    RenderSettings::Reset();
    GameObject* object = GameObject::Create("PlaneManager");
    // The object stays off until every arena template is in place, so that nothing the component
    // does on activation can meet an empty list.
    object->SetActive(false);
    manager = object->AddComponent<PlaneManager>();
    // The template at index 0 carries id 1, so GetPlaneID reads as a theme number counted from 1.
    // The tutorial arena gets 6, which no ordinary theme uses, so the two cannot be confused.
    for (int id = 1; id <= PlaneManager::kThemes; ++id) manager->planes.push_back(Arena(id));
    manager->planeGuide = Arena(6);
    object->SetActive(true);
  }
  void TearDown() override {
    RenderSettings::Reset();
    RecordFixture::TearDown();
  }
  // With this guide step recorded, Init takes the ordinary level path instead of the tutorial
  // arena.
  void FinishTutorial() { AppData::Instance().completeGuids.push_back(GuideId::PlayGame); }
  int Standing() const {
    int n = 0;
    // A destroyed child stays in the list until the frame ends, so it is left out by its flag;
    // this lets the test count arenas right after a call, without running a frame.
    for (const auto& child : manager->gameObject()->children()) n += child->isDestroying() ? 0 : 1;
    return n;
  }

  PlaneManager* manager = nullptr;
};

// The row starts again at level 100 (index 99), which is reached from the workshop: level 101 flies on to the
// next place as every odd level does, and the largest level stands as near as the first ones.
TEST_F(PlaneManagerTest, CreatPlanePlacesEachLevelFiftyUnitsOnWithItsTheme) {
  struct Case {
    int id;
    glm::vec3 position;
    int theme;
  };
  // The theme is id % 5 + 1 and x is 50 * (id % 100), except that index 99 stands at -50. Index 98
  // gives 4900 and theme 4, and index 100 is back at 0 with theme 1. INT_MAX - 2 ends in 45, so it
  // stands at 45 * 50 = 2250, again with theme 1.
  for (const Case& c : {Case{0, {0, -1, 8}, 1}, Case{2, {100, -1, 8}, 3}, Case{5, {250, -1, 8}, 1},
                        Case{9, {450, -1, 8}, 5}, Case{98, {4900, -1, 8}, 4}, Case{99, {-50, -1, 8}, 5},
                        Case{100, {0, -1, 8}, 1}, Case{INT_MAX - 2, {2250, -1, 8}, 1}}) {
    // The arena of the previous case has to be gone before the next is made, because GetPlaneID
    // reports the oldest one standing.
    manager->ClearPlane();
    Frames(1);
    manager->CreatPlane(c.id);
    ASSERT_TRUE(manager->plane()) << c.id;
    EXPECT_EQ(manager->_plane->name, "Plane" + std::to_string(c.id));
    EXPECT_EQ(manager->plane()->position(), c.position) << c.id;
    EXPECT_EQ(manager->_plane->parent(), manager->gameObject());
    EXPECT_EQ(manager->GetPlaneID(), c.theme) << c.id;
  }
}

TEST_F(PlaneManagerTest, OldArenaKeepsTheThemeUntilItGoesAndNoThirdArenaStands) {
  FinishTutorial();
  // Level 1 is index 0, so Init makes theme 1. Indexes 1 and 2 then add themes 2 and 3, and the
  // reported theme moves from 1 to 2 to 3 as the oldest arena leaves.
  AppData::Instance().curLevel = 1;
  manager->Init();
  Frames(1);
  manager->CreatPlane(1);
  EXPECT_EQ(Standing(), 2);
  EXPECT_EQ(manager->GetPlaneID(), 1) << "the oldest arena still reports its theme";
  manager->CreatPlane(2);
  EXPECT_EQ(Standing(), 2) << "a third arena pushes the oldest out";
  EXPECT_EQ(manager->GetPlaneID(), 2);
  manager->ClearOldPlane();
  EXPECT_EQ(manager->GetPlaneID(), 3) << "an arena removed this frame no longer counts";
  Frames(1);
  EXPECT_EQ(manager->gameObject()->childCount(), 1);
}

TEST_F(PlaneManagerTest, SkyBlendsToTheThemeInOneSecondWhileTheFogChangesAtOnce) {
  const PlaneManager::SkyColors start = Sky();
  manager->ChangeSkyBox(6);  // theme index 1
  EXPECT_EQ(RenderSettings::fogColor, manager->fogColor[1]);
  EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, 36.0f);
  ExpectSky(start);  // the blend reads its start a frame later
  Frames(30);
  const PlaneManager::SkyColors half = Sky();
  // Thirty frames are 30/60 of the one-second blend, so each column should be halfway between its
  // start and its target.
  for (int c = 0; c < 3; ++c)
    EXPECT_NEAR(half[c].g, glm::mix(start[c], manager->colors[1][c], 30.0f * kFrame).g, 1e-4f);
  // This makes 59 frames, 59/60 of the way, so the colour must still fall short of the target; two
  // more frames pass the full second.
  Frames(29);
  EXPECT_NE(Sky()[1], manager->colors[1][1]);
  Frames(2);
  ExpectSky(manager->colors[1]);
}

TEST_F(PlaneManagerTest, ASecondChangeWithinTheSecondBlendsOnFromWhereTheFirstGot) {
  manager->ChangeSkyBox(0);
  // Stops the first blend about halfway, so that its colour differs from both its start and its
  // target.
  Frames(31);
  const PlaneManager::SkyColors reached = Sky();
  manager->ChangeSkyBox(2);
  EXPECT_EQ(RenderSettings::fogColor, manager->fogColor[2]);
  Frames(1);
  const PlaneManager::SkyColors afterRestart = Sky();
  for (int c = 0; c < 3; ++c) {
    // One frame into the second blend the sky has moved 1/60 of the way from the colour it had
    // reached. A restart from the original sky, or a first blend still writing, would give another
    // value.
    const glm::vec4 expected = glm::mix(reached[c], manager->colors[2][c], kFrame);
    EXPECT_NEAR(afterRestart[c].r, expected.r, 1e-4f) << c;
    EXPECT_NEAR(afterRestart[c].b, expected.b, 1e-4f) << c;
  }
  Frames(70);
  ExpectSky(manager->colors[2]);
}

TEST_F(PlaneManagerTest, TutorialArenaGetsItsDuskLookAtOnce) {
  manager->Init();
  ASSERT_TRUE(manager->plane());
  EXPECT_EQ(manager->plane()->position(), glm::vec3(0, -1, 8));
  EXPECT_EQ(manager->GetPlaneID(), 6);
  ExpectSky(PlaneManager::kGuideSky);
  EXPECT_EQ(RenderSettings::fogColor, PlaneManager::kGuideFogColor);
  EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, PlaneManager::kGuideFogDis);
  // Ninety frames last longer than a whole blend, so a blend wrongly started by Init would show up
  // here.
  Frames(90);
  ExpectSky(PlaneManager::kGuideSky);
}

TEST_F(PlaneManagerTest, InitAfterTheTutorialMakesTheLevelsArenaAndBlendsItsSky) {
  FinishTutorial();
  AppData::Instance().curLevel = 7;  // index 6: the second theme, at x = 300
  manager->Init();
  EXPECT_EQ(manager->plane()->position(), glm::vec3(300, -1, 8));
  EXPECT_EQ(manager->GetPlaneID(), 2);
  EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, 36.0f);
  Frames(70);
  ExpectSky(manager->colors[1]);
}

class MeteoriteTest : public EngineFixture {};

TEST_F(MeteoriteTest, AMeteoriteHandedOutAgainGoesBackToThePoolAgain) {
  GameObject* pools = GameObject::Create("PoolManager");
  // The pool manager is switched on only after the scenery pool is listed in it.
  pools->SetActive(false);
  auto* poolManager = pools->AddComponent<PoolManager>();
  auto* scenery = GameObject::Create("SceneryPool", pools)->AddComponent<BasePool>();
  poolManager->infos.push_back({PoolManager::SceneryPool, scenery});
  pools->SetActive(true);
  PoolTemplates::Get("Prefabs/Scenery/Meteorite", PoolManager::SceneryPool);

  GameObject* spawner = GameObject::Create("Sky");
  spawner->AddComponent<MeteoriteManager>();
  Frames(2);
  auto flying = spawner->GetComponentsInChildren<MeteoriteMove>();
  ASSERT_EQ(flying.size(), 2u);
  const engine::Ref<MeteoriteMove> first = flying[0];
  EXPECT_LT(first->transform()->localPosition.x, 20.0f) << "it flies off towards -x";
  // Runs frames until the meteorite is active or parked, as asked, and returns how many it took.
  // The limit of 1000 turns a meteorite that never changes state into a failed check instead of an
  // endless loop.
  auto framesUntil = [&](bool out) {
    int n = 0;
    while (first->gameObject()->activeSelf() != out && n < 1000) {
      Frames(1);
      ++n;
    }
    return n;
  };
  const int flight = int(MeteoriteMove::kFlightSeconds * 60.0f);
  EXPECT_NEAR(framesUntil(false), flight, 2);
  // The first flight ran on a fresh object. These rounds repeat it on a reused one, where a flight
  // time not started anew would leave the meteorite active or park it too early.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(first->gameObject()->parent(), scenery->gameObject());
    framesUntil(true);
    ASSERT_TRUE(first->gameObject()->activeSelf()) << "handed out again, round " << round;
    EXPECT_EQ(first->gameObject()->parent(), spawner);
    EXPECT_GE(first->speed, 10.0f);
    EXPECT_LE(first->speed, 14.0f);
    EXPECT_NEAR(framesUntil(false), flight, 2) << "parked again after its flight, round " << round;
  }
}

}  // namespace
