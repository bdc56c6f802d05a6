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
#include "game/battle/MainCameraManager.h"
#include "game/battle/TargetManager.h"
#include "game/bosses/BaseBoss.h"
#include "game/core/AppData.h"
#include "game/core/DynamicData.h"
#include "game/scenery/PlaneManager.h"
#include "support/OffscreenWindow.h"
#include "support/RecordFixture.h"

namespace {

using engine::GameObject;

// Each boss as the player meets it: the camera turned to the boss stage of level 1 to 5 and the boss
// revealed. The pictures are kept for people to look at; the test checks that the boss stands in view.
class BossLookTest : public RecordFixture {
 protected:
  void SetUp() override {
    const char* whyNot = "";
    window = OpenOffscreenWindow(&whyNot);
    if (!window) GTEST_SKIP() << whyNot;
    RecordFixture::SetUp();
    engine::RenderSettings::Reset();
    BattleWorld::AddPools();
    GameObject* sun = GameObject::Create("mainLight");
    sun->transform()->SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<engine::Light>()->intensity = 0.75f;
    manager = BattleWorld::AddPlaneManager();
    AppData::Instance().completeGuids.push_back(GuideId::PlayGame);
  }
  void TearDown() override {
    if (!window) return;
    engine::RenderSettings::Reset();
    RecordFixture::TearDown();
  }

  // The camera of level index L turned on to the stage of batch `stage`, as the stage turns leave it.
  engine::Camera* CameraAt(int levelIndex, int stage) {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform()->localPosition = MainCameraManager::RigPosition(levelIndex);
    camera->transform()->SetLocalEulerAngles({MainCameraManager::kRigTilt, 0.0f, 0.0f});
    camera->transform()->RotateAround(manager->plane()->position(), {0.0f, -1.0f, 0.0f}, 60.0f * float(stage));
    auto* lens = camera->AddComponent<engine::Camera>();
    lens->fieldOfView = MainCameraManager::kFieldOfView;
    return lens;
  }

  BaseBoss* RevealBoss(int level) {
    AppData::Instance().curLevel = level;
    manager->Init();
    Frames(1);
    TargetManager* arena = TargetManager::Instance();
    if (!arena) return nullptr;
    arena->Init();
    DynamicData& run = DynamicData::Instance();
    arena->curBatch = run.sumBatch;
    camera = CameraAt(level - 1, arena->curBatch);
    run.isShowBoss = true;
    Frames(90);
    return arena->boss ? arena->boss->GetComponentInChildren<BaseBoss>(true) : nullptr;
  }

  void Clear() {
    manager->ClearPlane();
    for (engine::Camera* lens : engine::Camera::allCameras()) GameObject::Destroy(lens->gameObject());
    DynamicData::Instance().isShowBoss = false;
    Frames(1);
  }

  std::unique_ptr<engine::Window> window;
  PlaneManager* manager = nullptr;
  engine::Camera* camera = nullptr;
};

TEST_F(BossLookTest, EachBossRevealedOnItsStage) {
  const char* names[] = {"Disco", "Lava", "Khazra", "Semicircle", "Witch"};
  for (int theme = 1; theme <= PlaneManager::kThemes; ++theme) {
    BaseBoss* boss = RevealBoss(theme);
    ASSERT_TRUE(boss) << theme;
    EXPECT_EQ(boss->hp(), 3) << theme;
    Shoot(*window, std::string("Boss") + names[theme - 1]);
    const glm::vec3 onScreen = camera->WorldToScreenPoint(boss->transform()->position());
    EXPECT_GT(onScreen.z, 0.0f) << names[theme - 1] << " stands in front of the camera";
    Clear();
  }
}

// The disco beaten: its coin level with pigs crossing, then the treasure box open on the ground.
TEST_F(BossLookTest, CoinLevelAndOpenedBox) {
  BaseBoss* boss = RevealBoss(1);
  ASSERT_TRUE(boss);
  boss->SetHp(0);
  Frames(60 * 9);  // the banner's wait, then six seconds of pigs
  EXPECT_TRUE(DynamicData::Instance().isCoinLevel);
  Shoot(*window, "BossCoinLevel");
  Frames(60 * 12 + 10);  // the rest of the coin level, then the box shows
  ASSERT_TRUE(boss->box);
  boss->box->transform()->LookAt(camera->transform()->position());  // as it turns to the rig in the game
  Frames(60 * 2);
  EXPECT_TRUE(boss->box->activeInHierarchy());
  EXPECT_TRUE(boss->box->GetChild(1)->activeSelf()) << "the box has opened";
  Shoot(*window, "BossBoxOpened");
}

}  // namespace
