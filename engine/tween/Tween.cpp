/*
 * Makes tweens and gives callers handles to control them. Each factory checks its target, wraps a
 * getter and setter in a TweenValue, and passes it to Make, which fills a core obtained from
 * Tweens. Every later call on a handle first resolves that core through core(), so a call on an
 * ended tween does nothing. Settings use core() directly, while Kill, Pause, Play and Restart go
 * through ControllableCore, which refuses tweens owned by a sequence.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/ColorTarget.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTween.h"

namespace engine {
namespace {

using Vec3Tween = ValueTween<glm::vec3>;
using QuatTween = ValueTween<glm::quat>;
using FloatTween = ValueTween<float>;

// The empty handle returned lets a chained call such as SetEase run harmlessly as a no-op.
Tween NoTarget(const std::string& factory) {
  Log::Error("Tween::" + factory + ": no target given; no tween made");
  return Tween();
}

// Brings an angle into [-180, 180]: 270 becomes -90, and 540 becomes 180. fmod keeps the sign of
// its input, hence the check on both sides.
float WrapDegrees(float degrees) {
  degrees = std::fmod(degrees, 360.0f);
  if (degrees > 180.0f) degrees -= 360.0f;
  if (degrees < -180.0f) degrees += 360.0f;
  return degrees;
}

// In Fast mode the end is rebuilt from the start plus a wrapped turn on each axis. From 350 to 10
// the raw turn is -340, which wraps to 20, so the end becomes 370 and the value passes through
// 360. Other modes supply no function, leaving the end unwrapped.
Vec3Tween::Settle ShortestTurn(RotateMode mode) {
  if (mode != RotateMode::Fast) return nullptr;
  return [](const glm::vec3& start, const glm::vec3& end) {
    glm::vec3 turn = end - start;
    return start + glm::vec3(WrapDegrees(turn.x), WrapDegrees(turn.y), WrapDegrees(turn.z));
  };
}

}  // namespace

Tween::Tween(TweenCore* core) : core_(core), generation_(core->generation) {}

// The generation copied at construction must still match, so an old handle can't reach a later
// tween that uses the same core. core_ is read even after the tween has ended, so the core's
// memory has to outlast its handles.
TweenCore* Tween::core() const { return core_ && core_->alive && core_->generation == generation_ ? core_ : nullptr; }

TweenCore* Tween::ControllableCore() const {
  TweenCore* c = core();
  if (c && c->parent) {
    Log::Warning("Tween: a tween inside a sequence is controlled through its sequence");
    return nullptr;
  }
  return c;
}

Tween Tween::Make(Object* target, std::unique_ptr<TweenValue> value, float duration) {
  TweenCore* core = Tweens::Create(false);
  core->value = std::move(value);
  core->duration = std::max(0.0f, duration);
  // The handle alone can't tell a destroyed target from one never given, so hasTarget records
  // whether there was one.
  core->target = Ref<Object>(target);
  core->hasTarget = target != nullptr;
  return Tween(core);
}

Tween Tween::Move(Transform* t, const glm::vec3& to, float duration) {
  if (!t) return NoTarget("Move");
  // The lambdas keep the raw pointer t; passing t to Make as the target as well is what ties the
  // tween to its lifetime. The other transform factories follow the same pattern.
  return Make(
      t, std::make_unique<Vec3Tween>([t] { return t->position(); }, [t](const glm::vec3& v) { t->SetPosition(v); }, to),
      duration);
}

Tween Tween::LocalMove(Transform* t, const glm::vec3& to, float duration) {
  if (!t) return NoTarget("LocalMove");
  return Make(t,
              std::make_unique<Vec3Tween>([t] { return t->localPosition; },
                                          [t](const glm::vec3& v) { t->localPosition = v; }, to),
              duration);
}

Tween Tween::LocalMoveX(Transform* t, float to, float duration) {
  if (!t) return NoTarget("LocalMoveX");
  // Only x is read and written, so another tween can drive y or z at the same time.
  return Make(t,
              std::make_unique<FloatTween>([t] { return t->localPosition.x; },
                                           [t](const float& x) { t->localPosition.x = x; }, to),
              duration);
}

Tween Tween::LocalMoveY(Transform* t, float to, float duration) {
  if (!t) return NoTarget("LocalMoveY");
  return Make(t,
              std::make_unique<FloatTween>([t] { return t->localPosition.y; },
                                           [t](const float& y) { t->localPosition.y = y; }, to),
              duration);
}

Tween Tween::Scale(Transform* t, const glm::vec3& to, float duration) {
  if (!t) return NoTarget("Scale");
  return Make(
      t, std::make_unique<Vec3Tween>([t] { return t->localScale; }, [t](const glm::vec3& v) { t->localScale = v; }, to),
      duration);
}

Tween Tween::Scale(Transform* t, float to, float duration) { return Scale(t, glm::vec3(to), duration); }

Tween Tween::Rotate(Transform* t, const glm::vec3& degrees, float duration, RotateMode mode) {
  if (!t) return NoTarget("Rotate");
  return Make(
      t,
      std::make_unique<Vec3Tween>([t] { return t->eulerAngles(); }, [t](const glm::vec3& v) { t->SetEulerAngles(v); },
                                  degrees, ShortestTurn(mode)),
      duration);
}

Tween Tween::LocalRotate(Transform* t, const glm::vec3& degrees, float duration, RotateMode mode) {
  if (!t) return NoTarget("LocalRotate");
  return Make(
      t,
      std::make_unique<Vec3Tween>([t] { return t->localEulerAngles(); },
                                  [t](const glm::vec3& v) { t->SetLocalEulerAngles(v); }, degrees, ShortestTurn(mode)),
      duration);
}

Tween Tween::Rotate(Transform* t, const glm::quat& to, float duration) {
  if (!t) return NoTarget("Rotate");
  return Make(
      t, std::make_unique<QuatTween>([t] { return t->rotation(); }, [t](const glm::quat& q) { t->SetRotation(q); }, to),
      duration);
}

Tween Tween::LocalRotate(Transform* t, const glm::quat& to, float duration) {
  if (!t) return NoTarget("LocalRotate");
  return Make(t,
              std::make_unique<QuatTween>([t] { return t->localRotation; },
                                          [t](const glm::quat& q) { t->localRotation = q; }, to),
              duration);
}

Tween Tween::LookAt(Transform* t, const glm::vec3& worldPoint, float duration) {
  if (!t) return NoTarget("LookAt");
  // The goal is known once the tween starts from wherever the target then stands; Transform::LookAt
  // works it out, and the start rotation is put back until the tween turns there.
  auto goal = [t, worldPoint](const glm::quat& start, const glm::quat&) {
    // LookAt really turns the transform, so the order matters: turn, read the result, then restore
    // start.
    t->LookAt(worldPoint);
    glm::quat facing = t->rotation();
    t->SetRotation(start);
    return facing;
  };
  // The quaternion passed as the end is a placeholder, because goal ignores its second parameter.
  return Make(t,
              std::make_unique<QuatTween>([t] { return t->rotation(); }, [t](const glm::quat& q) { t->SetRotation(q); },
                                          glm::quat(), goal),
              duration);
}

Tween Tween::Color(ColorTarget* c, const glm::vec4& to, float duration) {
  if (!c) return NoTarget("Color");
  // ColorTarget is not an Object, so this casts across to the other base. If c is no Object the
  // result is null and the tween has no target to watch; the caller must then keep c alive until
  // the tween ends.
  return Make(dynamic_cast<Object*>(c),
              std::make_unique<ValueTween<glm::vec4>>([c] { return c->GetColor(); },
                                                      [c](const glm::vec4& v) { c->SetColor(v); }, to),
              duration);
}

Tween Tween::Fade(ColorTarget* c, float alpha, float duration) {
  if (!c) return NoTarget("Fade");
  auto setAlpha = [c](const float& a) {
    // The colour is read afresh on each write, so changes made to red, green or blue during the
    // fade are kept.
    glm::vec4 color = c->GetColor();
    color.a = a;
    c->SetColor(color);
  };
  return Make(dynamic_cast<Object*>(c), std::make_unique<FloatTween>([c] { return c->GetColor().a; }, setAlpha, alpha),
              duration);
}

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
  auto set = [setter = std::move(setter)](const float& v) { setter(v); };
  // No target is set, so whatever the getter and setter use must outlive the tween unless
  // SetTarget is called.
  return Make(nullptr, std::make_unique<FloatTween>(std::move(getter), std::move(set), to), duration);
}

Tween Tween::Path(Transform* t, std::vector<glm::vec3> waypoints, float duration, int resolution) {
  if (!t) return NoTarget("Path");
  return Make(t, std::make_unique<PathTween>(t, std::move(waypoints), resolution, false), duration);
}

Tween Tween::LocalPath(Transform* t, std::vector<glm::vec3> waypoints, float duration, int resolution) {
  if (!t) return NoTarget("LocalPath");
  return Make(t, std::make_unique<PathTween>(t, std::move(waypoints), resolution, true), duration);
}

Tween& Tween::SetDelay(float seconds) {
  if (TweenCore* c = core()) c->delay = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  if (TweenCore* c = core()) c->ease = ease;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (TweenCore* c = core()) {
    // 0 becomes 1, and anything below -1 becomes -1, the endless count.
    c->loops = count == 0 ? 1 : std::max(-1, count);
    c->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUpdate(bool realTime) {
  if (TweenCore* c = core()) c->realTime = realTime;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (TweenCore* c = core()) c->relative = relative;
  return *this;
}

Tween& Tween::From(bool relative) {
  TweenCore* c = core();
  // From acts at once, so it needs a value and a living target now, and it comes too late after
  // the start. A sequence made by Create is given no value, so From leaves it unchanged. Only the
  // parameter counts here; an earlier SetRelative is not consulted.
  if (c && c->value && !c->started && !c->TargetLost()) {
    c->value->CaptureFrom(relative);
    // Records that the ends have already been taken, with the target now standing at the far one.
    c->captured = true;
  }
  return *this;
}

Tween& Tween::SetTarget(Object* target) {
  if (TweenCore* c = core()) {
    c->target = Ref<Object>(target);
    // Passing null removes the target, and the tween then counts as having none rather than as
    // having lost it.
    c->hasTarget = target != nullptr;
  }
  return *this;
}

Tween& Tween::OnStart(Callback callback) {
  if (TweenCore* c = core()) c->onStart = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
  if (TweenCore* c = core()) c->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(Callback callback) {
  if (TweenCore* c = core()) c->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(Callback callback) {
  if (TweenCore* c = core()) c->onKill = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  if (TweenCore* c = ControllableCore()) Tweens::Kill(c, complete);
}

void Tween::Complete() { Kill(true); }

void Tween::Pause() {
  if (TweenCore* c = ControllableCore()) c->playing = false;
}

void Tween::Play() {
  if (TweenCore* c = ControllableCore()) c->playing = true;
}

void Tween::Restart() {
  if (TweenCore* c = ControllableCore()) {
    // Works on a paused tween as well, since playing is set afterwards. A tween that has already
    // ended can't be restarted, because its handle no longer resolves.
    c->Rewind();
    c->playing = true;
  }
}

bool Tween::IsActive() const { return core() != nullptr; }

bool Tween::IsPlaying() const {
  TweenCore* c = core();
  // Inside a sequence this reports the tween's own flag, not the sequence's. It uses core(), so
  // asking logs no warning.
  return c && c->playing;
}

int Tween::Kill(const Object* target, bool complete) { return Tweens::KillTarget(target, complete); }

}  // namespace engine
