/*
 * Checks how a boss loses hit points to thrown knives and skill fans, and what follows each loss:
 * the streak, the next knife, the hearts and the win. BossStage must run first, because it builds
 * the level and sets the arena that ThrowInto takes its knife from. ThrowInto leaves the contact
 * to the next frame, while Volley calls the trigger handlers itself. LevelWin and DynamicData are
 * shared by the whole process, so they are reset around each test.
 */
#include "game/bosses/BaseBoss.h"

#include <gtest/gtest.h>

#include "content/builders/battle/ArenaBuilder.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/assets/BasePool.h"
#include "game/battle/Knife.h"
#include "game/battle/KnifeObj.h"
#include "game/battle/KnifeSkillMove.h"
#include "game/battle/TargetManager.h"
#include "game/bosses/LevelWin.h"
#include "game/core/AppData.h"
#include "game/core/DynamicData.h"
#include "game/scenery/PlaneManager.h"
#include "support/RecordFixture.h"

namespace {

using engine::GameObject;

// A level's arena with the camera's turn to the boss stage done by hand: the boss batch is current and a
// knife waits on its stand. Knives are put into the boss as if they had flown there (there is no camera, so
// the battle is not marked running: a knife out of every view would count as lost).
class BaseBossTest : public RecordFixture {
 protected:
  void SetUp() override {
    RecordFixture::SetUp();
    GameObject* pools = GameObject::Create("PoolManager");
    // The object stays inactive until its list is complete, so nothing that runs on activation
    // meets a half-filled list. The same order is kept for the plane manager below.
    pools->SetActive(false);
    auto* poolManager = pools->AddComponent<PoolManager>();
    for (auto type : {PoolManager::TargetPool, PoolManager::SceneryPool})
      poolManager->infos.push_back({type, GameObject::Create("Pool", pools)->AddComponent<BasePool>()});
    pools->SetActive(true);
    GameObject* planes = GameObject::Create("PlaneManager");
    planes->SetActive(false);
    manager = planes->AddComponent<PlaneManager>();
    for (int theme = 1; theme <= PlaneManager::kThemes; ++theme)
      manager->planes.push_back(engine::Resources::Load(ArenaBuilder::Path(theme)));
    planes->SetActive(true);
    AppData::Instance().completeGuids.push_back(GuideId::PlayGame);
    // Both objects outlive a test; a pending win or a streak left by an earlier one would change
    // the outcome here.
    LevelWin::Instance().Reset();
    DynamicData::Instance() = DynamicData();
  }
  void TearDown() override {
    LevelWin::Instance().Reset();
    DynamicData::Instance() = DynamicData();
    RecordFixture::TearDown();
  }

  // Builds the stage in a fixed order: the level is set before the plane manager reads it, a frame
  // passes, and then the arena is initialised. Returns null when no arena came up, so callers
  // assert on the result.
  BaseBoss* BossStage(int level) {
    AppData::Instance().curLevel = level;
    manager->Init();
    Frames(1);
    arena = TargetManager::Instance();
    if (!arena) return nullptr;
    arena->Init();
    DynamicData& run = DynamicData::Instance();
    // Normal batches are numbered from 0 to sumBatch - 1, so the index equal to the count is the
    // boss stage: with three batches it is 3.
    arena->curBatch = run.sumBatch;
    arena->ShowKnife();
    Frames(2);
    return arena->boss->GetComponentInChildren<BaseBoss>(true);
  }

  // The stand's knife, in flight with its point in the boss's hit volume.
  Knife* ThrowInto(BaseBoss* boss) {
    Knife* knife = arena->GetKnife();
    if (!knife) return nullptr;
    knife->isLaunching = true;
    // The point lies away from the knife's own origin, so that distance is taken off the target
    // position. With the point 0.5 above the origin, the knife goes 0.5 below the centre and its
    // point ends exactly in the middle.
    const glm::vec3 offset = knife->topKnife->position() - knife->transform()->position();
    knife->transform()->SetPosition(boss->bossCollider->worldCenter() - offset);
    return knife;
  }

  // A fan of skill knives fired by the knife with that id, each touching the boss's hit volume.
  void Volley(BaseBoss* boss, int id, int knives) {
    for (int i = 0; i < knives; ++i) {
      GameObject* skill = GameObject::Create("KnifeSkill");
      skill->tag = "Skill";
      skill->AddComponent<KnifeSkillMove>()->id = id;
      auto* collider = skill->AddComponent<engine::SphereCollider>();
      // The contact is delivered by hand to each component beside the collider, so the hit points
      // can be read straight after the call without running a frame.
      for (const auto& c : boss->bossCollider->gameObject()->components()) c->OnTriggerEnter(collider);
      GameObject::Destroy(skill);
    }
  }

  PlaneManager* manager = nullptr;
  TargetManager* arena = nullptr;
};

TEST_F(BaseBossTest, ThreeStickingKnivesKillTheBossAndEachOtherHitBringsANewKnife) {
  BaseBoss* boss = BossStage(1);
  ASSERT_TRUE(boss);
  for (int hit = 1; hit <= 3; ++hit) {
    Knife* knife = ThrowInto(boss);
    ASSERT_TRUE(knife) << hit;
    Frames(1);
    EXPECT_EQ(boss->hp(), 3 - hit);
    EXPECT_TRUE(knife->isHitBoss);
    EXPECT_EQ(knife->transform()->parent(), boss->knifePoint.get()) << "a knife on a short streak sticks";
    EXPECT_EQ(DynamicData::Instance().hitFire, hit);
    // 20 frames are a third of a second, just past the delay before the next knife. After the
    // third hit the boss is dead and the stand must stay empty.
    Frames(20);  // 0.3 s
    EXPECT_EQ(arena->GetKnife() != nullptr, hit < 3) << "a new knife after hit " << hit;
  }
  EXPECT_FALSE(DynamicData::Instance().isHitBossing);
  EXPECT_FALSE(boss->bossBody->activeSelf());
  EXPECT_TRUE(LevelWin::Instance().pending());
  EXPECT_TRUE(boss->isClearing());
}

TEST_F(BaseBossTest, AKnifeOnAStreakFliesThroughAndStillTakesOnePoint) {
  BaseBoss* boss = BossStage(1);
  ASSERT_TRUE(boss);
  // A streak of 3 before the throw is the first that no longer sticks; the three hits of the kill
  // test start from 0, 1 and 2.
  DynamicData::Instance().hitFire = 3;
  Knife* knife = ThrowInto(boss);
  ASSERT_TRUE(knife);
  Frames(1);
  EXPECT_EQ(boss->hp(), 2);
  EXPECT_NE(knife->transform()->parent(), boss->knifePoint.get());
  Frames(1);
  EXPECT_EQ(boss->hp(), 2) << "the same knife again takes nothing";
}

TEST_F(BaseBossTest, AFinishedKnifeOnlyLogs) {
  BaseBoss* boss = BossStage(1);
  ASSERT_TRUE(boss);
  Knife* knife = ThrowInto(boss);
  ASSERT_TRUE(knife && knife->knifeObj);
  // Marks the knife as already spent before the frame in which it touches the boss, so the contact
  // must leave all 3 points.
  knife->knifeObj->isHit = true;
  Frames(1);
  EXPECT_EQ(boss->hp(), 3);
  EXPECT_TRUE(LoggedContaining(BaseBoss::kFinishedKnife));
}

TEST_F(BaseBossTest, AVolleyTakesOnePointFromEveryBossButTheWitch) {
  // One entry per theme, in order; the last boss keeps its 3 points against any number of skill
  // knives.
  const int expected[] = {2, 2, 2, 2, 3};
  for (int theme = 1; theme <= PlaneManager::kThemes; ++theme) {
    BaseBoss* boss = BossStage(theme);
    ASSERT_TRUE(boss) << theme;
    Volley(boss, 41, 30);
    EXPECT_EQ(boss->hp(), expected[theme - 1]) << "theme " << theme;
    Volley(boss, 42, 30);
    EXPECT_EQ(boss->hp(), expected[theme - 1] == 3 ? 3 : 1) << "a second fan, theme " << theme;
    // The old stage is cleared and given a frame before the next theme is built in the same test.
    manager->ClearPlane();
    Frames(1);
  }
}

TEST_F(BaseBossTest, SettingTheSameOrMoreHitPointsDoesNothing) {
  BaseBoss* boss = BossStage(1);
  ASSERT_TRUE(boss);
  // The boss starts with 3 points, so neither call lowers them. Half a second is longer than the
  // wait for a new knife, so a wrongly started hit would have shown by then.
  boss->SetHp(3);
  boss->SetHp(5);
  Frames(30);
  EXPECT_EQ(arena->GetKnife() != nullptr, true);
  EXPECT_EQ(DynamicData::Instance().hitFire, 0);
  for (const auto& heart : boss->hearts) EXPECT_TRUE(heart->activeSelf());
}

// The swamp boss leaps out of its water and splashes as it breaks the surface; the snow dome lands with dust.
TEST_F(BaseBossTest, TheSwampBossSplashesAndTheSnowDomeLands) {
  BaseBoss* frog = BossStage(3);
  ASSERT_TRUE(frog);
  DynamicData::Instance().isShowBoss = true;
  float highest = -10.0f;
  // Five seconds cover at least one whole leap, as the leaps come four seconds apart.
  for (int i = 0; i < 60 * 5; ++i) {
    Frames(1);
    highest = std::max(highest, frog->transform()->localPosition.y);
  }
  EXPECT_GT(highest, 2.0f) << "it leapt out of the water";
  int splashes = 0;
  for (const auto& child : frog->gameObject()->parent()->children())
    splashes += child->name == "zhaozeEffect" && child->activeSelf();
  EXPECT_GT(splashes, 0);
  manager->ClearPlane();
  Frames(1);

  BaseBoss* dome = BossStage(4);
  ASSERT_TRUE(dome);
  DynamicData::Instance().isShowBoss = true;
  Frames(3 * 60);
  auto* dust = dome->gameObject()->FindDeep("effect", true)->GetComponent<engine::ParticleSystem>();
  ASSERT_TRUE(dust);
  // Either sign is enough, since emission may have ended while its particles are still in the air.
  EXPECT_TRUE(dust->isPlaying() || dust->particleCount() > 0) << "its landings raise dust";
}

}  // namespace
