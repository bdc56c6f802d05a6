/*
 * Drives single tweens frame by frame and checks the values they write, the frame they end on and
 * the callbacks they fire. A tween is made by a static function, set up by chained calls and then
 * advanced by the fixture's frames; the returned handle can be asked later whether the tween is
 * still alive. The tests go from timing and loops through control, rotations, colours and paths to
 * what ends a tween early: a kill, a destroyed target or an engine reset.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tint.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

constexpr float kStep = 0.25f;  // frame time that adds up exactly

class TweenTest : public EngineFixture {
 protected:
  Transform* NewTransform(const std::string& name = "t") { return GameObject::Create(name)->transform(); }
  // The frame (1-based) on which the tween ended, or 0 if it still runs after `frames`.
  int FrameOfEnd(Tween tween, int frames) {
    for (int i = 1; i <= frames; ++i) {
      Frames(1, kStep);
      if (!tween.IsActive()) return i;
    }
    return 0;
  }
};

TEST_F(TweenTest, EndsAfterItsDelayAndDurationOnTheRightClock) {
  struct Case {
    const char* name;
    float delay;
    float timeScale;
    bool realTime;
    int endFrame;  // 0: still running after 12 frames
  };
  // A frame is a quarter second, so one second takes 4 frames and a delay of 0.5 adds 2. At half
  // speed each frame counts 0.125, which makes 8. Real time ignores the time scale and ends in
  // frame 4 even when the game stands still.
  const Case cases[] = {
      {"one second", 0.0f, 1.0f, false, 4},
      {"delayed by half", 0.5f, 1.0f, false, 6},
      {"half speed", 0.0f, 0.5f, false, 8},
      {"time stopped", 0.0f, 0.0f, false, 0},
      {"real time while stopped", 0.0f, 0.0f, true, 4},
  };
  for (const Case& c : cases) {
    // The stopped case leaves a tween alive whose callback refers to that pass's `completed`. The
    // reset drops it before the next pass lets time run again.
    Engine::Reset();
    Time::timeScale = c.timeScale;
    Transform* t = NewTransform();
    bool completed = false;
    Tween tween = Tween::LocalMove(t, {4, 0, 0}, 1.0f).SetDelay(c.delay).SetUpdate(c.realTime).OnComplete([&] {
      completed = true;
    });
    EXPECT_EQ(FrameOfEnd(tween, 12), c.endFrame) << c.name;
    EXPECT_EQ(completed, c.endFrame != 0) << c.name;
    if (c.endFrame) {
      EXPECT_EQ(t->localPosition, glm::vec3(4, 0, 0)) << c.name;
    }
  }
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTheStartIsReadWhenTheDelayEnds) {
  Transform* t = NewTransform();
  Tween::LocalMoveX(t, 10.0f, 1.0f).SetDelay(0.5f);
  Frames(1, kStep);
  t->localPosition.x = 2.0f;  // moved by someone else during the delay
  Frames(3, kStep);           // half way through
  // Four frames are 1.0 second, of which 0.5 went into the delay, so the tween is half way.
  // OutQuad gives 0.75 there, and the start is the 2 set during the delay: 2 + 8 * 0.75 = 8.
  EXPECT_NEAR(t->localPosition.x, 2.0f + 8.0f * 0.75f, 1e-4f);
  Frames(2, kStep);
  EXPECT_FLOAT_EQ(t->localPosition.x, 10.0f);
}

// Makes its tween from inside Update, once; without the flag each frame would add another tween on
// the same value.
class Spawner : public Component {
 public:
  void Update() override {
    if (made) return;
    made = true;
    Tween::LocalMoveX(transform(), 1.0f, 1.0f).SetEase(Ease::Linear);
  }
  bool made = false;
};

TEST_F(TweenTest, AdvancesInTheFramePhaseAfterItWasMade) {
  Transform* fromUpdate = GameObject::Create("spawner")->AddComponent<Spawner>()->transform();
  Transform* fromCallback = NewTransform("follower");
  // Lasts exactly one frame, so its callback makes the second tween while tweens are being
  // advanced. That newcomer gets its first step in frame 2, whereas one made in Update comes
  // before the tween phase and moves in frame 1.
  Tween::LocalMoveY(NewTransform(), 1.0f, kStep).OnComplete([&] {
    Tween::LocalMoveX(fromCallback, 1.0f, 1.0f).SetEase(Ease::Linear);
  });
  Frames(1, kStep);
  EXPECT_FLOAT_EQ(fromUpdate->localPosition.x, 0.25f) << "made in Update: advanced in the same frame";
  EXPECT_FLOAT_EQ(fromCallback->localPosition.x, 0.0f) << "made by a tween callback: waits a frame";
  Frames(1, kStep);
  EXPECT_FLOAT_EQ(fromCallback->localPosition.x, 0.25f);
}

TEST_F(TweenTest, LoopsEndWhereTheirTypeSays) {
  struct Case {
    int loops;
    LoopType type;
    float end;
  };
  // Yoyo ends at the start after an even number of loops and at the goal after an odd one.
  // Incremental adds the whole distance each time, so 3 loops of 1 end at 3.
  const Case cases[] = {{2, LoopType::Restart, 1.0f},
                        {2, LoopType::Yoyo, 0.0f},
                        {3, LoopType::Yoyo, 1.0f},
                        {3, LoopType::Incremental, 3.0f}};
  for (const Case& c : cases) {
    Transform* t = NewTransform();
    Tween tween = Tween::LocalMoveX(t, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    // One loop lasts 0.5 seconds, two frames, hence loops * 2.
    EXPECT_EQ(FrameOfEnd(tween, 20), c.loops * 2) << c.loops << " loops of type " << int(c.type);
    EXPECT_FLOAT_EQ(t->localPosition.x, c.end) << c.loops << " loops of type " << int(c.type);
  }
}

TEST_F(TweenTest, YoyoRunsBackAndEndlessLoopsNeverEnd) {
  Transform* t = NewTransform();
  Tween tween = Tween::LocalMoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  // 1.25 seconds: one whole way out, then a quarter of the way back from 1.
  Frames(5, kStep);
  EXPECT_FLOAT_EQ(t->localPosition.x, 0.75f) << "a quarter into the way back";
  Frames(400, kStep);
  EXPECT_TRUE(tween.IsActive());
}

TEST_F(TweenTest, RelativeAndFrom) {
  Transform* relative = NewTransform();
  relative->localPosition = {1, 1, 1};
  // With SetRelative the value is an offset: (1, 1, 1) + (0, 2, 0) ends at (1, 3, 1).
  Tween::LocalMove(relative, {0, 2, 0}, 0.5f).SetRelative();
  Transform* from = NewTransform();
  from->localScale = glm::vec3(2.0f);
  // From turns the tween round: it starts at the given 0 and runs to the scale the object had, 2.
  Tween::Scale(from, 0.0f, 0.5f).From();
  EXPECT_EQ(from->localScale, glm::vec3(0.0f)) << "From jumps to the value given at once";
  Frames(2, kStep);
  EXPECT_EQ(relative->localPosition, glm::vec3(1, 3, 1));
  EXPECT_EQ(from->localScale, glm::vec3(2.0f));
}

TEST_F(TweenTest, CallbacksAndControl) {
  std::vector<std::string> events;
  // Hides the fixture's `logged` lines within this test. The callbacks hold `events` by reference,
  // so clearing the list between the parts is enough to start afresh.
  auto logged = [&](Tween tween) {
    return tween.OnStart([&] { events.push_back("start"); })
        .OnComplete([&] { events.push_back("complete"); })
        .OnKill([&] { events.push_back("kill"); });
  };
  Transform* t = NewTransform();
  logged(Tween::LocalMoveX(t, 1.0f, 0.5f));
  Frames(2, kStep);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "kill"}));

  events.clear();
  Tween killed = logged(Tween::LocalMoveX(t, 5.0f, 1.0f));
  Frames(1, kStep);
  // Kill takes effect at once, with OnKill called inside it; the check below runs no frame in
  // between.
  killed.Kill();
  EXPECT_EQ(events, (std::vector<std::string>{"start", "kill"})) << "a plain kill does not complete";
  EXPECT_FALSE(killed.IsActive());

  events.clear();
  Tween completed = logged(Tween::LocalMoveX(t, 7.0f, 1.0f).SetDelay(1.0f));
  // Completing it during its delay still fires OnStart first, so OnComplete doesn't come without a
  // start, and the value jumps to the goal.
  completed.Kill(true);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "kill"}));
  EXPECT_FLOAT_EQ(t->localPosition.x, 7.0f);

  Tween paused = Tween::LocalMoveX(t, 9.0f, 1.0f).SetEase(Ease::Linear);
  Frames(2, kStep);
  paused.Pause();
  Frames(4, kStep);
  // Linear from 7 to 9 over one second: two frames reach 8, and the four paused frames add
  // nothing.
  EXPECT_FLOAT_EQ(t->localPosition.x, 8.0f);
  EXPECT_FALSE(paused.IsPlaying());
  // Restart also lifts the pause, as the four frames after it carry the value all the way to 9.
  paused.Restart();
  EXPECT_FLOAT_EQ(t->localPosition.x, 7.0f) << "restart shows the start at once";
  Frames(4, kStep);
  EXPECT_FLOAT_EQ(t->localPosition.x, 9.0f);
}

TEST_F(TweenTest, RotationsTakeTheWayAsked) {
  Transform* shortest = NewTransform();
  Tween::LocalRotate(shortest, glm::vec3(0, 270, 0), 1.0f).SetEase(Ease::Linear);
  Transform* spin = NewTransform();
  // 720 degrees is the same orientation as the start, so turning the shortest way would not move
  // at all; this mode keeps the whole turns.
  Tween::LocalRotate(spin, glm::vec3(0, 720, 0), 2.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  auto turnedTo = [](Transform* t, float yDegrees) {
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped and 1 means equal. A tolerance of 1e-6 on it allows about 0.16 degrees.
    return std::abs(glm::dot(t->localRotation, Transform::Euler({0, yDegrees, 0})));
  };
  Frames(1, kStep);
  // 270 degrees is the same as -90, and a quarter of the way there is -22.5.
  EXPECT_NEAR(turnedTo(shortest, -22.5f), 1.0f, 1e-6f) << "270 is reached the short way, through -90";
  EXPECT_NEAR(turnedTo(spin, 90.0f), 1.0f, 1e-6f) << "two whole turns, an eighth done";

  Transform* looker = NewTransform();
  Tween::LookAt(looker, {5, 0, 0}, 0.5f);
  Transform* turned = NewTransform();
  glm::quat goal = Transform::Euler({0, 0, 90});
  Tween::Rotate(turned, goal, 0.5f);
  Frames(2, kStep);
  EXPECT_NEAR(glm::length(looker->forward() - glm::vec3(1, 0, 0)), 0.0f, 1e-4f);
  EXPECT_NEAR(std::abs(glm::dot(turned->rotation(), goal)), 1.0f, 1e-5f);
}

TEST_F(TweenTest, ColourAndFadeAndFloats) {
  Tint* tint = GameObject::Create("img")->AddComponent<Tint>();
  tint->color = {0.2f, 0.4f, 0.6f, 1.0f};
  Tween::Fade(tint, 0.0f, 0.5f);
  float fov = 60.0f;
  // The getter and setter refer to the local `fov`, which must outlive the tween; the two frames
  // below finish it.
  Tween::To([&] { return fov; }, [&](float v) { fov = v; }, 100.0f, 0.5f);
  Frames(2, kStep);
  EXPECT_EQ(tint->color, glm::vec4(0.2f, 0.4f, 0.6f, 0.0f)) << "a fade keeps the colour";
  EXPECT_FLOAT_EQ(fov, 100.0f);
  Tween::Color(tint, {1, 0, 0, 1}, 0.5f);
  Frames(2, kStep);
  EXPECT_EQ(tint->color, glm::vec4(1, 0, 0, 1));
}

TEST_F(TweenTest, PathsEndAtTheLastWaypointAndPassTheOthers) {
  // The airdrop box: a fall with one small bounce.
  Transform* box = NewTransform();
  box->localPosition = {0, 800, 0};
  float bounce = 0.0f;
  bool landed = false;
  Tween::LocalPath(box, {{0, 800, 0}, {0, 0, 0}, {0, 30, 0}, {0, 0, 0}}, 0.5f, 10)
      .SetEase(Ease::InOutSine)
      .OnUpdate([&] {
        float y = box->localPosition.y;
        // The highest point counts only after the first landing; otherwise the starting height of
        // 800 would be taken for the bounce.
        if (y < 1.0f) landed = true;
        if (landed) bounce = std::max(bounce, y);
      });
  // Small steps, so that some updates fall close to the ground and to the top of the bounce.
  // 0.0025 is not exact in binary and the sum may fall a little short of 0.5, so one more frame
  // makes sure of the end.
  Frames(200, 0.5f / 200);
  Frames(1, kStep);
  EXPECT_TRUE(landed);
  EXPECT_NEAR(bounce, 30.0f, 1.0f) << "rises to the bounce waypoint";
  EXPECT_EQ(box->localPosition, glm::vec3(0, 0, 0));

  Transform* swing = NewTransform();
  swing->SetPosition({1, 0, 0});
  Tween::Path(swing, {{2.5f, 0, 0}, {1, 0, 0}}, 0.5f);
  Frames(2, kStep);
  EXPECT_EQ(swing->position(), glm::vec3(1, 0, 0));
}

TEST_F(TweenTest, KillByTarget) {
  GameObject* a = GameObject::Create("a");
  Transform* b = NewTransform("b");
  Tint* tint = a->AddComponent<Tint>();
  Tween move = Tween::LocalMove(a->transform(), {1, 1, 1}, 1.0f);
  Tween::Scale(a->transform(), 2.0f, 1.0f);
  Tween fade = Tween::Fade(tint, 0.0f, 1.0f);
  Tween other = Tween::Scale(b, 2.0f, 1.0f);
  // Matches the transform alone: the move and the scale. The fade belongs to the Tint and lives on
  // until the kill by game object below, which finds just that one left.
  EXPECT_EQ(Tween::Kill(a->transform()), 2);
  EXPECT_FALSE(move.IsActive());
  EXPECT_TRUE(fade.IsActive());
  EXPECT_EQ(Tween::Kill(a), 1) << "a game object stands for the tweens of its components";
  EXPECT_TRUE(other.IsActive());
  EXPECT_EQ(Tween::Kill(b, true), 1);
  EXPECT_EQ(b->localScale, glm::vec3(2.0f)) << "killed with complete: at its end";
}

TEST_F(TweenTest, ADestroyedTargetIsNeverTouched) {
  GameObject* object = GameObject::Create("doomed");
  Tint* tint = object->AddComponent<Tint>();
  int callbacks = 0, writes = 0;
  Tween fade = Tween::Fade(tint, 0.0f, 1.0f).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
  // A tween made from a getter and a setter knows no object by itself; SetTarget ties its life to
  // one.
  Tween value = Tween::To([] { return 0.0f; }, [&](float) { ++writes; }, 1.0f, 1.0f).SetTarget(object);
  Frames(1, kStep);
  GameObject::Destroy(object);
  Frames(1, kStep);  // the object goes at the end of this frame
  // The counter is static, so it outlives the component and also carries writes from earlier
  // tests. Only the difference from this point on means something.
  int tintWrites = Tint::writes;
  int valueWrites = writes;
  Frames(6, kStep);
  EXPECT_EQ(Tint::writes, tintWrites);
  EXPECT_EQ(writes, valueWrites);
  // OnKill stays silent as well: a lost target drops the tween without any callback.
  EXPECT_EQ(callbacks, 0);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(value.IsActive());
}

TEST_F(TweenTest, CapacityGrowsAndLogsOnceNeverDropping) {
  // The capacity is shared by all tweens, so it is noted here and put back at the end. The checks
  // in between go on after a failure, so the last line is reached either way.
  int tweenCapacity = Tweens::tweenCapacity(), sequenceCapacity = Tweens::sequenceCapacity();
  Tweens::SetCapacity(2, 1);
  Transform* t = NewTransform();
  std::vector<Tween> tweens;
  for (int i = 0; i < 5; ++i) tweens.push_back(Tween::LocalMoveX(t, 1.0f, 0.5f));
  int warnings = 0;
  // Each comparison adds 0 or 1, which counts the matching log lines. Five tweens outgrow the room
  // for two, yet just one warning may appear.
  for (const auto& line : logged) warnings += line.find("capacity raised") != std::string::npos;
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(Tweens::aliveTweens(), 5);
  EXPECT_GE(Tweens::tweenCapacity(), 5);
  for (const Tween& tween : tweens) EXPECT_TRUE(tween.IsActive());
  Frames(2, kStep);
  EXPECT_EQ(Tweens::aliveTweens(), 0);
  Tweens::SetCapacity(tweenCapacity, sequenceCapacity);
}

TEST_F(TweenTest, EngineResetDropsEveryTweenQuietly) {
  bool called = false;
  float value = 0.0f;
  Tween tween =
      Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).OnKill([&] { called = true; });
  Engine::Reset();
  // The handle outlives the reset and may still be asked; it then reports a tween that is gone.
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FALSE(called);
  EXPECT_EQ(Tweens::aliveTweens(), 0);
}

}  // namespace
