/*
 * Works out, for a given time since a tween began, which loop it is in and what should be shown
 * then. Goto starts the tween once the delay is over, finds the loop and the time within it, and
 * passes both to ApplyAt, which writes the eased value or moves a sequence's entries through their
 * own Goto. Callbacks may kill the tween midway, so alive is read again before going on.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

double TweenCore::FullDuration() const {
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return double(delay) + double(duration) * loops;
}

void TweenCore::Goto(double time) {
  if (TargetLost()) return;
  if (time < delay) {
    // Time has gone back into the delay: the start is shown again, but started stays set, so
    // onStart does not fire twice.
    if (started) ShowStart();
    return;
  }
  if (!started) {
    Startup();
    if (!alive) return;
  }
  double t = time - delay;
  double allLoops = loops < 0 ? std::numeric_limits<double>::infinity() : double(duration) * loops;
  bool complete = t >= allLoops;
  int loop = 0;
  double local = 0.0;
  // The end belongs to the last loop, not to the next one. With duration 2 and 3 loops, t = 6
  // gives loop 2 at local 2, while t = 5 below gives loop 2 at local 1.
  if (complete) {
    loop = LoopCount() - 1;
    local = duration;
  } else if (duration > 0.0f) {
    loop = int(std::floor(t / duration));
    local = t - loop * double(duration);
  }
  ApplyAt(loop, local);
  if (!alive) return;
  if (onUpdate) {
    onUpdate();
    if (!alive) return;
  }
  if (!complete) {
    completeFired = false;
  } else if (!completeFired) {
    completeFired = true;
    if (onComplete) onComplete();
  }
}

void TweenCore::Rewind() {
  position = 0.0;
  if (started && !TargetLost()) ShowStart();
}

void TweenCore::Startup() {
  started = true;
  if (value && !captured) value->Capture(relative);
  captured = true;
  if (onStart) onStart();
}

void TweenCore::ShowStart() {
  completeFired = false;
  if (isSequence) {
    RewindEntries();
    lastLoop = -1;
    lastPlace = -1.0;
  } else if (value) {
    value->Apply(0, Easing::Evaluate(ease, 0.0f));
  }
}

void TweenCore::ApplyAt(int loop, double local) {
  bool backward = loopType == LoopType::Yoyo && loop % 2 == 1;
  // With duration 2, yoyo loop 1 at local 0.5 is at place 1.5, so progress is 0.75. A zero
  // duration counts as finished.
  double place = backward ? duration - local : local;
  float eased = Easing::Evaluate(ease, duration > 0.0f ? float(place / duration) : 1.0f);
  if (isSequence) {
    ApplySequence(loop, double(eased) * duration);
  } else if (value) {
    value->Apply(loopType == LoopType::Incremental ? loop : 0, eased);
  }
}

void TweenCore::ApplySequence(int loop, double place) {
  if (loop != lastLoop && lastLoop >= 0) {
    // Finish the pass that was running before starting the next one.
    bool wasBackward = loopType == LoopType::Yoyo && lastLoop % 2 == 1;
    MoveEntriesTo(wasBackward ? 0.0 : double(duration));
    if (!alive) return;
    // A yoyo pass goes on from where the last one ended, so its entries are not rewound.
    if (loopType != LoopType::Yoyo) {
      RewindEntries();
      lastPlace = -1.0;
    }
  }
  lastLoop = loop;
  MoveEntriesTo(place);
}

// Entries are visited in timeline order going forward and in reverse going back, so that where two
// entries drive the same thing the one nearest the playhead has the last word, and callbacks fire in
// the order they are passed.
void TweenCore::MoveEntriesTo(double place) {
  bool forward = place >= lastPlace;
  double from = lastPlace;
  lastPlace = place;
  uint32_t rewindsBefore = rewinds;
  size_t n = entries.size();
  for (size_t k = 0; k < n; ++k) {
    SequenceEntry& e = entries[forward ? k : n - 1 - k];
    if (!e.tween) {
      // The place left is excluded and the place reached included, so a callback at 1 fires when
      // moving from 0.5 to 1 but not again from 1 to 1.5. Starting from -1 lets one at 0 fire.
      bool crossed = forward ? (from < e.at && e.at <= place) : (place <= e.at && e.at < from);
      if (crossed && e.callback) e.callback();
    } else {
      bool reached = forward ? place >= e.at : e.lastLocal >= 0.0;
      double local = std::clamp(place - e.at, 0.0, e.tween->FullDuration());
      if (reached && local != e.lastLocal) {
        e.lastLocal = local;
        e.tween->Goto(local);
      }
    }
    if (!alive || rewinds != rewindsBefore) return;
  }
}

void TweenCore::RewindEntries() {
  ++rewinds;
  // Last entry first, so where two drive the same thing the earliest one's start is what remains.
  for (auto e = entries.rbegin(); e != entries.rend(); ++e) {
    if (!e->tween || e->lastLocal < 0.0) continue;
    e->tween->Rewind();
    e->lastLocal = 0.0;
  }
}

}  // namespace engine
