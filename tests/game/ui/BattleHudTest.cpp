/*
 * Drives the battle hud with presses, drags and keys and watches two results: launches, counted by
 * a component subscribed to the event bus, and the moveDis the hud writes into DynamicData. The
 * fixture creates the counter before subscribing it, and the hud last. Time advances through
 * Frames, so the timed checks depend on how many frames run between inputs.
 */
#include "game/ui/BattleHud.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "game/core/DynamicData.h"
#include "game/core/EventManager.h"
#include "support/EngineFixture.h"
#include "support/GameState.h"

namespace {

// Counts the launches raised on the bus.
class LaunchCounter : public engine::Component {
 public:
  int launches = 0;
  void Launch() { ++launches; }
};

class BattleHudTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    ResetGameState();
    // MainLayer's start button leaves this flag false too, so the hud sees a battle and not the
    // workshop.
    DynamicData::Instance().isAirportManager = false;
    bus = engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
    counter = engine::GameObject::Create("Counter")->AddComponent<LaunchCounter>();
    bus->AddEvent(EventKey::EventLaunchKnife, EventManager::CallBack::Of(counter, &LaunchCounter::Launch));
    hud = engine::GameObject::Create("BattleArea")->AddComponent<BattleHud>();
    Frames(1);
  }
  void TearDown() override {
    ResetGameState();
    EngineFixture::TearDown();
  }
  engine::PointerEventData At(float x) {
    engine::PointerEventData data;
    data.position = {x, 400.0f};
    return data;
  }

  EventManager* bus = nullptr;
  BattleHud* hud = nullptr;
  LaunchCounter* counter = nullptr;
};

TEST_F(BattleHudTest, APressLaunchesExceptInTheCoinLevel) {
  auto press = At(300.0f);
  hud->OnPointerDown(press);
  EXPECT_EQ(counter->launches, 1);
  DynamicData::Instance().isCoinLevel = true;
  hud->OnPointerDown(press);
  EXPECT_EQ(counter->launches, 1);
}

TEST_F(BattleHudTest, SpaceThrowsLikeAPress) {
  engine::Input::QueueKeyDown(engine::KeyCode::Space);
  Frames(1);
  EXPECT_EQ(counter->launches, 1);
  Frames(1);
  EXPECT_EQ(counter->launches, 1) << "once per key press";
}

// The drag is read every 0.05 s as the distance from the press, positive to the left.
TEST_F(BattleHudTest, MoveDisAfterADrag) {
  struct Case {
    int dragFrames;
    float moveDis;
  };
  // At 60 frames a second 0.05 s is three frames: frame 3 reads 500 - 470 = 30 and frame 6 reads
  // 500 - 440 = 60, which frame 8 still shows because the next reading is due on frame 9.
  const Case cases[] = {{1, 0.0f}, {2, 0.0f}, {3, 30.0f}, {6, 60.0f}, {8, 60.0f}};
  for (const Case& c : cases) {
    // One hud serves all the cases, so the last distance and the part-run timer must not carry
    // over.
    DynamicData::Instance().moveDis = 0.0f;
    hud->timer = 0.0f;
    auto press = At(500.0f);
    hud->OnPointerDown(press);
    for (int frame = 1; frame <= c.dragFrames; ++frame) {
      Frames(1);
      auto drag = At(500.0f - 10.0f * float(frame));
      hud->OnDrag(drag);
    }
    EXPECT_FLOAT_EQ(DynamicData::Instance().moveDis, c.moveDis) << c.dragFrames << " frames";
  }
}

TEST_F(BattleHudTest, ArrowsSweepTheCoinLevelStandAndStopAtItsEnds) {
  DynamicData::Instance().isCoinLevel = true;
  engine::Input::QueueKeyDown(engine::KeyCode::LeftArrow);
  Frames(30);
  EXPECT_TRUE(BattleHud::IsSweeping());
  // Ten units a frame for 30 frames, give or take about one frame; 60 more would reach 900 without
  // the stop at 360.
  EXPECT_NEAR(DynamicData::Instance().moveDis, 300.0f, 12.0f);
  Frames(60);
  EXPECT_FLOAT_EQ(DynamicData::Instance().moveDis, 360.0f);
  engine::Input::QueueKeyUp(engine::KeyCode::LeftArrow);
  Frames(1);
  EXPECT_FALSE(BattleHud::IsSweeping());
}

}  // namespace
