#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "platform/Time.h"

namespace vel {

// A scheduled routine: a C++20 coroutine run in steps by the frame scheduler.
//   co_await NextFrame{};            resume on the next frame
//   co_await WaitSeconds{1.5f};      resume after 1.5 s of game time
//   co_await WaitRealSeconds{1.5f};  resume after 1.5 s of real time
//   co_await WaitUntil{pred};        resume on the first frame pred() holds
//   co_await OtherRoutine();         run a nested routine to its end
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  enum class Wait { NONE, FRAME, SECONDS, REAL_SECONDS, UNTIL, CHILD };

  struct promise_type {
    Wait wait = Wait::NONE;
    double remaining = 0;
    long waitFrame = -1;  // the frame the wait began in; it counts from the next one
    std::function<bool()> until;
    Handle child;
    Handle parent;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
    // Frames come from free lists by size, so starting a routine allocates
    // nothing once one of its size has ended before.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;
  };

  Routine() = default;
  explicit Routine(Handle h) : handle(h) {}
  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Release();
      handle = std::exchange(other.handle, {});
    }
    return *this;
  }
  ~Routine() { Release(); }

  // Awaiting a routine runs it as a child of the awaiting one.
  bool await_ready() const noexcept { return !handle || handle.done(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> awaiting) noexcept {
    auto& p = awaiting.promise();
    p.wait = Wait::CHILD;
    p.child = handle;
    handle.promise().parent = Handle::from_address(awaiting.address());
  }
  void await_resume() const noexcept {}

  Handle Release() {
    if (handle) handle.destroy();
    handle = {};
    return {};
  }
  Handle Take() { return std::exchange(handle, {}); }

 private:
  Handle handle;
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = Routine::Wait::FRAME;
    h.promise().waitFrame = Time::frameCount;
  }
  void await_resume() const noexcept {}
};

struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = Routine::Wait::SECONDS;
    h.promise().waitFrame = Time::frameCount;
    h.promise().remaining = seconds;
  }
  void await_resume() const noexcept {}
};

struct WaitRealSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = Routine::Wait::REAL_SECONDS;
    h.promise().waitFrame = Time::frameCount;
    h.promise().remaining = seconds;
  }
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const { return predicate(); }
  void await_suspend(Routine::Handle h) {
    h.promise().wait = Routine::Wait::UNTIL;
    h.promise().waitFrame = Time::frameCount;
    h.promise().until = std::move(predicate);
  }
  void await_resume() const noexcept {}
};

struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

// The frame scheduler. Start runs a routine at once up to its first wait;
// Tick resumes every routine whose wait is over, once per frame.
class Routines {
 public:
  static RoutineHandle Start(const void* owner, Routine routine);
  static void Stop(RoutineHandle handle);
  static void StopOwner(const void* owner);
  static bool IsRunning(RoutineHandle handle);
  // True when any routine was resumed.
  static bool Tick(double scaledDelta, double realDelta);
  static std::size_t Count();
  static void Reset();

  // Routines of one frame size that may start in play at once, beyond those
  // running when KeepSpare was last called, without the heap.
  static constexpr std::size_t SPARE = 8;
  // Makes free frames of each size in use, and free entries, up to SPARE more
  // than are running. For where allocating is fine, such as building a level.
  static void KeepSpare();
};

}  // namespace vel
