#pragma once
#include "engine/tween/Tween.h"

namespace engine {

// Tweens and callbacks placed on one timeline, which then runs as one tween: it can be delayed, eased
// (Linear unless set), looped (Restart or Yoyo), paused and killed as a whole. A tween added to a
// sequence must not have started and is controlled through the sequence from then on; its own delay
// counts as part of its place on the timeline, endless loops count as one.
//
//   Sequence s = Sequence::Create();
//   s.Append(Tween::Scale(t, 1.15f, 0.1f)).Append(Tween::Scale(t, 1.0f, 0.1f)).AppendCallback([] {...});
//
// Callbacks on the timeline fire once each time the playhead passes them; where two entries drive the
// same value, the one the playhead reached last wins.
class Sequence : public Tween {
 public:
  Sequence() = default;
  static Sequence Create();

  // At the end of the timeline.
  Sequence& Append(Tween tween);
  // At the same place as the entry added last.
  Sequence& Join(Tween tween);
  Sequence& Insert(float at, Tween tween);
  Sequence& AppendInterval(float seconds);
  // Moves everything already placed later by `seconds`.
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(Callback callback);
  Sequence& InsertCallback(float at, Callback callback);

 private:
  explicit Sequence(TweenCore* core) : Tween(core) {}
  // The sequence's core if entries may still be added to it.
  TweenCore* OpenCore() const;
  void Place(double at, TweenCore* tween, Callback callback);
  void PlaceTween(double at, const Tween& tween);
};

}  // namespace engine
