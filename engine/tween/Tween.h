#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/Easing.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class ColorTarget;
class Object;
class Sequence;
class Transform;

enum class RotateMode {
  Fast,           // the shortest way to the angles given (each axis turns at most half a turn)
  FastBeyond360,  // exactly the turn from the start angles to the ones given (720 spins twice)
};

// A handle to a tween: a value that changes from where its target is when the tween starts to the end
// given, over a duration, with an ease (OutQuad unless set). Handles are cheap values; one whose tween
// has ended names nothing and ignores every call.
//
//   Tween::LocalMove(icon->transform(), {0, 0, 0}, 0.3f).SetEase(Ease::OutBack).OnComplete([] {...});
//
// Settings take effect when the tween starts, which is after its delay in the next tween phase. A tween
// ends by itself when its last loop completes. Targets are held by weak handle: once a target is
// destroyed its tweens end without another callback.
class Tween {
 public:
  using Callback = std::function<void()>;

  Tween() = default;

  // World and local position.
  static Tween Move(Transform* target, const glm::vec3& to, float duration);
  static Tween LocalMove(Transform* target, const glm::vec3& to, float duration);
  static Tween LocalMoveX(Transform* target, float to, float duration);
  static Tween LocalMoveY(Transform* target, float to, float duration);
  // Local scale.
  static Tween Scale(Transform* target, const glm::vec3& to, float duration);
  static Tween Scale(Transform* target, float to, float duration);
  // World and local rotation, to Euler angles in degrees or to a quaternion (the shortest way).
  static Tween Rotate(Transform* target, const glm::vec3& degrees, float duration, RotateMode mode = RotateMode::Fast);
  static Tween LocalRotate(Transform* target, const glm::vec3& degrees, float duration,
                           RotateMode mode = RotateMode::Fast);
  static Tween Rotate(Transform* target, const glm::quat& to, float duration);
  static Tween LocalRotate(Transform* target, const glm::quat& to, float duration);
  // Turns until the target looks at a world point (as Transform::LookAt).
  static Tween LookAt(Transform* target, const glm::vec3& worldPoint, float duration);
  // Colour, or its alpha alone.
  static Tween Color(ColorTarget* target, const glm::vec4& to, float duration);
  static Tween Fade(ColorTarget* target, float alpha, float duration);
  // Any float through a getter and a setter (a field of view, a volume). Give it a target with
  // SetTarget when the setter touches a scene object, so it stops when that object goes.
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
  // Along a Catmull-Rom path from where the target is through the waypoints, at an even speed;
  // `resolution` straight pieces measure each section.
  static Tween Path(Transform* target, std::vector<glm::vec3> waypoints, float duration, int resolution = 10);
  static Tween LocalPath(Transform* target, std::vector<glm::vec3> waypoints, float duration, int resolution = 10);

  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  // count -1 loops forever; 0 counts as 1.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  // true: runs on real time, untouched by Time::timeScale.
  Tween& SetUpdate(bool realTime);
  // The end given is an offset from the start.
  Tween& SetRelative(bool relative = true);
  // Turns the tween round now: the target jumps to the end given (an offset from where it is, with
  // relative) and the tween brings it back to where it was.
  Tween& From(bool relative = false);
  Tween& SetTarget(Object* target);
  Tween& OnStart(Callback callback);     // once, when the delay is over
  Tween& OnUpdate(Callback callback);    // after each update of the value
  Tween& OnComplete(Callback callback);  // when the last loop ends (or by Complete)
  Tween& OnKill(Callback callback);      // when it goes away, whether completed or killed

  // Ends it now; with complete it first jumps to its end and fires OnComplete.
  void Kill(bool complete = false);
  void Complete();
  void Pause();
  void Play();
  // Back to the start (before its delay) and playing.
  void Restart();
  bool IsActive() const;
  bool IsPlaying() const;

  // Kills every independent tween and sequence whose target is `target` (or a component of it, when it
  // is a game object). Returns how many.
  static int Kill(const Object* target, bool complete = false);

 protected:
  explicit Tween(TweenCore* core);
  TweenCore* core() const;
  // Core of an independent tween that may still be controlled (not running inside a sequence).
  TweenCore* ControllableCore() const;

 private:
  friend class Sequence;
  static Tween Make(Object* target, std::unique_ptr<TweenValue> value, float duration);

  TweenCore* core_ = nullptr;
  uint32_t generation_ = 0;
};

}  // namespace engine
