#pragma once

namespace engine {

// The shapes a tween's progress can follow (Robert Penner's set). OutQuad is the tweens' default.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

class Easing {
 public:
  // Eased progress for t in [0, 1]: 0 at 0 and 1 at 1; back and elastic shapes overshoot in between.
  static float Evaluate(Ease ease, float t);
};

}  // namespace engine
