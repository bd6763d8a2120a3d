/*
 * Captures log entries from the moment the console is created and decides later, when the
 * advertising identifier arrives, whether they may be shown. An entry passes from the logging
 * thread through the intake queue and the worker into the buffer, and the resulting event passes
 * through the action queue to the main thread. The intake, the buffer and the actions each have
 * their own mutex. An allowed identifier starts the overlay and the action drain; a refused one
 * detaches capture, stops the worker and empties the buffer.
 */
#include "debug_console/InGameConsole.h"

#include <algorithm>

#include "debug_console/StringExtensions.h"
#include "debug_console/ViewElements/InGameConsoleViewManager.h"
#include "platform/assets/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/sdk/attribution/AttributionSdk.h"

namespace com::Quorvane::InGameConsole {

using ViewElements::InGameConsoleViewManager;

void InGameConsole::StartAfterFirstSceneLoad(engine::World& world) {
  auto& scenes = world.Get<engine::SceneManager>();
  if (statics->firstSceneToken) return;
  // The handler removes itself on its first call, so later scene loads do not reach it.
  statics->firstSceneToken = scenes.sceneLoaded.Add([&scenes](engine::Scene&, engine::LoadSceneMode) {
    scenes.sceneLoaded.Remove(statics->firstSceneToken);
    if (!statics->_instance) InGameConsoleInit();
  });
}

void InGameConsole::InGameConsoleInit() {
  if (statics->_instance) return;
  statics->_instance.reset(new InGameConsole());
  InGameConsole& console = *statics->_instance;
  // Capture starts before the identifier is requested, so entries logged while the answer is
  // pending are kept.
  console.AttachConsole();
  InGameConsoleViewManager::Instance();  // its runners exist on every device
  console.DoAfterIDGotten([&console](const std::string& id) { console.OnIdentifier(id); });
}

InGameConsole::~InGameConsole() {
  DeAttachConsole();
  for (const auto& token : _configTokens) {
    // One list holds the tokens of all three events, so each token is offered to each event.
    InGameConsoleConfig::LogTypeHandlingIsChanged.Remove(token);
    InGameConsoleConfig::MaxTrackedLogCountIsChanged.Remove(token);
    InGameConsoleConfig::StopAfterAnyExceptionFlagIsChanged.Remove(token);
  }
  {
    std::lock_guard lock(_intakeMutex);
    // Set under the mutex so the worker cannot miss it between testing its condition and going to
    // sleep. The join must follow, because the worker uses this object's members until it returns.
    _stopWorker = true;
  }
  _intakeSignal.notify_all();
  if (_worker.joinable()) _worker.join();
}

void InGameConsole::AttachConsole() {
  _configTokens.push_back(InGameConsoleConfig::LogTypeHandlingIsChanged.Add(
      [this](LogTypeSet types) { OnLogTypeHandlingIsChanged(std::move(types)); }));
  _configTokens.push_back(
      InGameConsoleConfig::MaxTrackedLogCountIsChanged.Add([this](int n) { OnMaxTrackedLogCountIsChanged(n); }));
  _configTokens.push_back(InGameConsoleConfig::StopAfterAnyExceptionFlagIsChanged.Add(
      [this](bool flag) { OnStopAfterAnyExceptionFlagIsChanged(flag); }));
  _worker = std::thread([this] { WorkerLoop(); });
  // Set before subscribing, because OnLogMessageReceived drops entries while this is false.
  _attached = true;
  _logToken = engine::LogStream::Default().Subscribe([this](const engine::LogEntry& e) { OnLogMessageReceived(e); });
}

// From any thread. The configuration handlers stay subscribed until the console
// goes (events are main-thread objects) and ignore everything once detached.
void InGameConsole::DeAttachConsole() {
  // The exchange lets just one caller unsubscribe when the destructor, a refusal and a stopping
  // exception overlap.
  if (!_attached.exchange(false)) return;
  engine::LogStream::Default().Unsubscribe(_logToken);
}

void InGameConsole::DoAfterIDGotten(std::function<void(const std::string&)> gate) {
  // The gate is moved out of the factory, so the factory is good for one call.
  InGameConsoleViewManager::StartRoutineOnMain(
      [gate = std::move(gate)]() mutable { return DoAfterIDGottenRoutine(std::move(gate)); });
}

engine::Routine InGameConsole::DoAfterIDGottenRoutine(std::function<void(const std::string&)> gate) {
  // The attribution SDK's bridge: without one nothing is asked and the console stays undecided.
  engine::World* world = engine::World::CurrentOrNull();
  if (auto* sdk = world ? world->TryGet<engine::sdk::AttributionSdk>() : nullptr) {
    InGameConsole* asking = statics->_instance.get();
    sdk->RequestAdvertisingId([asking, gate](const std::string& id) {
      // The answer may come after the console was destroyed or replaced; the gate then stays
      // uncalled, since it refers to the console that asked.
      if (gate && statics->_instance.get() == asking) gate(id);
    });
  }
  co_await engine::NextFrame{};
}

bool InGameConsole::IsAllowed(std::string_view advertisingId, const std::vector<std::string>& hashedIds) {
  if (advertisingId.empty()) return false;
  // A device that limits ad tracking answers zeros: every such device would share one identity.
  if (advertisingId.find_first_not_of("0-") == std::string_view::npos) return false;
  const std::string digest = StringExtensions::Sha256(advertisingId);
  // The comparison is exact, so list entries must have the same text form as the digest Sha256
  // returns.
  return std::find(hashedIds.begin(), hashedIds.end(), digest) != hashedIds.end();
}

void InGameConsole::OnIdentifier(const std::string& advertisingId) {
  const bool allowed = !advertisingId.empty() && IsAllowed(advertisingId, InGameConsoleConfig::AllowedUsers());
  if (allowed) {
    State undecided = State::Undecided;
    // Changes only an undecided state: a console already stopped by an exception stays Stopped,
    // yet its overlay is still built and can show what was captured.
    _state.compare_exchange_strong(undecided, State::Allowed);
    InGameConsoleViewManager::Initialize();
    InGameConsoleViewManager::StartLoopedRoutineOnMain(&HasMainThreadActions, &ExecuteOnMainThread);
    return;
  }
  DeAttachConsole();
  _state = State::Refused;
  {
    std::lock_guard lock(_queueMutex);
    _logs.clear();
    // With tracking off, Append drops whatever the worker still has in hand, so the cleared buffer
    // stays empty.
    _isActivelyTracking = false;
  }
  {
    std::lock_guard lock(_intakeMutex);
    _stopWorker = true;
  }
  _intakeSignal.notify_all();
  // Joined with no lock held, since the worker needs both mutexes to finish. The actions are
  // cleared after this because the worker could otherwise queue another event.
  if (_worker.joinable()) _worker.join();
  // The count and shift events of the discarded entries have no one to tell.
  std::lock_guard lock(_mainThreadActionsMutex);
  statics->_mainThreadActions.clear();
}

void InGameConsole::OnLogMessageReceived(const engine::LogEntry& entry) {
  // An entry can still be delivered while another thread is detaching.
  if (!_attached) return;
  if (entry.type == engine::LogType::Exception || entry.type == engine::LogType::Assert) {
    ExceptionOccured.Raise();
    if (_stopAfterAnyException) {
      // Added without consulting the type mask, so the entry that stops capture is kept even when
      // its type is switched off.
      AddLogThreaded(std::make_shared<const engine::LogEntry>(entry));
      DeAttachConsole();
      State s = _state.load();
      // A failed exchange reloads s, so the loop retries from the current state and gives up once
      // it is Refused; a refusal is not overwritten.
      while (s != State::Refused && !_state.compare_exchange_weak(s, State::Stopped)) {
      }
      return;
    }
  }
  if (_allowedLogs.load() & MaskOf(entry.type)) AddLogThreaded(std::make_shared<const engine::LogEntry>(entry));
}

// Drops the oldest waiting entries to make room: with a limit of 200 and 200 waiting, one goes and
// the new one brings the queue back to 200.
void InGameConsole::AddLogThreaded(LogItem item) {
  {
    std::lock_guard lock(_intakeMutex);
    if (_stopWorker) return;
    // Entries older than a buffer's worth would be pushed out on arrival anyway.
    const auto bound = static_cast<std::size_t>(std::max(1, _maxTrackedLogCount.load()));
    while (_intake.size() >= bound) _intake.pop_front();
    _intake.push_back(std::move(item));
  }
  _intakeSignal.notify_one();
}

void InGameConsole::WorkerLoop() {
  std::deque<LogItem> batch;
  std::unique_lock intake(_intakeMutex);
  while (true) {
    _intakeSignal.wait(intake, [this] { return _stopWorker || !_intake.empty(); });
    // Tested after the wait rather than the stop flag, so entries queued before a stop still reach
    // Append.
    if (_intake.empty()) break;  // stopping, and nothing left
    batch.swap(_intake);
    // While a batch is in transit the intake looks empty; this flag keeps Flush from returning
    // before the batch is in the buffer.
    _workerBusy = true;
    // Released during the move so that logging threads can go on queueing while the buffer is
    // locked.
    intake.unlock();
    {
      std::lock_guard lock(_queueMutex);
      for (LogItem& item : batch) Append(std::move(item));
    }
    batch.clear();
    intake.lock();
    _workerBusy = false;
    _drained.notify_all();
  }
  _drained.notify_all();
}

// Under _queueMutex.
void InGameConsole::Append(LogItem item) {
  if (!_isActivelyTracking) return;
  const int capacity = std::max(1, _maxTrackedLogCount.load());
  // With capacity 200, a size of 199 gives -1 and removes nothing; 200 gives 0 and removes one.
  // After the limit drops to 50, a size of 200 gives 150, so 151 go and the new entry makes 50.
  const int surplus = static_cast<int>(_logs.size()) - capacity;
  const bool shifted = surplus >= 0;
  if (shifted) _logs.erase(_logs.begin(), _logs.begin() + (surplus + 1));
  _logs.push_back(std::move(item));
  // One pending event of each kind at a time: the panel reads the buffer when told, and an
  // undecided device, which never drains, must not grow a queue entry per logged line.
  std::atomic<bool>& pending = shifted ? _shiftPending : _countChangePending;
  if (pending.exchange(true)) return;
  RunOnMainThread([&pending, shifted] {
    // Cleared before raising, so an entry appended while the handlers run queues a fresh event
    // instead of going unannounced.
    pending = false;
    if (shifted)
      LogsShifted.Raise();
    else
      LogCountChanged.Raise();
  });
}

void InGameConsole::Flush() {
  std::unique_lock intake(_intakeMutex);
  // The second condition keeps a call from waiting forever once the worker has been joined.
  _drained.wait(intake, [this] { return (_intake.empty() && !_workerBusy) || !_worker.joinable(); });
}

void InGameConsole::OnLogTypeHandlingIsChanged(LogTypeSet types) {
  // A null set keeps the current mask, whereas an empty one clears it.
  if (!_attached || !types) return;
  unsigned mask = 0;
  for (engine::LogType t : *types) mask |= MaskOf(t);
  _allowedLogs = mask;
}

void InGameConsole::OnMaxTrackedLogCountIsChanged(int count) {
  // Zero or less becomes 1. The buffer is not trimmed here; the next Append does that.
  if (_attached) _maxTrackedLogCount = std::max(count, 1);
}

void InGameConsole::OnStopAfterAnyExceptionFlagIsChanged(bool flag) {
  if (_attached) _stopAfterAnyException = flag;
}

bool InGameConsole::StopAfterAnyException() {
  // Without a console the answer is true, the same as the member's initial value.
  return statics->_instance ? statics->_instance->_stopAfterAnyException.load() : true;
}

bool InGameConsole::TryGetLogItem(int index, LogItem& item) {
  if (!statics->_instance || index < 0) return false;
  // One lock covers the bounds check and the copy, so a removal cannot come between them. The
  // shared pointer keeps the entry alive after it leaves the buffer, but an index may mean another
  // entry after a shift.
  std::lock_guard lock(statics->_instance->_queueMutex);
  if (index >= static_cast<int>(statics->_instance->_logs.size())) return false;
  item = statics->_instance->_logs[static_cast<std::size_t>(index)];
  return true;
}

int InGameConsole::LogCount() {
  if (!statics->_instance) return 0;
  std::lock_guard lock(statics->_instance->_queueMutex);
  return static_cast<int>(statics->_instance->_logs.size());
}

void InGameConsole::RunOnMainThread(std::function<void()> action) {
  std::lock_guard lock(_mainThreadActionsMutex);
  statics->_mainThreadActions.push_back(std::move(action));
}

void InGameConsole::RunRoutineOnMainThread(RoutineFactory factory) {
  InGameConsoleViewManager::StartRoutineOnMain(std::move(factory));
}

bool InGameConsole::HasMainThreadActions() {
  std::lock_guard lock(_mainThreadActionsMutex);
  return !statics->_mainThreadActions.empty();
}

// Takes one action at a time until the queue is empty, so actions queued by a running action are
// run in the same drain.
engine::Routine InGameConsole::ExecuteOnMainThread() {
  while (true) {
    std::function<void()> action;
    {
      std::lock_guard lock(_mainThreadActionsMutex);
      if (statics->_mainThreadActions.empty()) break;
      action = std::move(statics->_mainThreadActions.front());
      statics->_mainThreadActions.pop_front();
    }
    // Called with the mutex released, because an action may itself call RunOnMainThread, which
    // locks it again.
    action();
  }
  co_await engine::NextFrame{};
}

}  // namespace com::Quorvane::InGameConsole
