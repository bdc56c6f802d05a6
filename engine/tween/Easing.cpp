/*
 * Maps linear progress to eased progress by writing out only the "out" half of each family.
 * Evaluate wraps the constants and helpers in small one-argument functions, then its switch uses
 * each one directly, through In, or through InOut. A change to one out function therefore changes
 * its in and in-out shapes too. Nothing here keeps state or clamps t in general, so callers supply
 * t in [0, 1].
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
// InOut halves the overshoot of each half, so the in-out shape starts from a larger value.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = kElasticPeriod * 1.5f;

// Four falling arcs, each a parabola n * x^2 shifted to touch 1 at its end.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  auto arc = [](float x, float lift) { return n * x * x + lift; };
  // n equals d * d, so this arc reaches exactly 1 at t = 1/d. The next starts 0.5/d before its
  // centre, giving 0.25 + 0.75 = 1, so the arcs join without a jump.
  if (t < 1.0f / d) return arc(t, 0.0f);
  if (t < 2.0f / d) return arc(t - 1.5f / d, 0.75f);
  if (t < 2.5f / d) return arc(t - 2.25f / d, 0.9375f);
  return arc(t - 2.625f / d, 0.984375f);
}

float OutElastic(float t, float period) {
  // The ends are pinned because the formula misses 1 slightly: with period 0.3 it gives about
  // 1.0005 at t = 1.
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  return std::pow(2.0f, -10.0f * t) * std::sin((t - period / 4.0f) * (2.0f * kPi) / period) + 1.0f;
}

// Builds the in and in-out shapes from an out shape: in(t) = 1 - out(1 - t).
template <class Out>
float In(Out out, float t) {
  return 1.0f - out(1.0f - t);
}

template <class Out>
float InOut(Out out, float t) {
  // Both halves meet at 0.5. With quad, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
  return t < 0.5f ? In(out, 2.0f * t) * 0.5f : out(2.0f * t - 1.0f) * 0.5f + 0.5f;
}

float OutPower(float t, int power) { return 1.0f - std::pow(1.0f - t, float(power)); }

float OutBack(float t, float s) {
  t -= 1.0f;
  return t * t * ((s + 1.0f) * t + s) + 1.0f;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
  auto sine = [](float x) { return std::sin(x * kPi / 2.0f); };
  auto quad = [](float x) { return OutPower(x, 2); };
  auto cubic = [](float x) { return OutPower(x, 3); };
  auto quart = [](float x) { return OutPower(x, 4); };
  // Without the pinned end this would stop at about 0.999, and In would start slightly above 0.
  auto expo = [](float x) { return x >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * x); };
  auto circ = [](float x) { return std::sqrt(std::max(0.0f, 1.0f - (x - 1.0f) * (x - 1.0f))); };
  auto back = [](float x) { return OutBack(x, kBackOvershoot); };
  auto backInOut = [](float x) { return OutBack(x, kBackInOutOvershoot); };
  auto elastic = [](float x) { return OutElastic(x, kElasticPeriod); };
  auto elasticInOut = [](float x) { return OutElastic(x, kElasticInOutPeriod); };
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return In(sine, t);
    case Ease::OutSine: return sine(t);
    case Ease::InOutSine: return InOut(sine, t);
    case Ease::InQuad: return In(quad, t);
    case Ease::OutQuad: return quad(t);
    case Ease::InOutQuad: return InOut(quad, t);
    case Ease::InCubic: return In(cubic, t);
    case Ease::OutCubic: return cubic(t);
    case Ease::InOutCubic: return InOut(cubic, t);
    case Ease::InQuart: return In(quart, t);
    case Ease::OutQuart: return quart(t);
    case Ease::InOutQuart: return InOut(quart, t);
    case Ease::InExpo: return In(expo, t);
    case Ease::OutExpo: return expo(t);
    case Ease::InOutExpo: return InOut(expo, t);
    case Ease::InCirc: return In(circ, t);
    case Ease::OutCirc: return circ(t);
    case Ease::InOutCirc: return InOut(circ, t);
    case Ease::InBack: return In(back, t);
    case Ease::OutBack: return back(t);
    case Ease::InOutBack: return InOut(backInOut, t);
    case Ease::InElastic: return In(elastic, t);
    case Ease::OutElastic: return elastic(t);
    case Ease::InOutElastic: return InOut(elasticInOut, t);
    case Ease::InBounce: return In(OutBounce, t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(OutBounce, t);
  }
  // Reached only by a value that is none of the enumerators; it is treated as linear.
  return t;
}

}  // namespace engine
