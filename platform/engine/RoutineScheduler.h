#pragma once
// Runs the world's routines at their points of the frame.
#include <memory>
#include <variant>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {

class World;

struct RoutineRun {
  struct Frames {
    long long untilFrame;
  };
  struct Scaled {
    double until;
  };
  struct Real {
    double until;
  };
  struct Predicate {
    std::function<bool()> test;
    bool whileTrue;
  };
  struct Operation {
    const AsyncOperation* operation;
    std::shared_ptr<const AsyncOperation> keepAlive;  // set when awaited through a shared handle
  };
  struct Fixed {
    long long afterStep;
  };
  struct EndOfFrame {
    long long afterPhase;
  };
  using Wait = std::variant<std::monostate, Frames, Scaled, Real, Predicate, Operation, Fixed, EndOfFrame>;

  Weak<Component> host;
  const Component* hostKey = nullptr;
  Routine::Handle top;
  std::coroutine_handle<> leaf;  // the innermost routine, the one to resume
  Wait wait;
  long long suspendFrame = 0;
  bool done = false;
  bool cancelled = false;
  bool executing = false;
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(World& world) : _world(world) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(Component& host, Routine routine);
  void Stop(const RoutineHandle& handle);
  void StopAll(const Component* host);
  void Clear();

  // Points of the frame at which waiting routines are looked at.
  void RunUpdatePhase();
  void RunFixedPhase();
  void RunEndOfFramePhase();

  std::size_t Count() const;
  World& world() { return _world; }
  long long FixedSteps() const { return _fixedSteps; }
  long long EndOfFramePhases() const { return _endPhases; }

  // Called from a routine's awaiters: set the wait of the run being executed.
  void SetWait(RoutineRun& run, RoutineRun::Wait wait);

 private:
  enum class Phase { Update, Fixed, EndOfFrame };
  bool Ready(RoutineRun& run, Phase phase) const;
  void Resume(const std::shared_ptr<RoutineRun>& run);
  void RunPhase(Phase phase);
  void Sweep();
  void Finish(RoutineRun& run);

  World& _world;
  std::vector<std::shared_ptr<RoutineRun>> _runs;
  long long _fixedSteps = 0;
  long long _endPhases = 0;
  int _running = 0;
};

}  // namespace engine
