/*
 * Connects coroutines to the scheduler through the RoutineRun that a routine and its nested
 * routines share. A co_await first records its condition on the run, then suspension stores the
 * waiting coroutine as the run's leaf, which the scheduler later resumes. A nested routine takes
 * over control at once and hands it back to its caller when it ends. The end of the outermost
 * routine marks the run done.
 */
#include "platform/engine/Routine.h"

#include <exception>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Log.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/World.h"

namespace engine {

namespace {
// Without a run, as before the scheduler has started the routine, no wait is recorded.
void Set(Routine::promise_type& p, RoutineRun::Wait wait) {
  if (p.run) World::Current().Routines().SetWait(*p.run, std::move(wait));
}
TimeState& Now() { return World::Current().Time(); }
}  // namespace

// A nested routine jumps straight to its caller. The outermost one returns a no-op handle, which
// gives control back to the scheduler's Resume; the frame stays suspended until its owner destroys
// it.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  if (p.continuation) return p.continuation;
  if (p.run) p.run->done = true;
  return std::noop_coroutine();
}

// Rethrows only to read the message. The exception goes no further, and the cancelled mark keeps
// the scheduler from resuming this run again.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Debug::LogException(std::string("Exception in routine: ") + e.what());
  } catch (...) {
    Debug::LogException("Exception in routine");
  }
  if (run) run->cancelled = true;
}

using P = Routine::promise_type;

// Storing the innermost coroutine lets Resume continue at the actual wait instead of at the
// outermost routine.
void P::WaitAwaiter::await_suspend(std::coroutine_handle<> waiting) const noexcept {
  if (promise->run) promise->run->leaf = waiting;
}

P::WaitAwaiter P::await_transform(NextFrame) {
  Set(*this, RoutineRun::Frames{Now().frameCount + 1});
  return {this};
}
P::WaitAwaiter P::await_transform(WaitFrames w) {
  // Counts below 1 become 1: in frame 10, a count of 0 waits for frame 11 and a count of 3 for
  // frame 13.
  Set(*this, RoutineRun::Frames{Now().frameCount + (w.count < 1 ? 1 : w.count)});
  return {this};
}
P::WaitAwaiter P::await_transform(WaitSeconds w) {
  Set(*this, RoutineRun::Scaled{Now().time + w.seconds});
  return {this};
}
P::WaitAwaiter P::await_transform(WaitRealSeconds w) {
  Set(*this, RoutineRun::Real{Now().unscaledTime + w.seconds});
  return {this};
}
P::WaitAwaiter P::await_transform(WaitUntil w) {
  Set(*this, RoutineRun::Predicate{std::move(w.predicate), false});
  return {this};
}
P::WaitAwaiter P::await_transform(WaitWhile w) {
  Set(*this, RoutineRun::Predicate{std::move(w.predicate), true});
  return {this};
}
P::WaitAwaiter P::await_transform(WaitFixedStep) {
  Set(*this, RoutineRun::Fixed{World::Current().Routines().FixedSteps()});
  return {this};
}
P::WaitAwaiter P::await_transform(WaitEndOfFrame) {
  Set(*this, RoutineRun::EndOfFrame{World::Current().Routines().EndOfFramePhases()});
  return {this};
}
P::WaitAwaiter P::await_transform(const AsyncOperation& operation) {
  // Only the address is kept here, so the operation must outlive the wait; the shared_ptr overload
  // below holds a reference of its own.
  Set(*this, RoutineRun::Operation{&operation, nullptr});
  return {this};
}
P::WaitAwaiter P::await_transform(const std::shared_ptr<AsyncOperation>& operation) {
  Set(*this, RoutineRun::Operation{operation.get(), operation});
  return {this};
}

// The child gets the parent's run, so its waits land on the same run, and the returned handle
// starts it without going through the scheduler.
std::coroutine_handle<> P::NestedAwaiter::await_suspend(Handle parentHandle) noexcept {
  auto& cp = child._handle.promise();
  cp.run = parent->run;
  cp.continuation = parentHandle;
  return child._handle;
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (_handle) _handle.destroy();
    _handle = std::exchange(other._handle, {});
  }
  return *this;
}

Routine::~Routine() {
  if (_handle) _handle.destroy();
}

bool RoutineHandle::IsRunning() const {
  // The scheduler owns the run; once it has let go, the lock fails and the routine reads as
  // finished.
  auto run = _run.lock();
  return run && !run->done && !run->cancelled;
}

}  // namespace engine
