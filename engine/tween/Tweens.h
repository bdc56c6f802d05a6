#pragma once
#include <cstddef>

namespace engine {

class Object;
struct TweenCore;

// Keeps every tween and sequence and advances them in the frame's tween phase (after routines, before
// LateUpdate), each by the scaled or the real frame time. A tween made during a frame first advances in
// the next tween phase that begins after it was made; one made by a tween callback waits for the next
// frame. Tweens whose target was destroyed are dropped without a callback and without touching it.
class Tweens {
 public:
  // How many tweens and sequences may be alive at once before the pool grows. Growing beyond this is
  // allowed (no tween is ever dropped) and is logged once, as it means the setting is too small.
  static void SetCapacity(int tweens, int sequences);
  static int tweenCapacity();
  static int sequenceCapacity();
  static int aliveTweens();
  static int aliveSequences();

  // Kills every tween; with complete they first jump to their end.
  static void KillAll(bool complete = false);

  // The tween phase; run by the engine each frame.
  static void Update();

  // Used by the Tween and Sequence handles.
  static TweenCore* Create(bool sequence);
  static void Kill(TweenCore* core, bool complete);
  // Kills the independent tweens and sequences on target, or on a component of target when it is a
  // game object. Returns how many.
  static int KillTarget(const Object* target, bool complete);
};

}  // namespace engine
