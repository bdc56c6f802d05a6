/*
 * Plays animator states on a small tree, a root with a Label child, and reads back what they write
 * to transforms, tint and active flags. The fixture builds the states and triggers once per test;
 * a test then plays a state or sets a trigger, runs quarter-second frames and checks the result.
 * State changes by trigger and by a state's end happen inside frames, so the number of frames
 * between checks matters.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tint.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

constexpr float kStep = 0.25f;

class AnimatorTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    root = GameObject::Create("root");
    child = GameObject::Create("Label", root);
    tint = child->AddComponent<Tint>();
    animator = root->AddComponent<Animator>();
    animator->AddState("Pop")
        .Scale("", {{0.0f, {1, 1, 1}}, {0.5f, {2, 2, 2}}, {1.0f, {1, 1, 1}}})
        .Position("Label", {{0.0f, {0, 0, 0}}, {1.0f, {0, 100, 0}}})
        .Alpha("Label", {{0.0f, 1.0f}, {1.0f, 0.0f}})
        .AddEvent(0.5f, "Half", "pop");
    animator->AddState("Spin", true).Rotation("", {{0.0f, {0, 0, 0}}, {1.0f, {0, 0, 360}}});
    // Label is hidden from the start and shown by a key lying exactly on the state's end, so that
    // last key must still be applied before Idle takes over.
    animator->AddState("Tank").SetLength(0.5f).Active("Label", {{0.0f, false}, {0.5f, true}}).Then("Idle");
    animator->AddState("Idle", true).SetLength(1.0f);
    animator->AddTransition("Tank", "Tank");
    // The third argument limits the trigger to one source state; without it, as for Tank above,
    // the transition can be taken before any state has played.
    animator->AddTransition("Shock", "Pop", "Idle");
    // A plain component on the animator's object receives the event. The message carries the game
    // time, which shows the frame that delivered it.
    root->AddComponent<Component>()->RegisterMessage(
        "Half", [this](const std::string& a) { messages.push_back(a + " @" + std::to_string(Time::time)); });
  }
  GameObject* root = nullptr;
  GameObject* child = nullptr;
  Tint* tint = nullptr;
  Animator* animator = nullptr;
  std::vector<std::string> messages;
};

TEST_F(AnimatorTest, StatesHaveTheirLength) {
  EXPECT_FLOAT_EQ(animator->GetStateLength("Pop"), 1.0f) << "from the last key";
  EXPECT_FLOAT_EQ(animator->GetStateLength("Tank"), 0.5f) << "as set";
  EXPECT_FLOAT_EQ(animator->GetStateLength("Nothing"), 0.0f);
}

TEST_F(AnimatorTest, PlaysKeyframesAndEndsOnTheLastFrame) {
  animator->Play("Pop");
  Frames(1, kStep);
  // After 0.25 s the scale is halfway from 1 to 2, while the one-second tracks of Label are a
  // quarter through: 25 of 100, and alpha 1 - 0.25.
  EXPECT_FLOAT_EQ(root->transform()->localScale.x, 1.5f);
  EXPECT_FLOAT_EQ(child->transform()->localPosition.y, 25.0f);
  EXPECT_FLOAT_EQ(tint->color.a, 0.75f);
  EXPECT_TRUE(messages.empty());
  Frames(1, kStep);
  EXPECT_EQ(messages, (std::vector<std::string>{"pop @0.500000"})) << "the event fires when its time is reached";
  EXPECT_TRUE(animator->IsPlaying("Pop"));
  Frames(2, kStep);
  EXPECT_FALSE(animator->IsPlaying("Pop"));
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.0f);
  EXPECT_FLOAT_EQ(root->transform()->localScale.x, 1.0f);
  EXPECT_FLOAT_EQ(child->transform()->localPosition.y, 100.0f);
  // A value no key holds, so a further write by the animator would show.
  root->transform()->localScale = glm::vec3(3.0f);
  Frames(1, kStep);
  EXPECT_FLOAT_EQ(root->transform()->localScale.x, 3.0f) << "an ended state stops writing";
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(AnimatorTest, LoopingStatesRepeat) {
  animator->Play("Spin");
  Frames(5, kStep);
  // Five steps make 1.25 s, a quarter turn into the second round. A quaternion and its negative
  // are the same rotation, hence the absolute value of the dot product.
  EXPECT_NEAR(std::abs(glm::dot(root->transform()->localRotation, Transform::Euler({0, 0, 90}))), 1.0f, 1e-5f);
  EXPECT_TRUE(animator->IsPlaying("Spin"));
  // The normalized time of a loop is not wrapped: it counts whole rounds as well.
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.25f);
}

TEST_F(AnimatorTest, TriggersTakeTransitionsAndStatesGoOn) {
  animator->SetTrigger("Shock");
  Frames(1, kStep);
  EXPECT_EQ(animator->currentState(), "") << "Shock only leads out of Idle; it waits";
  animator->SetTrigger("Tank");
  // The frame that takes the transition also advances the new state, so the 0.5 s of Tank are over
  // after two frames, this one and the next.
  Frames(1, kStep);
  EXPECT_EQ(animator->currentState(), "Tank");
  EXPECT_FALSE(child->activeSelf());
  Frames(1, kStep);
  EXPECT_TRUE(child->activeSelf()) << "shown by the key at the end";
  EXPECT_EQ(animator->currentState(), "Idle") << "Tank goes on to Idle when it ends";
  Frames(1, kStep);
  EXPECT_EQ(animator->currentState(), "Pop") << "the waiting Shock trigger leads out of Idle";
}

TEST_F(AnimatorTest, RealTimeRunsWhileTheGameIsStopped) {
  Time::timeScale = 0.0f;
  animator->Play("Pop");
  Frames(1, kStep);
  // The game's time stands still, so the state stays at its first key.
  EXPECT_FLOAT_EQ(root->transform()->localScale.x, 1.0f);
  animator->useRealTime = true;
  Frames(1, kStep);
  // One real step gives the value at 0.25 s: the stopped frame before it added nothing.
  EXPECT_FLOAT_EQ(root->transform()->localScale.x, 1.5f);
}

TEST_F(AnimatorTest, EnablingAgainStartsOverAndUnknownStatesAreLogged) {
  animator->SetDefaultState("Idle");
  animator->Play("Pop");
  animator->SetTrigger("Tank");
  // No frame runs between setting the trigger and switching the object off, so the trigger is
  // still unused when it is dropped.
  root->SetActive(false);
  root->SetActive(true);
  Frames(1, kStep);
  EXPECT_EQ(animator->currentState(), "Idle") << "the default state, and the trigger was dropped";
  animator->Play("Missing");
  // A failed Play leaves the current state in place.
  EXPECT_EQ(animator->currentState(), "Idle");
  EXPECT_TRUE(LoggedContaining("no state named Missing"));
}

}  // namespace
