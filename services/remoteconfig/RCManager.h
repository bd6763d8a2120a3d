#pragma once
// Turns remote-configuration attempts into the game's readiness signal
// FetchingCompleted(bool). Once the client is initialised and the advertising
// identifier is read it applies the values present at start, fetches, retries
// a failed attempt at once up to a count, gives up after 12 s of real time
// (the values applied at start stay, for the rest of the process), applies a
// fetched snapshot through RCClientSetup and refetches on a new session.
// Its static getters read the snapshot.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Statics.h"
#include "services/remoteconfig/RCClientSetup.h"

namespace Zembrio::Orvelle {

class RCManager final : public engine::Component {
  struct StaticState {
    // Its first handler marks the fetch completed, before any other hears of it.
    StaticState() { FetchingCompleted.Add(&RCManager::MarkFetchingCompleted); }
    engine::Event<bool> FetchingCompleted;
    bool _isFetchingCompleted = false;
    bool _anyResult = false;  // a result was raised in this process
    std::string _inCacheConfigId;
    std::string _usingConfigId;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  // Without a result by then, the start-up values stay in force for the process.
  static constexpr float FetchTimeOutSeconds = 12.0f;
  // From the manager's creation, for a start that never reaches the fetch
  // (cloud platform not ready, advertising identifier never answered).
  static constexpr float ReadinessGuardSeconds = 12.0f;
  static constexpr double NewSessionAfterSeconds = 60.0;
  static constexpr std::string_view FirstSessionKey = "_OV_RC__FIRST_SESSION_FLAG__";
  static constexpr std::string_view NoAdvertisingId = "00000000-0000-0000-0000-000000000000";

  // ---- set with the scene ----
  int TryFetchingAgainOnFailCount = 5;  // immediate refetches a failed attempt may start, for the whole process
  float AcceptableDelayTimeForFetchingConfig = 2;  // informational: the time-out is always 12 s
  bool SetDefaultOrCachedOnStartAlways = true;     // apply the values present before the first fetch
  std::string CustomEnvironmentID;
  // A return after NewSessionAfterSeconds or more away refetches; off where a
  // session counter asks for the refetch instead.
  bool RefetchOnResume = true;

  // A plain event: a handler added after a raise is not told of it. Its first
  // handler, added at each world's start, sets IsFetchingCompleted, so the
  // flag is already true when the game's handlers run.
  static inline engine::Event<bool>& FetchingCompleted = statics->FetchingCompleted;
  // Set by every raise, cleared when a fetch starts that has not been answered.
  static bool IsFetchingCompleted() { return statics->_isFetchingCompleted; }

  // The snapshot's "ConfigID" at start, and that of the values last applied after a fetch.
  static const std::string& InCacheConfigId() { return statics->_inCacheConfigId; }
  static const std::string& UsingConfigId() { return statics->_usingConfigId; }

  // The snapshot's value of `key`, else the default.
  static std::string GetStringSetting(std::string_view key, std::string_view defaultValue);
  // The whole-number value narrowed to 32 bits.
  static int GetIntSetting(std::string_view key, int defaultValue);
  static long long GetLongSetting(std::string_view key, long long defaultValue);
  static bool GetBoolSetting(std::string_view key, bool defaultValue);
  static double GetDoubleSetting(std::string_view key, double defaultValue);
  static float GetFloatSetting(std::string_view key, float defaultValue);

  // "segment_0_25" of "RC_ResponseTime": '1' for under 0.25 s, one character
  // more per quarter second, held at '~'; "0" for no time at all.
  static std::string ResponseTimeSegment(double seconds);

  // Raises FetchingCompleted(false); nothing calls it in the game.
  static void ReplicateFetchingComplete() { FetchingCompleted.Raise(false); }

  // The readiness guard starts here.
  void Awake() override;

  // Once the remote-configuration client is initialised: hooks the results,
  // reads the advertising identifier and, when it is in, applies the start-up
  // values and makes the first fetch.
  void Initialize(RCClientSetup clientSetup);
  // A new session's refetch: applied and raised as at start, without a time-out
  // of the fetch itself (a silent one is answered with false after 12 s).
  // Ignored while a fetch still waits for its result.
  void InGameFetch();
  void OnApplicationPause(bool paused) override;
  void OnNotificationsInitialized() { _notificationsInitialized = true; }

  // True for every read in the first process that reads it, false in later ones.
  bool IsFirstSession();

  // Runs the action at once, then waits a frame.
  void WaitUntilUseConfigAndDo(std::function<void()> action);
  // At once when the condition holds, else once it does (tested once per frame).
  void DoAfterCondition(std::function<bool()> condition, std::function<void()> action);

  // ---- for tests and the console ----
  // The 12 s time-out (or the readiness guard) fired: fetched values are never applied again.
  bool IsDelayed() const { return _delayed; }
  int TryCount() const { return _tryCount; }

 private:
  void ReadAdvertisingId(std::function<void()> then);
  void StartUpFetch();
  void FetchConfigs();
  void ApplySettings(bool isApplyOnStart);
  void UpdateRCValues(bool fetchResult);
  void OnFetchCompleted(bool successful);
  void OnResponseTime(bool successful);
  void Answer(bool result);
  void Subscribe();
  void Unsubscribe();
  engine::Routine TimeOutRoutine();
  engine::Routine ReadinessGuardRoutine();
  engine::Routine InGameWatchRoutine(int round);
  engine::Routine WaitUntilUseConfigRoutine(std::function<void()> action);
  engine::Routine DoAfterConditionRoutine(std::function<bool()> condition, std::function<void()> action);
  static void MarkFetchingCompleted(bool result);

  RCClientSetup _clientSetup;
  bool _initialized = false;
  bool _isFirstSessionValue = false;
  int _tryCount = 0;  // refetches started in this process; never reset
  bool _delayed = false;
  bool _isAppStartFetch = true;  // until the first apply that is not the start-up one
  bool _notificationsInitialized = false;
  bool _startUpFetchStarted = false;
  bool _timeOutStarted = false;                                    // the time-out's 12 s wait has begun
  bool _subscribed = false;                                        // OnFetchCompleted hears the client
  int _round = 0;                                                  // 0: the start-up fetch; one more per in-game fetch
  bool _roundAnswered = false;                                     // the current fetch round has raised its result
  double _delayTrackingStartTime = 0;                              // unscaled seconds
  std::chrono::system_clock::time_point _configRequestTime;        // UTC, the last fetch start
  std::optional<std::chrono::system_clock::time_point> _pausedAt;  // UTC
};

}  // namespace Zembrio::Orvelle
