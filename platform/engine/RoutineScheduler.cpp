/*
 * Keeps the started routines in a list and resumes those whose wait is over at three points of the
 * frame. Start runs a routine up to its first wait; after that each phase checks the list with
 * Ready and continues the leaf coroutine through Resume. Stopping only marks a run, and Sweep
 * later removes marked and finished runs and destroys their frames. The _running depth holds Sweep
 * back while routine code is on the stack, so routines may start and stop others, or themselves.
 */
#include "platform/engine/RoutineScheduler.h"

#include <algorithm>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Component.h"
#include "platform/engine/World.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
  if (!routine.Valid()) return {};
  auto run = std::make_shared<RoutineRun>();
  run->host = Weak<Component>(&host);
  run->hostKey = &host;
  host._hostedRoutines = true;
  // From here the run owns the frame, and Finish destroys it. The run pointer must be set before
  // Resume, or the first wait would not be recorded.
  run->top = routine.Release();
  run->top.promise().run = run.get();
  run->leaf = run->top;
  _runs.push_back(run);
  Resume(run);  // the part before the first wait runs now
  RoutineHandle handle{run};
  if (_running == 0) Sweep();
  return handle;
}

void RoutineScheduler::SetWait(RoutineRun& run, RoutineRun::Wait wait) {
  run.wait = std::move(wait);
  // Ready compares this with the current frame, so even a wait of zero seconds lasts until a later
  // frame.
  run.suspendFrame = _world.Time().frameCount;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  if (auto run = handle._run.lock()) {
    run->cancelled = true;
    if (_running == 0) Sweep();
  }
}

void RoutineScheduler::StopAll(const Component* host) {
  bool any = false;
  // Matches on the raw address, so the weak host reference need not resolve.
  for (auto& run : _runs)
    if (run->hostKey == host && !run->done) {
      run->cancelled = true;
      any = true;
    }
  if (any && _running == 0) Sweep();
}

void RoutineScheduler::Clear() {
  for (auto& run : _runs) run->cancelled = true;
  Sweep();
}

std::size_t RoutineScheduler::Count() const {
  return static_cast<std::size_t>(
      std::count_if(_runs.begin(), _runs.end(), [](auto& r) { return !r->done && !r->cancelled; }));
}

bool RoutineScheduler::Ready(RoutineRun& run, Phase phase) const {
  const TimeState& t = _world.Time();
  return std::visit(
      [&](auto& w) -> bool {
        using W = std::decay_t<decltype(w)>;
        if constexpr (std::is_same_v<W, RoutineRun::Fixed>) {
          // A wait begun at step count 5 is ready once the count is 6, and only in the fixed
          // phase.
          return phase == Phase::Fixed && _fixedSteps > w.afterStep;
        } else if constexpr (std::is_same_v<W, RoutineRun::EndOfFrame>) {
          return phase == Phase::EndOfFrame && _endPhases > w.afterPhase;
        } else {
          // The remaining waits are looked at in the update phase alone, and not in the frame that
          // set them.
          if (phase != Phase::Update || t.frameCount <= run.suspendFrame) return false;
          if constexpr (std::is_same_v<W, RoutineRun::Frames>) return t.frameCount >= w.untilFrame;
          // Waits are given in float seconds and frames add float deltas: allow for their rounding.
          if constexpr (std::is_same_v<W, RoutineRun::Scaled>) return t.time >= w.until - 1e-5;
          if constexpr (std::is_same_v<W, RoutineRun::Real>) return t.unscaledTime >= w.until - 1e-5;
          // An empty predicate counts as fulfilled, since calling an empty std::function would
          // throw.
          if constexpr (std::is_same_v<W, RoutineRun::Predicate>)
            return !w.test || (w.whileTrue ? !w.test() : w.test());
          if constexpr (std::is_same_v<W, RoutineRun::Operation>) return !w.operation || w.operation->IsDone();
          return true;
        }
      },
      run.wait);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineRun>& run) {
  if (run->done || run->cancelled) return;
  // A routine whose host is gone must not run again; its frame is left for Sweep.
  if (!run->host) {
    run->cancelled = true;
    return;
  }
  // Cleared before resuming, because the coroutine sets its next wait during resume() and clearing
  // afterwards would erase it.
  run->wait = std::monostate{};
  run->executing = true;
  // A depth rather than a flag: a routine can start another, which resumes inside this call.
  ++_running;
  run->leaf.resume();
  --_running;
  run->executing = false;
}

void RoutineScheduler::RunPhase(Phase phase) {
  // Runs started during this pass wait for their own condition from the next.
  const std::size_t count = _runs.size();
  // Indexes are used because Start can grow the vector and move its elements. The size is checked
  // again because a predicate called by Ready may stop routines and so shrink the list.
  for (std::size_t i = 0; i < count && i < _runs.size(); ++i) {
    // This copy keeps the run alive if such a predicate sweeps it away; Resume then sees it is
    // done and returns.
    std::shared_ptr<RoutineRun> run = _runs[i];
    if (run->done || run->cancelled) continue;
    if (!run->host) {
      run->cancelled = true;
      continue;
    }
    if (Ready(*run, phase)) Resume(run);
  }
  if (_running == 0) Sweep();
}

void RoutineScheduler::RunUpdatePhase() { RunPhase(Phase::Update); }

void RoutineScheduler::RunFixedPhase() {
  // Counted before the pass, so waits from before it become ready, while one begun during it needs
  // the next step.
  ++_fixedSteps;
  RunPhase(Phase::Fixed);
}

void RoutineScheduler::RunEndOfFramePhase() {
  ++_endPhases;
  RunPhase(Phase::EndOfFrame);
}

void RoutineScheduler::Finish(RoutineRun& run) {
  if (run.top) {
    run.top.destroy();  // destroys nested routines held in its frame too
    run.top = {};
  }
}

void RoutineScheduler::Sweep() {
  // Never destroy a routine frame while any routine is executing: it may be on the stack.
  if (_running > 0) return;
  // Ended runs leave the list before their frames are destroyed, so destructors that call back
  // into the scheduler find it consistent. The stable partition keeps the rest in start order.
  std::vector<std::shared_ptr<RoutineRun>> ended;
  auto it = std::stable_partition(_runs.begin(), _runs.end(), [](auto& r) { return !r->done && !r->cancelled; });
  ended.assign(std::make_move_iterator(it), std::make_move_iterator(_runs.end()));
  _runs.erase(it, _runs.end());
  for (auto& r : ended) {
    r->done = true;
    Finish(*r);
  }
}

}  // namespace engine
