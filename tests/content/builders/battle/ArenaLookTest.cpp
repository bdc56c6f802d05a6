/*
 * Renders the battle arenas into an offscreen window and checks the pictures and the scene behind
 * them. The fixture sets up the light, pools and plane manager; ShowLevel then adds a camera,
 * builds the arena, lets the game's own routines run for a number of frames and takes a picture.
 * Tests that go through all themes have to clear the arena, the camera and the guide record before
 * the next round, because ShowLevel adds to what is there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/builders/battle/ArenaBuilder.h"
#include "content/builders/battle/BattleWorld.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/assets/BasePool.h"
#include "game/battle/BatchItem.h"
#include "game/battle/Knife.h"
#include "game/battle/MainCameraManager.h"
#include "game/battle/Target.h"
#include "game/battle/TargetManager.h"
#include "game/core/AppData.h"
#include "game/core/DynamicData.h"
#include "game/scenery/PlaneManager.h"
#include "support/OffscreenWindow.h"
#include "support/RecordFixture.h"

namespace {

using engine::GameObject;

// Each arena as the battle first shows it: the camera at its place for the level, the first batch placed
// by the level's own routines and a knife on the first stand.
class ArenaLookTest : public RecordFixture {
 protected:
  void SetUp() override {
    const char* whyNot = "";
    window = OpenOffscreenWindow(&whyNot);
    // Skipping leaves SetUp at once, so the base fixture is not set up on a machine that cannot
    // open the window.
    if (!window) GTEST_SKIP() << whyNot;
    RecordFixture::SetUp();
    engine::RenderSettings::Reset();
    BattleWorld::AddPools();
    GameObject* sun = GameObject::Create("mainLight");
    sun->transform()->SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<engine::Light>()->intensity = 0.75f;
    manager = BattleWorld::AddPlaneManager();
  }
  void TearDown() override {
    // TearDown runs even after a skip, and then there is nothing set up to take down.
    if (!window) return;
    engine::RenderSettings::Reset();
    RecordFixture::TearDown();
  }

  // The battle camera of level index `levelIndex`.
  void Camera(int levelIndex) {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform()->localPosition = MainCameraManager::RigPosition(levelIndex);
    camera->transform()->SetLocalEulerAngles({MainCameraManager::kRigTilt, 0.0f, 0.0f});
    camera->AddComponent<engine::Camera>()->fieldOfView = MainCameraManager::kFieldOfView;
  }

  // Shows level `level`, counted from 1, and returns its picture, or null when no arena came up.
  // The order matters: the guide record and the level are set before Init, and the arena is looked
  // up only after a frame has passed.
  std::shared_ptr<engine::Texture> ShowLevel(int level, bool tutorial, const std::string& name) {
    AppData& data = AppData::Instance();
    // With PlayGame recorded as complete the ordinary arena is built; leaving it out gives the
    // tutorial arena.
    if (!tutorial) data.completeGuids.push_back(GuideId::PlayGame);
    data.curLevel = level;
    // Levels count from 1, the camera's places from 0.
    Camera(level - 1);
    manager->Init();
    Frames(1);
    TargetManager* arena = TargetManager::Instance();
    // ASSERT_TRUE cannot be used in a function that returns a value, so the null result is left
    // for the callers to assert.
    EXPECT_TRUE(arena);
    if (!arena) return nullptr;
    arena->Init();
    DynamicData::Instance().isBegain = true;
    // Gives the first batch's routines time to play before the knife is put on the stand.
    Frames(40);
    arena->ChangeKnife();
    Frames(40);
    return Shoot(*window, name);
  }

  std::unique_ptr<engine::Window> window;
  PlaneManager* manager = nullptr;
};

// The sky at the top edge of the picture: the camera looks 5 degrees down with a 60 degree view.
glm::vec4 SkyAtTopEdge() {
  // Half the view is 30 degrees, less the 5 of tilt: the top edge looks 25 degrees above the
  // horizon, and the sine of that, about 0.42, is the height handed to the sky.
  return engine::RenderSettings::skybox->ColorAt(std::sin(glm::radians(30.0f - MainCameraManager::kRigTilt)));
}

void ExpectNear(const glm::vec4& seen, const glm::vec4& expected, const std::string& what) {
  // Compares red, green and blue only; 0.04 is about 10 steps of an 8-bit channel.
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(seen[k], expected[k], 0.04f) << what << " channel " << k;
}

TEST_F(ArenaLookTest, EachArenaAtItsFirstStage) {
  for (int theme = 1; theme <= PlaneManager::kThemes; ++theme) {
    auto picture = ShowLevel(theme, false, "Arena" + std::to_string(theme));
    ASSERT_TRUE(picture);
    // Samples the middle column one row in from the edge, where only sky is expected.
    ExpectNear(picture->PixelAt(picture->width() / 2, 1), SkyAtTopEdge(), "sky of theme " + std::to_string(theme));
    EXPECT_EQ(TargetManager::Instance()->GetBatchCount() > 0, true) << theme;
    manager->ClearPlane();
    for (engine::Camera* camera : engine::Camera::allCameras()) GameObject::Destroy(camera->gameObject());
    // Takes PlayGame out again, so that each round starts from the same record and ShowLevel adds
    // it afresh.
    AppData::Instance().completeGuids = {GuideId::None};
    Frames(1);
  }
}

TEST_F(ArenaLookTest, TwoArenasHalfwayThroughTheFlight) {
  ASSERT_TRUE(ShowLevel(1, false, "ArenaFlightStart"));
  // Adds the arena of level index 1 beside the first, which stays; hence the two children expected
  // below.
  manager->CreatPlane(1);
  Frames(2);
  engine::Camera* camera = engine::Camera::main();
  const glm::vec3 from = MainCameraManager::RigPosition(0), to = MainCameraManager::RigPosition(1);
  // The midpoint between the camera places of level indices 0 and 1, raised by 10 units.
  camera->transform()->localPosition = (from + to) * 0.5f + glm::vec3(0.0f, 10.0f, 0.0f);
  camera->transform()->LookAt(manager->plane()->position());
  camera->fieldOfView = 100.0f;
  auto picture = Shoot(*window, "ArenaFlight");
  ASSERT_TRUE(picture);
  EXPECT_EQ(manager->gameObject()->childCount(), 2);
}

// The boss stage of each theme, the camera turned round the arena as the stage turns do.
TEST_F(ArenaLookTest, EachBossStage) {
  for (int theme = 1; theme <= PlaneManager::kThemes; ++theme) {
    ASSERT_TRUE(ShowLevel(theme, false, "ArenaBossStart"));
    TargetManager* arena = TargetManager::Instance();
    engine::Camera* camera = engine::Camera::main();
    // One turn of 60 degrees for each batch after the first: an arena of 4 batches would be turned
    // by 180 degrees to face its last.
    camera->transform()->RotateAround(manager->plane()->position(), {0.0f, -1.0f, 0.0f},
                                      60.0f * float(arena->sumBatch - 1));
    Frames(2);
    EXPECT_TRUE(Shoot(*window, "ArenaBoss" + std::to_string(theme)));
    // The boss must hang under the last batch, whose index is sumBatch - 1.
    EXPECT_EQ(arena->boss->parent(), arena->batchItems[arena->sumBatch - 1]->gameObject());
    manager->ClearPlane();
    GameObject::Destroy(camera->gameObject());
    AppData::Instance().completeGuids = {GuideId::None};
    Frames(1);
  }
}

// The effects of a streak: a fire knife on the stand and a target bursting into chips with a flash.
TEST_F(ArenaLookTest, FireKnifeAndASmash) {
  ASSERT_TRUE(ShowLevel(2, false, "ArenaSmashStart"));
  TargetManager* arena = TargetManager::Instance();
  Target* target = arena->GetBatchItem()->GetTarget();
  Knife* knife = arena->GetKnife();
  // Both are dereferenced next, so a missing one has to end the test here.
  ASSERT_TRUE(target && knife);
  // The effects are switched on by hand, so the picture needs neither a streak nor a thrown knife.
  knife->fire->SetActive(true);
  target->target->SetActive(false);
  target->boom->SetActive(true);
  // A few frames let the chips and the flash develop before the picture is taken.
  Frames(6);
  auto picture = Shoot(*window, "ArenaSmash");
  ASSERT_TRUE(picture);
}

// Runs with PlayGame not recorded, the one case here that leads to the tutorial arena, and checks
// its sky like that of the themes.
TEST_F(ArenaLookTest, TutorialArenaAtItsFirstStage) {
  auto picture = ShowLevel(1, true, "ArenaGuide");
  ASSERT_TRUE(picture);
  ExpectNear(picture->PixelAt(picture->width() / 2, 1), SkyAtTopEdge(), "the tutorial's dusk sky");
}

}  // namespace
