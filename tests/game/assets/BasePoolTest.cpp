/*
 * Checks how a pool parks units and hands them out again. Parked creates a unit and puts it in the
 * pool; Template makes an inactive object under the pool for it to copy. GetUnit looks through the
 * parked units first, oldest first, and copies a passing template when none fits. Meteor's id
 * tells units and templates apart.
 */
#include "game/assets/BasePool.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "game/assets/UnitPool.h"
#include "support/EngineFixture.h"

using engine::GameObject;

namespace {

struct Meteor : UnitPool {
  int id = 0;
};

// The cast holds because the units in these tests come from MeteorTemplate, directly or as copies,
// and so are Meteors.
int IdOf(UnitPool* unit) { return static_cast<Meteor*>(unit)->id; }
PoolManager::Compare WithId(int id) {
  return [id](UnitPool* unit) { return IdOf(unit) == id; };
}

engine::Resources::Template MeteorTemplate(int id) {
  return [id](GameObject* parent) {
    GameObject* object = GameObject::Create("Meteor", parent);
    auto* unit = object->AddComponent<Meteor>();
    unit->id = id;
    unit->poolType = PoolManager::SceneryPool;
    return object;
  };
}

// These globals register the paths before the tests run, so Parked and Template can instantiate
// them by name.
engine::TemplateRegistration meteor0("Test/Pool/Meteor0", MeteorTemplate(0));
engine::TemplateRegistration meteor1("Test/Pool/Meteor1", MeteorTemplate(1));

class BasePoolTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    pool = GameObject::Create("SceneryPool")->AddComponent<BasePool>();
  }
  Meteor* Parked(int id) {
    auto* unit = engine::Resources::Instantiate("Test/Pool/Meteor" + std::to_string(id))->GetComponent<Meteor>();
    pool->SetUnit(unit);
    return unit;
  }
  GameObject* Template(int id) {
    GameObject* t = engine::Resources::Instantiate("Test/Pool/Meteor" + std::to_string(id), pool->gameObject());
    t->SetActive(false);
    return t;
  }

  BasePool* pool = nullptr;
};

TEST_F(BasePoolTest, ParkedUnitsAreInactiveUnderThePoolAndComeBackOldestFirst) {
  Meteor* first = Parked(0);
  Meteor* second = Parked(0);
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_EQ(first->gameObject()->parent(), pool->gameObject());

  EXPECT_EQ(pool->GetUnit(), first);
  EXPECT_TRUE(first->gameObject()->activeSelf());
  EXPECT_EQ(pool->GetUnit(), second);
}

TEST_F(BasePoolTest, TestSkipsParkedUnitsThatFail) {
  Parked(1);
  Meteor* zero = Parked(0);

  EXPECT_EQ(pool->GetUnit(WithId(0)), zero);
  // The unit with id 1 was passed over, not dropped, so it is still parked.
  EXPECT_EQ(pool->unitPools.size(), 1u);
}

TEST_F(BasePoolTest, NoParkedUnitPassingMakesACopyOfTheFirstTemplateThatPasses) {
  Parked(0);
  pool->SetTemplate({Template(0), Template(1)});

  // The parked unit and the first template both have id 0 and fail, so the second template is
  // copied.
  UnitPool* unit = pool->GetUnit(WithId(1));

  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(IdOf(unit), 1);
  EXPECT_TRUE(unit->gameObject()->activeSelf());
  EXPECT_EQ(unit->gameObject()->parent(), nullptr);
  // This is the unit with id 0 from the start: a copy goes straight to the caller and is not
  // listed as parked.
  EXPECT_EQ(pool->unitPools.size(), 1u);
  EXPECT_EQ(pool->GetUnit(WithId(2)), nullptr);
}

TEST_F(BasePoolTest, TemplatesAreListedOnce) {
  GameObject* t = Template(0);
  pool->SetTemplate({t, t});
  EXPECT_EQ(pool->templateObjs.size(), 1u);
}

TEST_F(BasePoolTest, UnitsDestroyedWhileParkedAreNeverHandedOut) {
  Meteor* gone = Parked(0);
  Meteor* kept = Parked(0);
  GameObject::Destroy(gone->gameObject());
  // Runs a frame so that the destruction is carried out before the pool is asked.
  Frames(1);

  EXPECT_EQ(pool->GetUnit(), kept);
  // No templates were set, so there is nothing to copy once the last parked unit is out.
  EXPECT_EQ(pool->GetUnit(), nullptr);
}

}  // namespace
