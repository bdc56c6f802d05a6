#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

// A routine is a C++20 coroutine owned by a component (Component::StartCoroutine). Inside it:
//   co_await NextFrame{};                 resumes next frame
//   co_await WaitForSeconds{s};           after s seconds of scaled game time
//   co_await WaitForSecondsRealtime{s};   after s seconds of real (unscaled) time
//   WaitUntil ready{[this]{ return ...; }};
//   co_await ready;                       on the first frame the condition holds
//   co_await OtherRoutine();              runs another routine to its end first
// Write routines as member functions of the owning component (a lambda's captures do not live in the
// coroutine frame). GCC 12 destroys a temporary with a destructor twice when it is made inside a co_await
// expression, so a wait holding such a lambda is named first, as above.
struct RoutineWait {
  enum class Kind { None, NextFrame, ScaledUntil, RealUntil, Condition };
  Kind kind = Kind::None;
  double until = 0.0;
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::coroutine_handle<promise_type> child;  // a nested routine being awaited
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool done() const { return !handle_ || handle_.done(); }
  // What the routine threw, once it has ended by an exception.
  std::exception_ptr error() const { return handle_ ? handle_.promise().error : nullptr; }
  // Resumes the innermost routine if its wait is over; returns true when the whole routine has ended.
  bool Step();
  Handle release();

  // Awaiting a routine from inside another runs it as a child.
  bool await_ready() const noexcept { return done(); }
  bool await_suspend(std::coroutine_handle<promise_type> parent);
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Names one running routine so it can be stopped; a default handle names none.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

}  // namespace engine
