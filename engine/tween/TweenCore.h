#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenValue.h"

namespace engine {

enum class LoopType {
  Restart,      // each loop starts again from the start
  Yoyo,         // every other loop runs backwards
  Incremental,  // each loop goes on from where the last ended
};

struct TweenCore;

// One thing placed on a sequence's timeline: a tween, or a callback when `tween` is null.
struct SequenceEntry {
  double at = 0.0;
  TweenCore* tween = nullptr;
  std::function<void()> callback;
  double lastLocal = -1.0;  // where the tween was last put, in its own time; -1 before it is reached
};

// The state of one tween or sequence, kept in the pool of Tweens and reached through Tween handles.
//
// Its timeline: the delay, then `loops` runs of `duration` (forever with -1). Goto(time) puts everything
// where it belongs at that time since the tween began: the start is read when the delay is over (OnStart),
// the value follows the eased progress of the current loop (OnUpdate), and OnComplete fires when the last
// loop ends. A sequence's time drives its entries the same way, each in its own time.
struct TweenCore {
  using Callback = std::function<void()>;

  // Identity in the pool: a handle names a core and the generation it was made in.
  uint32_t generation = 0;
  bool alive = false;
  bool isSequence = false;
  TweenCore* parent = nullptr;  // the sequence this runs inside, if any

  // Settings.
  Ref<Object> target;
  bool hasTarget = false;
  float delay = 0.0f;
  float duration = 0.0f;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool realTime = false;
  bool relative = false;
  Callback onStart, onUpdate, onComplete, onKill;
  std::unique_ptr<TweenValue> value;   // tweens
  std::vector<SequenceEntry> entries;  // sequences, in timeline order
  double lastAddedAt = 0.0;            // where Join places the next entry

  // Progress.
  double position = 0.0;  // seconds since it began, delay included (independent tweens only)
  bool playing = true;
  bool started = false;   // the delay is over and the start has been read
  bool captured = false;  // From() has already read the start
  bool completeFired = false;
  int lastLoop = -1;  // sequences: the loop and the place the entries were last moved to
  double lastPlace = -1.0;
  uint32_t rewinds = 0;  // sequences: counts rewinds, so a move interrupted by one stops

  // True once a target was given and has been destroyed: the tween must not touch anything any more.
  bool TargetLost() const { return hasTarget && !target; }
  int LoopCount() const { return loops < 0 ? 1 : loops; }
  // Delay plus every loop; infinite for endless loops.
  double FullDuration() const;
  bool Finished() const { return loops >= 0 && position >= FullDuration(); }

  void Goto(double time);
  // Back to the very start, as before its first update (the start values are shown if already read).
  void Rewind();

 private:
  void Startup();
  void ShowStart();
  void ApplyAt(int loop, double local);
  void ApplySequence(int loop, double place);
  void MoveEntriesTo(double place);
  void RewindEntries();
};

}  // namespace engine
