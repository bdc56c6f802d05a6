#pragma once

namespace engine {

// What a tween drives. The start is read from the target when the tween starts (after its delay), so a
// tween queued behind another in a sequence starts from where the first one left the target.
class TweenValue {
 public:
  virtual ~TweenValue() = default;
  // Reads the start; with relative, the end given is an offset from it.
  virtual void Capture(bool relative) = 0;
  // From(): the target jumps to the value given (an offset from where it is, with relative) and the
  // tween brings it back to where it was.
  virtual void CaptureFrom(bool relative) = 0;
  // Writes the value at an eased progress; `repeats` counts the incremental loops already done, each of
  // which moves the whole range on by one more change.
  virtual void Apply(int repeats, float eased) = 0;
};

}  // namespace engine
