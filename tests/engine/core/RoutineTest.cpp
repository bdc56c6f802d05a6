#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Runner : public Component {
 public:
  std::vector<std::string> steps;
  Routine Waits() {
    steps.push_back("begin");
    co_await NextFrame{};
    steps.push_back("frame");
    co_await WaitForSeconds{1.0f};
    steps.push_back("scaled");
    co_await WaitForSecondsRealtime{1.0f};
    steps.push_back("real");
    co_await WaitUntil{[this] { return flag; }};  // a lambda holding only a pointer is trivially destroyed
    steps.push_back("condition");
    co_await Child();
    steps.push_back("after child");
  }
  Routine Child() {
    steps.push_back("child");
    co_await NextFrame{};
    steps.push_back("child end");
  }
  // Named waits whose conditions own memory, one already true and one not yet.
  Routine OwningWaits() {
    WaitUntil ready{[s = std::make_shared<std::string>("ready")] { return !s->empty(); }};
    co_await ready;
    steps.push_back("at once");
    WaitUntil later{[this, s = std::make_shared<std::string>("later")] { return flag && !s->empty(); }};
    co_await later;
    steps.push_back("later");
  }
  Routine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("boom");
  }
  bool flag = false;
};

using RoutineTest = EngineFixture;

TEST_F(RoutineTest, WaitsResumeAtTheRightTime) {
  Runner* r = GameObject::Create("r")->AddComponent<Runner>();
  r->StartCoroutine(r->Waits());
  EXPECT_EQ(r->steps, (std::vector<std::string>{"begin"})) << "a routine runs at once to its first wait";
  Frames(1);
  EXPECT_EQ(r->steps.back(), "frame");
  Time::timeScale = 0.5f;
  Frames(60, 1.0f / 60.0f);  // one real second is half a scaled second
  EXPECT_EQ(r->steps.back(), "frame");
  Frames(61, 1.0f / 60.0f);
  EXPECT_EQ(r->steps.back(), "scaled");
  Time::timeScale = 0.0f;
  Frames(61, 1.0f / 60.0f);  // real time runs with the game's time stopped
  EXPECT_EQ(r->steps.back(), "real");
  r->flag = true;
  Frames(1);
  EXPECT_EQ(r->steps.back(), "child");
  Frames(1);
  EXPECT_EQ(r->steps.back(), "after child");
}

TEST_F(RoutineTest, WaitsWhoseConditionsOwnMemory) {
  Runner* r = GameObject::Create("r")->AddComponent<Runner>();
  r->StartCoroutine(r->OwningWaits());
  EXPECT_EQ(r->steps, (std::vector<std::string>{"at once"}));
  Frames(2);
  r->flag = true;
  Frames(1);
  EXPECT_EQ(r->steps.back(), "later");
}

TEST_F(RoutineTest, StopsWithItsOwner) {
  GameObject* go = GameObject::Create("r");
  Runner* r = go->AddComponent<Runner>();
  r->StartCoroutine(r->Waits());
  go->SetActive(false);
  go->SetActive(true);
  Frames(3);
  EXPECT_EQ(r->steps, (std::vector<std::string>{"begin"}));
  RoutineHandle h = r->StartCoroutine(r->Waits());
  GameObject::Destroy(go);
  Frames(3);  // the frame is freed without touching the dead owner
  EXPECT_FALSE(World::Get().IsRunning(h));
}

TEST_F(RoutineTest, HandleStopsOne) {
  Runner* r = GameObject::Create("r")->AddComponent<Runner>();
  RoutineHandle h = r->StartCoroutine(r->Waits());
  EXPECT_TRUE(World::Get().IsRunning(h));
  r->StopCoroutine(h);
  Frames(2);
  EXPECT_EQ(r->steps.size(), 1u);
}

TEST_F(RoutineTest, ExceptionIsLoggedAndEndsTheRoutine) {
  Runner* r = GameObject::Create("r")->AddComponent<Runner>();
  RoutineHandle h = r->StartCoroutine(r->Throws());
  Frames(2);
  EXPECT_FALSE(World::Get().IsRunning(h));
  EXPECT_TRUE(LoggedContaining("boom"));
}

TEST_F(RoutineTest, CannotStartOnInactiveComponent) {
  GameObject* go = GameObject::Create("r");
  Runner* r = go->AddComponent<Runner>();
  go->SetActive(false);
  EXPECT_FALSE(r->StartCoroutine(r->Waits()));
  EXPECT_TRUE(r->steps.empty());
}

}  // namespace
