#include "game/battle/KnifeShock.h"

#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "game/battle/BatchItem.h"
#include "game/battle/Knife.h"
#include "game/battle/Target.h"
#include "game/battle/TargetManager.h"
#include "support/BattleFixture.h"

namespace {

class KnifeShockTest : public BattleFixture {};

// The tutorial's aim mark holds the waiting knife while it points at a standing target; the mark of a target
// already broken (a skill fan leaves them in the air) holds nothing.
TEST_F(KnifeShockTest, OnlyAStandingTargetsAimMarkHoldsTheKnife) {
  for (bool broken : {false, true}) {
    TargetManager* arena = ShowLevel(1);
    ASSERT_TRUE(arena);
    Frames(30);
    DynamicData& run = DynamicData::Instance();
    run.isBegain = true;
    run.isAirportManager = true;  // the knife waits without swinging, so its ray stays where it is
    arena->ChangeKnife();
    Frames(1);
    Knife* knife = arena->GetKnife();
    ASSERT_TRUE(knife && knife->knifeShock);
    Target* target = arena->GetBatchItem()->GetTarget();
    ASSERT_TRUE(target);
    engine::GameObject* core = engine::GameObject::Create("core", target->gameObject());
    core->tag = "Core";
    core->layer = KnifeShock::kAimLayer;
    core->AddComponent<engine::SphereCollider>()->isTrigger = true;
    engine::Transform* blade = knife->knifeShock->transform();
    core->transform()->SetPosition(blade->position() - blade->up() * 2.0f);
    target->isTrigger = broken;
    run.isGuideLine = false;
    Frames(3);
    EXPECT_EQ(run.isGuideLine, !broken) << (broken ? "a broken target's mark" : "a standing target's mark");
    planeManager->ClearPlane();
    Frames(1);
  }
}

}  // namespace
