#pragma once
// Waiting routines: C++20 coroutines hosted on a component and driven by the
// frame loop. The code before the first wait runs inside StartCoroutine; a
// routine ends with its host (destroyed, or its object deactivated).
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

namespace engine {

class Component;
class AsyncOperation;
struct RoutineRun;

// What a suspended routine waits for.
struct NextFrame {};
struct WaitFrames {
  int count = 1;
};
struct WaitSeconds {  // scaled game time
  float seconds = 0;
};
struct WaitRealSeconds {  // unscaled time
  float seconds = 0;
};
struct WaitUntil {
  std::function<bool()> predicate;
};
struct WaitWhile {
  std::function<bool()> predicate;
};
struct WaitFixedStep {};
struct WaitEndOfFrame {};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineRun* run = nullptr;
    std::coroutine_handle<> continuation;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    struct WaitAwaiter {
      promise_type* promise;
      bool await_ready() const noexcept { return false; }
      void await_suspend(std::coroutine_handle<> waiting) const noexcept;
      void await_resume() const noexcept {}
    };
    WaitAwaiter await_transform(NextFrame w);
    WaitAwaiter await_transform(WaitFrames w);
    WaitAwaiter await_transform(WaitSeconds w);
    WaitAwaiter await_transform(WaitRealSeconds w);
    WaitAwaiter await_transform(WaitUntil w);
    WaitAwaiter await_transform(WaitWhile w);
    WaitAwaiter await_transform(WaitFixedStep w);
    WaitAwaiter await_transform(WaitEndOfFrame w);
    WaitAwaiter await_transform(const AsyncOperation& operation);
    WaitAwaiter await_transform(const std::shared_ptr<AsyncOperation>& operation);

    // A nested routine runs on the same host at once; the caller goes on when it ends.
    struct NestedAwaiter;
    NestedAwaiter await_transform(Routine child);
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;

  bool Valid() const { return static_cast<bool>(_handle); }

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle h) : _handle(h) {}
  Handle Release() { return std::exchange(_handle, {}); }
  Handle _handle;
};

struct Routine::promise_type::NestedAwaiter {
  Routine child;
  promise_type* parent;
  bool await_ready() const noexcept { return !child._handle || child._handle.done(); }
  std::coroutine_handle<> await_suspend(Handle parentHandle) noexcept;
  void await_resume() const noexcept {}
};

inline Routine::promise_type::NestedAwaiter Routine::promise_type::await_transform(Routine child) {
  return NestedAwaiter{std::move(child), this};
}

// Identifies a started routine so it can be stopped; reads as finished once it has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool IsRunning() const;

 private:
  friend class RoutineScheduler;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}
  std::weak_ptr<RoutineRun> _run;
};

}  // namespace engine
