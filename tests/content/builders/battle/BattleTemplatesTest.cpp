/*
 * Instantiates the arena, target and knife prefabs by resource path and checks the wiring that
 * game code relies on: references, tags, layers, ids, active flags and the order of children.
 * Arenas are read through their TargetManager, whose parallel lists must agree index by index,
 * while targets and knives are explored from the root of the instance. The checks look at freshly
 * built objects before a frame has run on them; frames are stepped only to let destroyed instances
 * go.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeindex>

#include "content/builders/battle/ArenaBuilder.h"
#include "content/builders/battle/ArenaLayout.h"
#include "content/builders/battle/KnifeTemplate.h"
#include "content/builders/battle/TargetTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/BaseTarget.h"
#include "game/battle/BatchItem.h"
#include "game/battle/Knife.h"
#include "game/battle/KnifeManager.h"
#include "game/battle/KnifeObj.h"
#include "game/battle/KnifeShock.h"
#include "game/battle/KnifeSkillMove.h"
#include "game/battle/Target.h"
#include "game/battle/TargetManager.h"
#include "game/battle/TargetMove.h"
#include "game/battle/TargetObj.h"
#include "game/scenery/Aperture.h"
#include "game/scenery/Aperture2.h"
#include "game/scenery/Bolt.h"
#include "game/scenery/Cloud.h"
#include "game/scenery/DestroyParticle.h"
#include "game/scenery/MeteoriteManager.h"
#include "game/scenery/ScaleObj.h"
#include "game/scenery/Side.h"
#include "game/scenery/StoneRote.h"
#include "game/scenery/StoneSelfRotate.h"
#include "game/scenery/Waterfall.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

class BattleTemplatesTest : public EngineFixture {};

// Both conditions must hold on the same collider. A trigger tagged "Plane" does not answer a query
// for a solid "Plane", even if some other collider in the arena is solid.
bool HasTagged(const GameObject& root, const std::string& tag, bool trigger) {
  for (engine::Collider* c : root.GetComponentsInChildren<engine::Collider>(true))
    if (c->gameObject()->tag == tag && c->isTrigger == trigger) return true;
  return false;
}

// The names go into a set, so a component found several times in one arena, or in several arenas,
// counts once.
template <class T>
void Note(const GameObject& root, std::set<std::string>& used, const char* name) {
  if (!root.GetComponentsInChildren<T>(true).empty()) used.insert(name);
}

TEST_F(BattleTemplatesTest, EveryArenaIsARingOfCompleteStages) {
  std::set<std::string> used;
  // The upper bound is included: kGuideTheme is the last number, and it takes the guide path
  // instead of a numbered one. The tutorial arena therefore passes through the same checks as the
  // ordinary themes.
  for (int theme = 1; theme <= ArenaBuilder::kGuideTheme; ++theme) {
    const std::string path = theme == ArenaBuilder::kGuideTheme ? ArenaBuilder::GuidePath() : ArenaBuilder::Path(theme);
    GameObject* arena = engine::Resources::Instantiate(path);
    // ASSERT leaves the whole test, because everything below dereferences the arena. The themes
    // after a missing one are then not looked at.
    ASSERT_TRUE(arena) << path;
    auto* level = arena->GetComponent<TargetManager>();
    ASSERT_TRUE(level) << path;
    EXPECT_EQ(level->id, theme);
    const size_t stages = ArenaLayout::kStages;
    // These are parallel lists with one entry per stage. The loop below reads six of them with the
    // same index i, so a list of another length would pair a batch with the wrong stand, flag or
    // kill holder.
    for (size_t n : {level->batchItems.size(), level->stages.size(), level->flags.size(), level->particles.size(),
                     level->vector3s.size(), level->targetKills.size(), level->knifeStages.size()})
      EXPECT_EQ(n, stages) << path;
    for (size_t i = 0; i < stages; ++i) {
      BatchItem* batch = level->batchItems[i].get();
      ASSERT_TRUE(batch && level->stages[i] && level->flags[i] && level->particles[i] && level->targetKills[i]);
      // vector3s repeats the place of each batch in local coordinates, and the comparison is
      // exact, so moving a batch means changing both.
      EXPECT_EQ(batch->transform()->localPosition, level->vector3s[i]);
      EXPECT_EQ(batch->gameObject()->parent(), level->stages[i]->gameObject()->parent())
          << "batch and stand share the stage node";
      EXPECT_FALSE(level->flags[i]->activeSelf());
      ASSERT_EQ(batch->targets.size(), 1u);
      EXPECT_TRUE(batch->targets[0] && batch->targets[0]->GetComponent<BaseTarget>());
      // The distance is taken in the ground plane from the stage node's local x and z, leaving
      // height out. Nodes at (9.74, 2, 0) and (0, 0, -9.74) both lie on the ring.
      const float ring = glm::length(glm::vec2(batch->gameObject()->parent()->transform()->localPosition.x,
                                               batch->gameObject()->parent()->transform()->localPosition.z));
      EXPECT_NEAR(ring, 9.74f, 0.01f);
    }
    ASSERT_TRUE(level->boss);
    EXPECT_GE(level->boss->childCount(), 1) << "the boss holder holds the theme's boss";
    EXPECT_TRUE(level->targetPoint);
    ASSERT_TRUE(level->weather);
    EXPECT_FALSE(level->weather->activeSelf());
    EXPECT_TRUE(HasTagged(*arena, "Plane", false)) << path;
    EXPECT_TRUE(HasTagged(*arena, "Floor", true)) << path;
    Note<MeteoriteManager>(*arena, used, "MeteoriteManager");
    // The word class makes the lookup find the type even where a function, variable or enumerator
    // with the same name would hide it.
    Note<class Bolt>(*arena, used, "Bolt");
    Note<Cloud>(*arena, used, "Cloud");
    Note<StoneRote>(*arena, used, "StoneRote");
    Note<StoneSelfRotate>(*arena, used, "StoneSelfRotate");
    Note<Waterfall>(*arena, used, "Waterfall");
    Note<Aperture>(*arena, used, "Aperture");
    Note<Aperture2>(*arena, used, "Aperture2");
    Note<Side>(*arena, used, "Side");
    Note<ScaleObj>(*arena, used, "ScaleObj");
    // Destruction is completed by stepping a frame, so each arena is gone before the next theme is
    // instantiated.
    GameObject::Destroy(arena);
    Frames(1);
  }
  // The total is gathered over all themes, so a single arena may lack some components. It equals
  // the number of Note calls above and has to change together with them.
  EXPECT_EQ(used.size(), 10u) << "every scenery component stands in some arena";
}

TEST_F(BattleTemplatesTest, TutorialArenaHoldsItsTargetsMarksAndBoss) {
  GameObject* arena = engine::Resources::Instantiate(ArenaBuilder::GuidePath());
  auto* level = arena->GetComponent<TargetManager>();
  // Batches 0 to 2 hold three targets each. Index 3 is left out here because it holds the boss,
  // which is checked after the loop.
  for (int b = 0; b < 3; ++b) {
    GameObject* container = level->batchItems[b]->gameObject();
    ASSERT_EQ(container->childCount(), 3) << b;
    for (int k = 0; k < 3; ++k) {
      auto* target = container->GetChild(k)->GetComponentInChildren<Target>(true);
      ASSERT_TRUE(target && target->lightTarget && target->core);
      EXPECT_EQ(target->lightTarget->activeSelf(), k == 0) << "only the first target of a batch is lit";
      EXPECT_EQ(target->core->tag, "Core");
      // The core has its own collider on the aiming layer, besides the Target component that
      // refers to it.
      EXPECT_EQ(target->core->layer, KnifeShock::kAimLayer);
      EXPECT_TRUE(target->core->GetComponent<engine::Collider>());
    }
  }
  EXPECT_EQ(level->boss->parent(), level->batchItems[3]->gameObject()) << "the boss waits in the fourth batch";
}

TEST_F(BattleTemplatesTest, TargetsHaveEveryPartATargetNeeds) {
  // The kind number is used twice: it selects the prefab path and must come back as the id of the
  // BaseTarget on the root.
  for (int kind = 1; kind <= 6; ++kind) {
    GameObject* unit = engine::Resources::Instantiate(TargetTemplate::Path(kind));
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->GetComponent<BaseTarget>()->id, kind);
    EXPECT_EQ(unit->GetComponent<BaseTarget>()->poolType, PoolManager::TargetPool);
    auto* target = unit->GetComponentInChildren<Target>();
    ASSERT_TRUE(target);
    EXPECT_TRUE(target->target && target->boom && target->targetMove);
    EXPECT_FALSE(target->boom->activeSelf());
    EXPECT_EQ(target->gameObject()->tag, "Target");
    EXPECT_EQ(target->gameObject()->layer, KnifeShock::kAimLayer) << "the aiming ray sees targets";
    EXPECT_TRUE(target->GetComponent<engine::Collider>());
    EXPECT_TRUE(target->GetComponent<engine::Rigidbody>()->isKinematic);
    // A child lookup returns the first match, so this pins the order of parts in the prefab. A
    // collider placed ahead of the target's own would be returned instead and fail the comparison.
    EXPECT_EQ(unit->GetComponentInChildren<engine::Collider>(), target->GetComponent<engine::Collider>())
        << "placement tests the target's own collider first";
    EXPECT_TRUE(unit->GetComponentInChildren<TargetObj>()->target == target);
  }
}

TEST_F(BattleTemplatesTest, KnivesHangFromTheStandPointFirst) {
  for (int n = 1; n <= KnifeTemplate::kLevels; ++n) {
    // The path comes from KnifeManager and the number of levels from KnifeTemplate, so this also
    // proves that the two agree for each level.
    GameObject* root = engine::Resources::Instantiate(KnifeManager::KnifePath(n));
    ASSERT_TRUE(root) << n;
    auto* knife = root->GetComponent<Knife>();
    ASSERT_TRUE(knife);
    EXPECT_TRUE(knife->topTrail && knife->bottomTrail && knife->gas && knife->chopping && knife->fire &&
                knife->knifeObj && knife->knife && knife->topKnife && knife->bottomKnife && knife->rigid &&
                knife->knifeShock);
    EXPECT_TRUE(root->GetComponent<engine::Collider>()->isTrigger) << "a trigger until thrown";
    EXPECT_TRUE(knife->knife->GetComponent<engine::Collider>() && knife->knife->GetComponent<engine::Rigidbody>());
    EXPECT_TRUE(knife->knifeShock->lineObj);
    // The knife flies towards -up of its visual knife: the point must lie that way from the pivot.
    const glm::vec3 tip = knife->topKnife->position() - root->transform()->position();
    const glm::vec3 flight = -knife->knifeObj->transform()->up();
    // Both vectors have length one, so the dot product is the cosine of the angle between them. A
    // value above 0.99 allows the point to stray about 8 degrees from the line of flight.
    EXPECT_GT(glm::dot(glm::normalize(tip), flight), 0.99f) << n;
    // The pivot sits in the middle of the blade, so the point is half the scaled length away. A
    // length of 2 at a y scale of 1.5 would put it 1.5 units from the pivot.
    EXPECT_NEAR(glm::length(tip), KnifeTemplate::kLength * knife->knifeObj->transform()->localScale.y / 2.0f, 0.01f);
    auto* skill = knife->knifeObj->knifeSkill.get();
    ASSERT_TRUE(skill && knife->knifeObj->skillPoint);
    EXPECT_EQ(skill->tag, "Skill");
    EXPECT_TRUE(skill->GetComponent<KnifeSkillMove>() && skill->GetComponent<engine::Collider>()->isTrigger);
    GameObject::Destroy(root);
  }
  // One frame after the loop clears the destroyed knives of all levels together.
  Frames(1);
}

}  // namespace
