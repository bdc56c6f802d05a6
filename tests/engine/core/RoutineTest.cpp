/*
 * Checks routines, coroutines that components start and the World resumes during frames. The tests
 * look at when each kind of wait ends, how a child routine hands control back, and who frees the
 * frames when a routine ends, throws or loses its owner. Runner notes its progress in a list of
 * steps; Nester's routines also count how many coroutine frames are alive. A routine runs inside
 * StartCoroutine up to its first wait, and from then on only when frames are run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A step is noted right after each wait, so the last entry names the last wait that has ended.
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
    co_await WaitUntil{[this] { return flag; }};
    steps.push_back("condition");
    // The child runs at once to its own first wait, and the parent goes on in the same frame in
    // which the child ends.
    co_await Child();
    steps.push_back("after child");
  }
  Routine Child() {
    steps.push_back("child");
    co_await NextFrame{};
    steps.push_back("child end");
  }
  // Waits on a local of the routine, one already true and one not yet, awaited in place and named.
  Routine LocalWaits() {
    auto text = std::make_shared<std::string>("ready");
    // The local lives in the coroutine's frame, so a reference to it stays good across waits. As
    // the condition already holds, the routine goes on without waiting for a frame.
    co_await WaitUntil{[&text] { return !text->empty(); }};
    steps.push_back("at once");
    // A named wait is an lvalue and is kept in the coroutine's frame, unlike the temporary above;
    // awaiting both must work.
    WaitUntil later{[this, &text] { return flag && !text->empty(); }};
    co_await later;
    steps.push_back("later");
  }
  Routine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("boom");
  }
  bool flag = false;
};

// Counts the frames of a chain of routines alive, to see that a stopped parent frees its children.
int gLiveFrames = 0;
// Used as a local of a coroutine, so its destructor runs whether the routine finishes, throws or
// is destroyed while it waits.
struct FrameLife {
  FrameLife() { ++gLiveFrames; }
  ~FrameLife() { --gLiveFrames; }
};

class Nester : public Component {
 public:
  std::vector<std::string> steps;
  // throwAt: -1 never, 0 before the innermost routine's first wait, 1 after it.
  Routine Parent(int throwAt) {
    FrameLife life;
    co_await Child(throwAt);
    steps.push_back("parent went on");
    co_await NextFrame{};
  }
  Routine Child(int throwAt) {
    FrameLife life;
    co_await Grandchild(throwAt);
    steps.push_back("child went on");
  }
  Routine Grandchild(int throwAt) {
    FrameLife life;
    if (throwAt == 0) throw std::runtime_error("grandchild failed at once");
    co_await NextFrame{};
    if (throwAt == 1) throw std::runtime_error("grandchild failed later");
    // Longer than the tests run, so the whole chain stays alive until something stops it.
    co_await WaitForSeconds{10.0f};
  }
};

class NestedRoutineTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    go = GameObject::Create("nest");
    n = go->AddComponent<Nester>();
  }
  // Counts log lines that contain the text, not the times it occurs.
  int Count(const std::string& part) const {
    int count = 0;
    for (const auto& l : logged) count += l.find(part) != std::string::npos;
    return count;
  }
  GameObject* go = nullptr;
  Nester* n = nullptr;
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
  // Together with the first 60 frames this makes 121 / 60 * 0.5, about 1.008 scaled seconds. The
  // extra frame keeps rounding from deciding whether the second is over.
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

TEST_F(RoutineTest, WaitsOnLocalsOfTheRoutine) {
  Runner* r = GameObject::Create("r")->AddComponent<Runner>();
  r->StartCoroutine(r->LocalWaits());
  // The first wait was already passed inside StartCoroutine.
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
  // Switching off ends the routine for good; switching on again does not resume it.
  go->SetActive(false);
  go->SetActive(true);
  Frames(3);
  EXPECT_EQ(r->steps, (std::vector<std::string>{"begin"}));
  // A second routine is started so that one is still waiting when its owner is destroyed.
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
  // The exception is thrown when the frame resumes the routine, and must not escape from the frame
  // loop.
  Frames(2);
  EXPECT_FALSE(World::Get().IsRunning(h));
  EXPECT_TRUE(LoggedContaining("boom"));
}

TEST_F(RoutineTest, CannotStartOnInactiveComponent) {
  GameObject* go = GameObject::Create("r");
  Runner* r = go->AddComponent<Runner>();
  go->SetActive(false);
  // The handle reads as false. Calling Waits() only creates the coroutine, so when the start is
  // refused not even its first step has run.
  EXPECT_FALSE(r->StartCoroutine(r->Waits()));
  EXPECT_TRUE(r->steps.empty());
}

TEST_F(NestedRoutineTest, AChildThatThrowsStopsEveryParentAndIsLoggedOnce) {
  // With 0 the exception comes up inside StartCoroutine, before it returns; with 1 it comes up
  // while a frame resumes the innermost routine. Both have to end the chain alike.
  for (int throwAt : {0, 1}) {
    SCOPED_TRACE(throwAt);
    logged.clear();
    n->steps.clear();
    RoutineHandle h = n->StartCoroutine(n->Parent(throwAt));
    Frames(3);
    EXPECT_FALSE(World::Get().IsRunning(h));
    EXPECT_TRUE(n->steps.empty()) << "no routine goes on past a failed child";
    EXPECT_EQ(Count(throwAt == 0 ? "grandchild failed at once" : "grandchild failed later"), 1);
    // One report for the whole chain, not one for each parent the failure passes through.
    EXPECT_EQ(Count("threw"), 1);
    EXPECT_EQ(gLiveFrames, 0) << "the ended chain is freed";
  }
}

// Stopping, disabling or destroying the owner of a parent frees the frames of its children too.
TEST_F(NestedRoutineTest, AStoppedParentFreesItsChildren) {
  // Destroying the object must stay last, because the other ways reuse the same owner in the next
  // round.
  const std::vector<std::function<void(RoutineHandle&)>> stops = {
      [&](RoutineHandle& h) { n->StopCoroutine(h); },   [&](RoutineHandle&) { n->StopAllCoroutines(); },
      [&](RoutineHandle&) { n->SetEnabled(false); },    [&](RoutineHandle&) { go->SetActive(false); },
      [&](RoutineHandle&) { GameObject::Destroy(go); },
  };
  for (size_t i = 0; i < stops.size(); ++i) {
    SCOPED_TRACE(i);
    RoutineHandle h = n->StartCoroutine(n->Parent(-1));
    Frames(2);  // the grandchild waits its ten seconds
    // One each for Parent, Child and Grandchild.
    EXPECT_EQ(gLiveFrames, 3);
    stops[i](h);
    // Destroy only takes effect at the end of a frame, so one frame is run before counting.
    Frames(1);
    EXPECT_EQ(gLiveFrames, 0);
    if (i + 1 == stops.size()) break;  // the owner is gone
    EXPECT_TRUE(n->steps.empty());
    // Undoes whichever way was just used, since a routine cannot start on a disabled or inactive
    // owner.
    n->SetEnabled(true);
    go->SetActive(true);
  }
}

}  // namespace
