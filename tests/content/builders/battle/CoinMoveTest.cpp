/*
 * Puts one pig from the left spawner through each way it can be touched and compares the shared
 * DynamicData and AppData values before and after. A thrown knife, a skill knife and a moving
 * blade must each break the pig and pay the income once, and only the thrown knife is checked to
 * raise the streak and charge the skill. The remaining tests cover a score near its limit, the
 * panic near the end of the coin level, and the mesh that copies share. Pig() has to run first,
 * since it builds the arena that ThrowAt takes its knife from.
 */
#include "game/battle/CoinMove.h"

#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/CoinCreat.h"
#include "game/battle/CoinLevel.h"
#include "tests/content/builders/bosses/BossStageFixture.h"

namespace {

// A pig of the level-1 coin level, made by the left spawner, with the stand's knife at hand.
class CoinMoveTest : public BossStageFixture {
 protected:
  // Sets the income to 37 before the spawner runs, so later checks can expect 37 for one broken
  // pig. Returns null when the boss stage or the pig could not be made, which is why each test
  // asserts the result first.
  CoinMove* Pig() {
    BaseBoss* boss = BossStage(1);
    if (!boss) return nullptr;
    AppData::Instance().averageProfit = 37;
    DynamicData::Instance().isCoinLevel = true;
    boss->coinLevel->SetActive(true);
    boss->coinLevel->GetComponent<CoinLevel>()->SetEnabled(false);  // only the pig made here
    CoinCreat* left = boss->coinLevel->GetComponent<CoinLevel>()->left.get();
    left->CreatCoinPig();
    Frames(1);
    return left->go ? left->go->GetComponent<CoinMove>() : nullptr;
  }
};

TEST_F(CoinMoveTest, AThrownKnifeBreaksThePigForExactlyTheIncomeAndFliesOn) {
  CoinMove* pig = Pig();
  ASSERT_TRUE(pig);
  DynamicData& run = DynamicData::Instance();
  run.hitFire = 4;
  run.hitCount = 100;
  Knife* knife = ThrowAt(pig->transform()->position());
  ASSERT_TRUE(knife);
  Frames(1);
  EXPECT_TRUE(pig->isTrigger);
  EXPECT_EQ(run.hitCount, 137) << "the income, whatever the streak";
  EXPECT_EQ(run.hitFire, 5);
  EXPECT_FLOAT_EQ(run.skillRate, CoinMove::kSkillCharge);
  EXPECT_FALSE(pig->coinObj->activeSelf());
  EXPECT_TRUE(pig->boom->activeSelf());
  EXPECT_FALSE(knife->isHit()) << "the knife flies on";
  EXPECT_EQ(pig->transform()->parent()->gameObject(), arena->CurrentKills());
}

TEST_F(CoinMoveTest, ASkillKnifeBreaksThePigWithoutTouchingTheStreak) {
  CoinMove* pig = Pig();
  ASSERT_TRUE(pig);
  DynamicData& run = DynamicData::Instance();
  run.hitFire = 2;
  engine::GameObject* skill = engine::GameObject::Create("KnifeSkill");
  skill->tag = "Skill";
  auto* collider = skill->AddComponent<engine::SphereCollider>();
  pig->OnTriggerEnter(collider);
  // The second touch finds the pig already broken and must add nothing: the score stays at 37
  // instead of reaching 74.
  pig->OnTriggerEnter(collider);
  EXPECT_TRUE(pig->isTrigger);
  EXPECT_EQ(run.hitCount, 37) << "once";
  EXPECT_EQ(run.hitFire, 2);
  EXPECT_FLOAT_EQ(run.skillRate, 0.0f);
}

// A thrown coin knife's blade carries the tag "Player": a trigger on a kinematic body, moved through the pig.
TEST_F(CoinMoveTest, APlayerBladePassingThroughBreaksThePig) {
  CoinMove* pig = Pig();
  ASSERT_TRUE(pig);
  engine::GameObject* blade = engine::GameObject::Create("knife");
  blade->tag = "Player";
  // The blade is assembled while switched off, so it enters the scene with its trigger, its
  // kinematic body and its start position already in place.
  blade->SetActive(false);
  blade->AddComponent<engine::BoxCollider>()->isTrigger = true;
  auto* body = blade->AddComponent<engine::Rigidbody>();
  body->isKinematic = true;
  body->useGravity = false;
  blade->transform()->SetPosition(pig->transform()->position() + glm::vec3(0.0f, -1.0f, 0.0f));
  blade->SetActive(true);
  // From one unit below, steps of 0.1 reach the pig's position after about ten frames; thirty
  // steps end two units above it, so a missed contact ends the loop and fails the check.
  for (int i = 0; i < 30 && !pig->isTrigger; ++i) {
    blade->transform()->SetPosition(blade->transform()->position() + glm::vec3(0.0f, 0.1f, 0.0f));
    Frames(1);
  }
  EXPECT_TRUE(pig->isTrigger);
  EXPECT_EQ(DynamicData::Instance().hitCount, 37);
}

TEST_F(CoinMoveTest, TheIncomeNeverWraps) {
  CoinMove* pig = Pig();
  ASSERT_TRUE(pig);
  AppData::Instance().averageProfit = int64_t(3) << 40;  // far beyond a 32-bit score
  // Only 5 is left below the 64-bit maximum, while the income is 3 * 2^40, so a plain addition
  // would overflow. The score must stop at the maximum instead.
  DynamicData::Instance().hitCount = std::numeric_limits<int64_t>::max() - 5;
  engine::GameObject* skill = engine::GameObject::Create("KnifeSkill");
  skill->tag = "Skill";
  pig->OnTriggerEnter(skill->AddComponent<engine::SphereCollider>());
  EXPECT_EQ(DynamicData::Instance().hitCount, std::numeric_limits<int64_t>::max());
}

TEST_F(CoinMoveTest, PigsPanicInTheLastThreeSeconds) {
  CoinMove* pig = Pig();
  ASSERT_TRUE(pig);
  DynamicData::Instance().pigShowTime = 3.5f;
  Frames(1);
  EXPECT_FALSE(pig->isPig);
  // The limit itself counts: 3.5 seconds leaves the pig calm, and a value of exactly 3.0 must
  // already set the panic.
  DynamicData::Instance().pigShowTime = 3.0f;
  Frames(1);
  EXPECT_TRUE(pig->isPig);
  EXPECT_EQ(pig->anim->currentState(), CoinMove::kPanicState);
}

}  // namespace

TEST_F(CoinMoveTest, EveryPigDrawsTheOneSharedMesh) {
  CoinMove* first = Pig();
  ASSERT_TRUE(first);
  engine::GameObject* second = engine::Prefab::Instantiate(*first->gameObject());
  ASSERT_TRUE(second);
  auto* one = first->coinObj->GetComponent<engine::MeshRenderer>();
  auto* other = second->GetComponent<CoinMove>()->coinObj->GetComponent<engine::MeshRenderer>();
  ASSERT_TRUE(one && other);
  EXPECT_EQ(one->mesh, other->mesh);
}
