#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <new>
#include <type_traits>

namespace engine {

// A routine is a C++20 coroutine owned by a component (Component::StartCoroutine). Inside it:
//   co_await NextFrame{};                      resumes next frame
//   co_await WaitForSeconds{s};                after s seconds of scaled game time
//   co_await WaitForSecondsRealtime{s};        after s seconds of real (unscaled) time
//   co_await WaitUntil{[this]{ return ...; }}; on the first frame the condition holds
//   co_await OtherRoutine();                   runs another routine to its end first
// A routine owns the routine it awaits: stopping or destroying it destroys the child too. An exception in a
// child ends every routine awaiting it; the world logs it once.
// Write routines as member functions of the owning component (a lambda's captures do not live in the
// coroutine frame).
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
    std::coroutine_handle<promise_type> child;  // the routine being awaited, owned
    std::exception_ptr error;

    promise_type() = default;
    promise_type(const promise_type&) = delete;
    promise_type& operator=(const promise_type&) = delete;
    ~promise_type();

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

  // Ended: ran to its end, threw, or a routine it awaited threw.
  bool done() const;
  // What ended the routine, if it was an exception (its own or a child's).
  std::exception_ptr error() const { return handle_ ? handle_.promise().error : nullptr; }
  // Resumes the innermost routine if its wait is over; returns true when the whole routine has ended.
  bool Step();

  // Awaiting a routine from inside another runs it as a child, owned by the parent.
  bool await_ready() const noexcept { return done(); }
  bool await_suspend(Handle parent);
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

// A condition checked once a frame. It may capture only plain values and pointers (checked when it is
// built), so a wait owns nothing: GCC 12 destroys a temporary made inside a co_await expression twice, and
// twice destroying a wait that owns nothing is harmless.
class WaitUntil {
 public:
  static constexpr size_t kCaptureBytes = 32;

  template <class F>
  requires std::is_invocable_r_v<bool, const F&> WaitUntil(F condition) {
    static_assert(std::is_trivially_copyable_v<F> && std::is_trivially_destructible_v<F>,
                  "a wait's condition captures only plain values and pointers (this, a local's address)");
    static_assert(sizeof(F) <= kCaptureBytes && alignof(F) <= alignof(std::max_align_t),
                  "a wait's condition captures at most a few pointers");
    new (capture_) F(condition);
    test_ = [](const void* capture) { return bool((*static_cast<const F*>(capture))()); };
  }

  bool operator()() const { return test_(capture_); }
  bool await_ready() const { return (*this)(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}

 private:
  alignas(std::max_align_t) unsigned char capture_[kCaptureBytes];
  bool (*test_)(const void*);
};
static_assert(std::is_trivially_destructible_v<WaitUntil>);

// Names one running routine so it can be stopped; a default handle names none.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

}  // namespace engine
