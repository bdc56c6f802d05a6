/*
 * Builds sequences from tweens, intervals and callbacks, steps them by hand and checks what
 * happened on which frame. The fixture's helpers write into one shared event list, stamped with a
 * frame counter that Run advances, so a single comparison covers both order and timing. Other
 * tests read the animated transforms instead, or check who may control a nested tween.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// An eighth of a second is exact in binary, so sums of steps land precisely on the quarter-second
// marks used below and the frame numbers don't drift.
constexpr float kStep = 0.125f;

class SequenceTest : public EngineFixture {
 protected:
  Transform* NewTransform(const std::string& name = "t") { return GameObject::Create(name)->transform(); }
  // A tween that writes down when it starts and ends, with the frame it happened on.
  Tween Logged(const std::string& name, float duration) {
    return Tween::LocalMoveX(NewTransform(name), 1.0f, duration)
        .OnStart([this, name] { events.push_back(name + " start @" + std::to_string(frame)); })
        .OnComplete([this, name] { events.push_back(name + " end @" + std::to_string(frame)); });
  }
  Sequence::Callback Mark(const std::string& name) {
    return [this, name] { events.push_back(name + " @" + std::to_string(frame)); };
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      // Counted up before the frame runs, so callbacks fired inside it see a 1-based number: time
      // 0.25 is reached in frame 2.
      ++frame;
      Frames(1, kStep);
    }
  }
  std::vector<std::string> events;
  int frame = 0;
};

TEST_F(SequenceTest, AppendJoinInsertAndCallbacksRunInTimelineOrder) {
  Sequence s = Sequence::Create();
  s.Append(Logged("a", 0.25f))              // 0 .. 0.25
      .Join(Logged("b", 0.5f))              // 0 .. 0.5
      .AppendCallback(Mark("c"))            // at 0.5
      .Append(Logged("d", 0.25f))           // 0.5 .. 0.75
      .Insert(0.125f, Logged("e", 0.125f))  // 0.125 .. 0.25
      .AppendInterval(0.25f)                // ends at 1.0
      .OnComplete(Mark("sequence"));
  Run(10);
  // Frame n ends at n * 0.125, so time 0.5 falls in frame 4. There the order within one frame
  // matters: b ends, then the callback fires, then d starts. The interval has no event of its own
  // but holds the sequence's completion back from frame 6 to frame 8.
  EXPECT_EQ(events, (std::vector<std::string>{"a start @1", "b start @1", "e start @1", "a end @2", "e end @2",
                                              "b end @4", "c @4", "d start @4", "d end @6", "sequence @8"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, EachTweenStartsFromWhereTheOneBeforeLeftIt) {
  Transform* t = NewTransform();
  Sequence s = Sequence::Create();
  s.Append(Tween::Scale(t, 1.5f, 0.25f).SetEase(Ease::Linear))
      .Append(Tween::Scale(t, 1.0f, 0.25f).SetEase(Ease::Linear));
  Run(3);
  // Three steps are 0.375, half way through the second tween. Had that tween read its start when
  // it was built, it would run from 1 to 1 and show 1 here.
  EXPECT_FLOAT_EQ(t->localScale.x, 1.25f) << "the second half runs from 1.5 back to 1";
  Run(1);
  EXPECT_FLOAT_EQ(t->localScale.x, 1.0f);
}

TEST_F(SequenceTest, DelaysAndPrependedIntervalsShiftTheTimeline) {
  Sequence s = Sequence::Create();
  // The three waits add up: 0.125 for the sequence, 0.25 prepended and 0.125 for the tween make
  // 0.5, which is frame 4. The tween's own 0.25 then ends in frame 6.
  s.Append(Logged("a", 0.25f).SetDelay(0.125f)).PrependInterval(0.25f).SetDelay(0.125f);
  Run(8);
  EXPECT_EQ(events, (std::vector<std::string>{"a start @4", "a end @6"}));
}

TEST_F(SequenceTest, LoopsReplayTheTimeline) {
  Transform* restart = NewTransform();
  Sequence r = Sequence::Create();
  r.Append(Tween::LocalMoveX(restart, 1.0f, 0.25f)).AppendCallback(Mark("r")).SetLoops(2);
  Transform* yoyo = NewTransform();
  Sequence y = Sequence::Create();
  y.Append(Tween::LocalMoveX(yoyo, 1.0f, 0.25f).SetEase(Ease::Linear)).SetLoops(2, LoopType::Yoyo);
  Run(3);
  // This tween keeps the default OutQuad ease, which gives 0.75 at half time; the yoyo one is
  // linear and shows 0.5.
  EXPECT_FLOAT_EQ(restart->localPosition.x, 0.75f) << "second loop, half way: restarted from 0";
  EXPECT_FLOAT_EQ(yoyo->localPosition.x, 0.5f) << "second loop, half way back";
  Run(1);
  EXPECT_EQ(events, (std::vector<std::string>{"r @2", "r @4"}));
  EXPECT_FLOAT_EQ(restart->localPosition.x, 1.0f);
  EXPECT_FLOAT_EQ(yoyo->localPosition.x, 0.0f);
  EXPECT_FALSE(r.IsActive());
  EXPECT_FALSE(y.IsActive());
}

TEST_F(SequenceTest, TweensInsideAreControlledThroughTheSequence) {
  Tween inner = Logged("a", 0.5f);
  Sequence s = Sequence::Create();
  s.Append(inner);
  inner.Kill();
  EXPECT_TRUE(inner.IsActive()) << "a nested tween is not killed on its own";
  EXPECT_TRUE(LoggedContaining("controlled through its sequence"));
  Tween started = Logged("b", 0.5f);
  Run(1);
  // This tween has already run a frame on its own, and a sequence takes only tweens that haven't
  // started.
  s.Append(started);
  EXPECT_TRUE(LoggedContaining("can't be added"));
  // Killing the sequence takes its nested tween along, which the tween's own Kill above could not
  // do.
  s.Kill();
  EXPECT_FALSE(inner.IsActive());
  EXPECT_EQ(Tweens::aliveSequences(), 0);
}

TEST_F(SequenceTest, ADestroyedTargetInsideIsSkippedAndTheSequenceGoesOn) {
  GameObject* doomed = GameObject::Create("doomed");
  Transform* kept = NewTransform("kept");
  int doomedWrites = 0;
  Sequence s = Sequence::Create();
  s.Append(Tween::To([] { return 0.0f; }, [&](float) { ++doomedWrites; }, 1.0f, 0.5f).SetTarget(doomed))
      .Join(Tween::LocalMoveX(kept, 2.0f, 0.5f))
      .OnComplete(Mark("done"));
  Run(1);
  GameObject::Destroy(doomed);
  Run(1);
  // Counted only after the frame in which the object goes, since the setter may still run during
  // that frame.
  int writes = doomedWrites;
  Run(4);
  EXPECT_EQ(doomedWrites, writes);
  EXPECT_FLOAT_EQ(kept->localPosition.x, 2.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"done @4"}));
}

}  // namespace
