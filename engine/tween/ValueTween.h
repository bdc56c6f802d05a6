#pragma once
#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/TweenValue.h"

namespace engine {

// A start-to-end value read and written through a getter and a setter: floats, vectors, colours and
// rotations (rotations blend by slerp, the rest linearly).
template <class T>
class ValueTween : public TweenValue {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;
  // Fixes the end once the start is known: the shortest way round for angles, the look-at rotation.
  using Settle = std::function<T(const T& start, const T& end)>;

  ValueTween(Getter getter, Setter setter, const T& end, Settle settle = nullptr)
      : get_(std::move(getter)), set_(std::move(setter)), end_(end), settle_(std::move(settle)) {}

  void Capture(bool relative) override {
    start_ = get_();
    if (relative) end_ = Offset(start_, end_);
    if (settle_) end_ = settle_(start_, end_);
  }

  void CaptureFrom(bool relative) override {
    T here = get_();
    start_ = relative ? Offset(here, end_) : end_;
    end_ = here;
    set_(start_);
  }

  void Apply(int repeats, float eased) override { set_(Blend(start_, end_, float(repeats) + eased)); }

 private:
  static T Offset(const T& from, const T& by) { return from + by; }
  // Exact at both ends, so a finished tween sits exactly on its end value.
  static T Blend(const T& a, const T& b, float p) { return a * (1.0f - p) + b * p; }

  Getter get_;
  Setter set_;
  T start_{};
  T end_;
  Settle settle_;
};

// A relative rotation turns on from the start; blending past 1 keeps turning (incremental loops).
template <>
inline glm::quat ValueTween<glm::quat>::Offset(const glm::quat& from, const glm::quat& by) {
  return from * by;
}
template <>
inline glm::quat ValueTween<glm::quat>::Blend(const glm::quat& a, const glm::quat& b, float p) {
  return glm::slerp(a, b, p);
}

}  // namespace engine
