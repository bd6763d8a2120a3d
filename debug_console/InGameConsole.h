#pragma once
// The console core: started once after the first scene has loaded, it captures
// the engine's log stream (delivered on any thread) into a bounded buffer, asks
// the attribution SDK for the advertising identifier, and builds the overlay
// only when the identifier's SHA-256 is on the allow-list ("InGameConsole/Config").
// On every other device capture stops and the buffer is discarded.
//
// Intake never waits for the buffer: the logging thread puts the entry in a
// bounded intake queue (as long as the buffer's capacity: anything older would
// be pushed out of the buffer anyway) and one long-lived worker moves entries
// into the buffer. Count and shift events reach the main thread through the
// main-thread action queue, which the overlay drains each frame; at most one
// of each kind waits there at a time.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "debug_console/InGameConsoleConfig.h"
#include "platform/engine/Event.h"
#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Statics.h"

namespace engine {
class World;
}

namespace com::Quorvane::InGameConsole {

using LogItem = std::shared_ptr<const engine::LogEntry>;
using RoutineFactory = std::function<engine::Routine()>;

class InGameConsole final {
  struct StaticState {
    engine::ConcurrentEvent<> ExceptionOccured;
    engine::Event<> LogCountChanged;
    engine::Event<> LogsShifted;
    engine::EventToken firstSceneToken;
    std::deque<std::function<void()>> _mainThreadActions;  // under _mainThreadActionsMutex
    // Last, so a reset stops the console's worker before the queue it feeds goes.
    std::unique_ptr<InGameConsole> _instance;
  };
  static inline engine::Statics<StaticState> statics;
  static inline std::mutex _mainThreadActionsMutex;

 public:
  enum class State { Undecided, Allowed, Stopped, Refused };
  static constexpr int DefaultMaxTrackedLogCount = 200;

  // The engine's start hook: InGameConsoleInit runs once, when the world's first scene has loaded.
  static void StartAfterFirstSceneLoad(engine::World& world);
  // Creates the console, attaches capture and asks for the identifier. Main thread, once.
  static void InGameConsoleInit();

  static InGameConsole* Instance() { return statics->_instance.get(); }
  static bool StopAfterAnyException();
  // The entry at index (0 = oldest); false outside the buffer or without a console.
  static bool TryGetLogItem(int index, LogItem& item);
  static int LogCount();
  // From any thread; run on the main thread by the overlay's drain.
  static void RunOnMainThread(std::function<void()> action);
  static void RunRoutineOnMainThread(RoutineFactory factory);
  // Runs every queued action, then waits a frame.
  static engine::Routine ExecuteOnMainThread();
  static bool HasMainThreadActions();

  // Raised on the logging thread for every Exception or Assert entry.
  static inline engine::ConcurrentEvent<>& ExceptionOccured = statics->ExceptionOccured;
  // Raised on the main thread after entries were appended without or with a removal: once per
  // drain that finds such entries, however many they were.
  static inline engine::Event<>& LogCountChanged = statics->LogCountChanged;
  static inline engine::Event<>& LogsShifted = statics->LogsShifted;

  // Whether the identifier opens the console: not empty, not the all-zero id of
  // a device that limits ad tracking, and its digest exactly on the list.
  static bool IsAllowed(std::string_view advertisingId, const std::vector<std::string>& hashedIds);

  State state() const { return _state.load(); }
  int maxTrackedLogCount() const { return _maxTrackedLogCount.load(); }
  // Waits until every entry handed to the worker so far is in the buffer (tests and benchmarks).
  void Flush();

  ~InGameConsole();
  InGameConsole(const InGameConsole&) = delete;
  InGameConsole& operator=(const InGameConsole&) = delete;

 private:
  InGameConsole() = default;

  void AttachConsole();
  void DeAttachConsole();
  void DoAfterIDGotten(std::function<void(const std::string&)> gate);
  static engine::Routine DoAfterIDGottenRoutine(std::function<void(const std::string&)> gate);
  void OnIdentifier(const std::string& advertisingId);
  void OnLogMessageReceived(const engine::LogEntry& entry);
  void AddLogThreaded(LogItem item);
  void WorkerLoop();
  void Append(LogItem item);
  void OnLogTypeHandlingIsChanged(LogTypeSet types);
  void OnMaxTrackedLogCountIsChanged(int count);
  void OnStopAfterAnyExceptionFlagIsChanged(bool flag);
  static unsigned MaskOf(engine::LogType type) { return 1u << static_cast<unsigned>(type); }

  std::atomic<bool> _stopAfterAnyException{true};
  std::atomic<int> _maxTrackedLogCount{DefaultMaxTrackedLogCount};
  std::atomic<unsigned> _allowedLogs{0x1F};  // one bit per LogType: all five
  std::atomic<State> _state{State::Undecided};
  std::atomic<bool> _attached{false};
  std::atomic<bool> _countChangePending{false};
  std::atomic<bool> _shiftPending{false};

  std::mutex _queueMutex;  // guards _logs and _isActivelyTracking
  std::deque<LogItem> _logs;
  bool _isActivelyTracking = true;

  std::mutex _intakeMutex;  // guards the intake and the worker's flags
  std::condition_variable _intakeSignal;
  std::condition_variable _drained;
  std::deque<LogItem> _intake;
  bool _workerBusy = false;
  bool _stopWorker = false;
  std::thread _worker;

  engine::LogStream::Token _logToken = 0;
  std::vector<engine::EventToken> _configTokens;
};

}  // namespace com::Quorvane::InGameConsole
