#include "engine/core/Routine.h"

#include <utility>

#include "engine/core/Time.h"

namespace engine {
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

bool Ended(Routine::Handle h) { return h.done() || h.promise().error; }

// A child that has ended goes; its error, if any, becomes the parent's, which ends the parent too.
void ReapChild(Routine::promise_type& parent) {
  Routine::Handle child = std::exchange(parent.child, nullptr);
  if (child.promise().error) parent.error = child.promise().error;
  child.destroy();
}

// Steps h (and its awaited children); true once h has ended.
bool StepHandle(Routine::Handle h) {
  if (Ended(h)) return true;
  auto& p = h.promise();
  if (p.child) {
    if (!StepHandle(p.child)) return false;
    ReapChild(p);
    if (p.error) return true;
  } else if (!WaitOver(p.wait)) {
    return false;
  }
  p.wait = {};
  h.resume();
  return Ended(h);
}

}  // namespace

Routine::promise_type::~promise_type() {
  if (child) child.destroy();
}

bool Routine::await_suspend(Handle parent) {
  // The child runs at once up to its first wait, as a started routine does; one that ends at once lets
  // the parent go on without a pause, unless it threw: then the parent stays suspended, ended.
  auto& p = parent.promise();
  p.child = std::exchange(handle_, nullptr);
  p.wait = {};
  p.child.resume();
  if (!Ended(p.child)) return true;
  ReapChild(p);
  return bool(p.error);
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, nullptr);
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::done() const { return !handle_ || Ended(handle_); }

bool Routine::Step() {
  if (done()) return true;
  return StepHandle(handle_);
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

void WaitUntil::await_suspend(Routine::Handle h) const { h.promise().wait = {RoutineWait::Kind::Condition, 0, *this}; }

}  // namespace engine
