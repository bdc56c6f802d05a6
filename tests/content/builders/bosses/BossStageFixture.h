#pragma once
#include <gtest/gtest.h>

#include "content/builders/battle/ArenaBuilder.h"
#include "content/builders/battle/BattleWorld.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "game/assets/BasePool.h"
#include "game/battle/Knife.h"
#include "game/battle/KnifeSkillMove.h"
#include "game/battle/TargetManager.h"
#include "game/bosses/BaseBoss.h"
#include "game/bosses/LevelWin.h"
#include "game/core/AppData.h"
#include "game/core/DynamicData.h"
#include "game/scenery/PlaneManager.h"
#include "support/RecordFixture.h"

// A level's arena with the camera's turn to the boss stage done by hand: the boss batch is current and a
// knife waits on its stand. Knives are put into the boss as if they had flown there (there is no camera, so
// the battle is not marked running: a knife out of every view would count as lost).
class BossStageFixture : public RecordFixture {
 protected:
  void SetUp() override {
    RecordFixture::SetUp();
    BattleWorld::AddPools();
    manager = BattleWorld::AddPlaneManager();
    AppData::Instance().completeGuids.push_back(GuideId::PlayGame);
  }

  BaseBoss* BossStage(int level) {
    AppData::Instance().curLevel = level;
    manager->Init();
    Frames(1);
    arena = TargetManager::Instance();
    if (!arena) return nullptr;
    arena->Init();
    DynamicData& run = DynamicData::Instance();
    arena->curBatch = run.sumBatch;
    arena->ShowKnife();
    Frames(2);
    return arena->boss->GetComponentInChildren<BaseBoss>(true);
  }

  // The stand's knife, in flight with its point in the boss's hit volume.
  Knife* ThrowInto(BaseBoss* boss) { return ThrowAt(boss->bossCollider->worldCenter()); }
  // The stand's knife, in flight with its point at that place.
  Knife* ThrowAt(const glm::vec3& point) {
    Knife* knife = arena->GetKnife();
    if (!knife) return nullptr;
    knife->isLaunching = true;
    const glm::vec3 offset = knife->topKnife->position() - knife->transform()->position();
    knife->transform()->SetPosition(point - offset);
    return knife;
  }

  // A fan of skill knives fired by the knife with that id, each touching the boss's hit volume.
  void Volley(BaseBoss* boss, int id, int knives) {
    for (int i = 0; i < knives; ++i) {
      engine::GameObject* skill = engine::GameObject::Create("KnifeSkill");
      skill->tag = "Skill";
      skill->AddComponent<KnifeSkillMove>()->id = id;
      auto* collider = skill->AddComponent<engine::SphereCollider>();
      for (const auto& c : boss->bossCollider->gameObject()->components()) c->OnTriggerEnter(collider);
      engine::GameObject::Destroy(skill);
    }
  }

  PlaneManager* manager = nullptr;
  TargetManager* arena = nullptr;
};
