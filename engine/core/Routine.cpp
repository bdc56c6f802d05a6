#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

Routine::Handle Routine::release() {
  Handle h = handle_;
  handle_ = nullptr;
  return h;
}

namespace {

bool WaitOver(const RoutineWait& w) {
  switch (w.kind) {
    case RoutineWait::Kind::None: return true;
    case RoutineWait::Kind::NextFrame: return double(Time::frameCount) > w.until;
    case RoutineWait::Kind::ScaledUntil: return Time::time >= w.until;
    case RoutineWait::Kind::RealUntil: return Time::unscaledTime >= w.until;
    case RoutineWait::Kind::Condition: return w.condition();
  }
  return true;
}

// Steps h (and its awaited children); true once h has run to its end.
bool StepHandle(Routine::Handle h) {
  if (h.done()) return true;
  auto& p = h.promise();
  if (p.child) {
    if (!StepHandle(p.child)) return false;
    std::exception_ptr childError = p.child.promise().error;
    p.child.destroy();
    p.child = nullptr;
    if (childError) {
      p.error = childError;
      return true;
    }
  } else if (!WaitOver(p.wait)) {
    return false;
  }
  p.wait = {};
  h.resume();
  return h.done();
}

}  // namespace

bool Routine::Step() {
  if (done()) return true;
  return StepHandle(handle_);
}

bool Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
  // The child runs at once up to its first wait, as a started routine does; one that ends at once
  // lets the parent go on without a pause.
  handle_.resume();
  if (handle_.done()) {
    if (handle_.promise().error) parent.promise().error = handle_.promise().error;
    return false;
  }
  parent.promise().child = release();
  parent.promise().wait = {};
  return true;
}

void NextFrame::await_suspend(Routine::Handle h) const {
  h.promise().wait = {RoutineWait::Kind::NextFrame, double(Time::frameCount), {}};
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  h.promise().wait = {RoutineWait::Kind::ScaledUntil, Time::time + seconds, {}};
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  h.promise().wait = {RoutineWait::Kind::RealUntil, Time::unscaledTime + seconds, {}};
}

void WaitUntil::await_suspend(Routine::Handle h) const {
  h.promise().wait = {RoutineWait::Kind::Condition, 0, condition};
}

}  // namespace engine
