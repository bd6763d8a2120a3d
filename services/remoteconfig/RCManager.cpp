/*
 * Runs rounds of remote-configuration fetching and ends each by applying values and raising a
 * result. Initialize reads the advertising identifier, and its callback leads to StartUpFetch,
 * which applies the start-up values, subscribes and fetches. Results come back through
 * CloudRCManager::FetchCompleted to OnFetchCompleted, which retries, applies or gives up, while
 * three timed routines answer for a round that stays silent. The paths share _roundAnswered, which
 * tells whether the current round has its result, and _delayed, which once set by a time-out keeps
 * fetched values from being applied.
 */
#include "services/remoteconfig/RCManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/prefs/Preferences.h"
#include "platform/sdk/attribution/AttributionSdk.h"
#include "services/analytics/OV_AnalyticsUtility.h"
#include "services/cloud/CloudAppManager.h"
#include "services/cloud/NotificationManager.h"
#include "services/ltv/ConversionValuesManager.h"
#include "services/remoteconfig/CloudRCManager.h"
#include "services/remoteconfig/RCReportSources.h"
#include "services/userproperties/UserProperties.h"

namespace Zembrio::Orvelle {

// A failed round counts as completed too, so the result is ignored. FetchConfigs may clear the
// first flag again, but _anyResult stays set and tells the readiness guard to stand down.
void RCManager::MarkFetchingCompleted(bool /*result*/) {
  statics->_isFetchingCompleted = true;
  statics->_anyResult = true;
}

std::string RCManager::GetStringSetting(std::string_view key, std::string_view defaultValue) {
  return CloudRCManager::GetStringValue(key, defaultValue);
}

int RCManager::GetIntSetting(std::string_view key, int defaultValue) {
  const long long value = CloudRCManager::GetLongValue(key, defaultValue);
  if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
    return static_cast<int>(value);
  // Narrowing would turn 4294967296 into 0: a value out of range is as wrong as one that is no number.
  engine::Debug::LogError(
      fmt::format("Remote value of \"{}\" is out of range for a 32-bit integer; the default is used", key));
  return defaultValue;
}

long long RCManager::GetLongSetting(std::string_view key, long long defaultValue) {
  return CloudRCManager::GetLongValue(key, defaultValue);
}

bool RCManager::GetBoolSetting(std::string_view key, bool defaultValue) {
  return CloudRCManager::GetBooleanValue(key, defaultValue);
}

double RCManager::GetDoubleSetting(std::string_view key, double defaultValue) {
  return CloudRCManager::GetDoubleValue(key, defaultValue);
}

float RCManager::GetFloatSetting(std::string_view key, float defaultValue) {
  const double value = CloudRCManager::GetDoubleValue(key, defaultValue);
  // The comparison is also false for NaN and infinity, so those fall back to the default just as
  // 1e39 does.
  if (std::fabs(value) <= std::numeric_limits<float>::max()) return static_cast<float>(value);
  engine::Debug::LogError(fmt::format("Remote value of \"{}\" is out of range for a float; the default is used", key));
  return defaultValue;
}

std::string RCManager::ResponseTimeSegment(double seconds) {
  if (!(seconds > 0)) return "0";
  // '1' per quarter second from 0, held at '~' so very long waits still give a printable character.
  const double quarters = std::floor(std::min(seconds * 4.0, static_cast<double>('~' - '1')));
  return std::string(1, static_cast<char>('1' + static_cast<int>(quarters)));
}

// The first read stores 1 and remembers true in the member, so later reads in this process find
// the key and still return true. In the next process the key is present but the member starts as
// false.
bool RCManager::IsFirstSession() {
  if (engine::Preferences::GetInt(FirstSessionKey, -1) >= 0) return _isFirstSessionValue;
  engine::Preferences::SetInt(FirstSessionKey, 1);
  _isFirstSessionValue = true;
  return true;
}

// ---- start-up ----

void RCManager::Awake() { StartCoroutine(ReadinessGuardRoutine()); }

void RCManager::Initialize(RCClientSetup clientSetup) {
  if (_initialized) {
    engine::Debug::LogWarning("RCManager: initialised already; the second call is ignored");
    return;
  }
  _initialized = true;
  NotificationManager::Initialized.Add(this, &RCManager::OnNotificationsInitialized);
  // Added before StartUpFetch adds OnFetchCompleted, so that the report on the configuration in
  // force comes before that handler replaces the snapshot.
  CloudRCManager::FetchCompleted.Add(this, &RCManager::UpdateRCValues);
  _clientSetup = clientSetup;
  statics->_inCacheConfigId = CloudRCManager::ConfigID();
  // After the readiness guard the values in force are the start-up ones, whatever the cache holds.
  if (!_delayed) statics->_usingConfigId = statics->_inCacheConfigId;
  ReadAdvertisingId([this] { StartUpFetch(); });
}

// Updates the user properties and the tracking status once the identifier is known, then runs the
// continuation, which may be empty. An all-zero identifier counts as unavailable, like an empty
// one.
void RCManager::ReadAdvertisingId(std::function<void()> then) {
  engine::Weak<RCManager> self(this);
  // The identifier itself is the device's: it is looked at, never logged.
  engine::sdk::AttributionSdk::Current().RequestAdvertisingId([self, then = std::move(then)](const std::string& id) {
    // The answer may arrive after this component is gone. The continuation captures a plain this,
    // so the check has to come before it runs.
    if (!self) return;
    const bool available = !id.empty() && id != NoAdvertisingId;
    UserProperties::SetOV_CGI(available ? 1 : 0);
    UserProperties::SetOV_BuildNumber(RCReportSources::BuildNumber());
    ConversionValuesManager::UpdateUserTrackingStatus();
    if (then) then();
  });
}

void RCManager::StartUpFetch() {
  _startUpFetchStarted = true;
  // After the readiness guard nothing more is applied in this process.
  if (SetDefaultOrCachedOnStartAlways && !_delayed) ApplySettings(true);
  CloudRCManager::FetchCompleted.Add(this, &RCManager::OnResponseTime);
  // Subscribed before the fetch is started, so that even an immediate result finds its handler.
  Subscribe();
  // With _delayed set the readiness guard has already answered this round, so no time-out is
  // started and only the response time is measured from here.
  if (_delayed)
    _delayTrackingStartTime = engine::Time::unscaledTime();
  else
    StartCoroutine(TimeOutRoutine());
  _configRequestTime = engine::Time::UtcNow();
  FetchConfigs();
}

// The 12 s start only when the notification service is up. Until then the readiness guard watches
// over the start, and _timeOutStarted hands that duty to this routine so that the two do not both
// answer.
engine::Routine RCManager::TimeOutRoutine() {
  if (!_notificationsInitialized) co_await engine::WaitUntil{[this] { return _notificationsInitialized; }};
  // The readiness guard answered while the notification service was not up.
  if (_delayed) co_return;
  _timeOutStarted = true;
  _delayTrackingStartTime = engine::Time::unscaledTime();
  _delayed = false;
  AcceptableDelayTimeForFetchingConfig = FetchTimeOutSeconds;
  co_await engine::WaitRealSeconds{FetchTimeOutSeconds};
  // A later round can begin only after the start-up one was answered, and it has its own watch.
  if (_round != 0 || _roundAnswered) co_return;
  engine::Debug::LogWarning(fmt::format(
      "RCManager: no remote-configuration result {} s after the fetch began; the values applied at start stay "
      "in force for this session",
      FetchTimeOutSeconds));
  // Set before the result is raised, so that handlers see the final state and a late success is
  // not applied. Applying also comes first, so handlers of the result find the settings in place.
  _delayed = true;
  ApplySettings(false);
  Answer(false);
}

engine::Routine RCManager::ReadinessGuardRoutine() {
  co_await engine::WaitRealSeconds{ReadinessGuardSeconds};
  // Any result raised so far, or a time-out already running, means that the start will be answered
  // without the guard.
  if (statics->_anyResult || _timeOutStarted) co_return;
  const char* why = CloudAppManager::InitializeStatus() != CloudInitializeStatus::Initialized
                        ? "the cloud platform is not ready"
                    : !_initialized         ? "the remote-configuration client is not initialised"
                    : !_startUpFetchStarted ? "the advertising identifier was not answered"
                                            : "the notification service is not ready";
  engine::Debug::LogWarning(fmt::format(
      "RCManager: no remote-configuration result {} s after start-up ({}); the start-up values stay in force for "
      "this session",
      ReadinessGuardSeconds, why));
  _delayed = true;
  // Initialize has not filled the ids yet. If it runs later it refreshes only the cached id,
  // because _delayed is set by then.
  if (!_initialized) statics->_inCacheConfigId = statics->_usingConfigId = CloudRCManager::ConfigID();
  ApplySettings(false);
  Answer(false);
}

// ---- attempts ----

void RCManager::FetchConfigs() {
  // A round the time-out has answered keeps its answer while it retries.
  if (!_roundAnswered) statics->_isFetchingCompleted = false;
  CloudRCManager::FetchConfigAsync();
}

// The second argument is read before the flag is cleared, so the first apply after the start-up
// one still passes false and later ones pass true.
void RCManager::ApplySettings(bool isApplyOnStart) {
  _clientSetup.ApplyConfiguration(isApplyOnStart, !_isAppStartFetch);
  if (!isApplyOnStart) _isAppStartFetch = false;
}

void RCManager::UpdateRCValues(bool fetchResult) {
  if (_delayed || !fetchResult) return;
  engine::Debug::Log("RCManager UpdateRCValues called");
  // Before the snapshot is replaced: reports the configuration in force until now.
  _clientSetup.ApplyConfiguration(false, true);
}

// Ends the round on success or when the refetches are used up; until then a failure starts the
// next attempt at once and the subscription stays. With the default of 5, the sixth failure in a
// row gives up. The count is shared by all rounds, so once it is spent a later round has a single
// attempt.
void RCManager::OnFetchCompleted(bool successful) {
  if (successful) {
    // First, so that a fetch started by a handler of the result keeps its own subscription.
    Unsubscribe();
    if (!_delayed) {
      // The getters read the snapshot, so it must be replaced before the id is read and the
      // settings are applied.
      CloudRCManager::UpdateCurrentConfig();
      statics->_usingConfigId = GetStringSetting("ConfigID", "FAILED");
      ApplySettings(false);
      Answer(true);
    } else if (!_roundAnswered) {
      // After the time-out fetched values wait for the next start; the round
      // still needs its answer, or a manager that looks at the flag waits for ever.
      engine::Debug::LogWarning(
          "RCManager: a refetch succeeded after the start-up time-out; its values are not applied");
      Answer(false);
    }
    return;
  }
  if (_tryCount < TryFetchingAgainOnFailCount) {
    ++_tryCount;
    FetchConfigs();
    return;
  }
  Unsubscribe();
  // The time-out or a watch has answered this round already, and a second false would tell the
  // handlers nothing new.
  if (_roundAnswered) return;
  engine::Debug::LogWarning(fmt::format(
      "RCManager: fetching the remote configuration failed ({} refetches used); the values applied at start stay",
      _tryCount));
  Answer(false);
}

// Stays subscribed through failures, so the time reported spans the retries up to the first
// success, and then removes itself so that later refetches send no event.
void RCManager::OnResponseTime(bool successful) {
  if (!successful) return;
  CloudRCManager::FetchCompleted.Remove(this, &RCManager::OnResponseTime);
  const double t = engine::Time::unscaledTime() - _delayTrackingStartTime;
  OV_AnalyticsUtility::SendEventWithParameters(
      "RC_ResponseTime", {{"rsp_time", static_cast<float>(t)}, {"segment_0_25", ResponseTimeSegment(t)}}, false);
}

void RCManager::Answer(bool result) {
  // Set before raising, because a handler may call InGameFetch, which refuses to start while the
  // round is open. Set afterwards, it would mark that new round as answered.
  _roundAnswered = true;
  FetchingCompleted.Raise(result);
}

void RCManager::Subscribe() {
  // The flag keeps the handler from being added twice, which would handle one result two times and
  // use up two refetches for one failure.
  if (_subscribed) return;
  CloudRCManager::FetchCompleted.Add(this, &RCManager::OnFetchCompleted);
  _subscribed = true;
}

void RCManager::Unsubscribe() {
  if (!_subscribed) return;
  CloudRCManager::FetchCompleted.Remove(this, &RCManager::OnFetchCompleted);
  _subscribed = false;
}

// ---- new sessions ----

void RCManager::InGameFetch() {
  if (!_initialized) {
    engine::Debug::LogWarning("RCManager: a refetch was asked before the start-up fetch; nothing fetched");
    return;
  }
  // A second ask for the same new session (or one during the start-up fetch) has its answer coming.
  if (!_roundAnswered) return;
  // Only refreshes the user properties; the fetch does not wait for the identifier this time.
  ReadAdvertisingId(nullptr);
  ++_round;
  // Cleared before FetchConfigs, which resets the completed flag only for an unanswered round.
  _roundAnswered = false;
  Subscribe();
  _configRequestTime = engine::Time::UtcNow();
  StartCoroutine(InGameWatchRoutine(_round));
  FetchConfigs();
}

void RCManager::OnApplicationPause(bool paused) {
  if (paused) {
    _pausedAt = engine::Time::UtcNow();
    return;
  }
  if (!_pausedAt) return;
  const std::chrono::duration<double> away = engine::Time::UtcNow() - *_pausedAt;
  // Each pause serves one resume, so a resume without a new pause does nothing. A return after 75
  // s refetches, one after 59 s does not.
  _pausedAt.reset();
  if (RefetchOnResume && _initialized && away.count() >= NewSessionAfterSeconds) InGameFetch();
}

// The round number is kept by value to recognise a stale watch. If round 1 is answered after 3 s
// and round 2 begins at 5 s, the first watch wakes at 12 s, sees 2 and leaves.
engine::Routine RCManager::InGameWatchRoutine(int round) {
  co_await engine::WaitRealSeconds{FetchTimeOutSeconds};
  if (_round != round || _roundAnswered) co_return;
  engine::Debug::LogWarning(
      fmt::format("RCManager: a refetch has no result after {} s; the values in force stay", FetchTimeOutSeconds));
  // Unlike the start-up time-out this leaves _delayed alone and the handler subscribed, so a late
  // success can still be applied and raised as true.
  Answer(false);
}

// ---- waiting helpers ----

void RCManager::WaitUntilUseConfigAndDo(std::function<void()> action) {
  StartCoroutine(WaitUntilUseConfigRoutine(std::move(action)));
}

engine::Routine RCManager::WaitUntilUseConfigRoutine(std::function<void()> action) {
  if (action) action();
  co_await engine::NextFrame{};
}

void RCManager::DoAfterCondition(std::function<bool()> condition, std::function<void()> action) {
  // An empty condition counts as fulfilled.
  if (!condition || condition()) {
    if (action) action();
    return;
  }
  StartCoroutine(DoAfterConditionRoutine(std::move(condition), std::move(action)));
}

// The parameters are taken by value so that the coroutine owns them while it is suspended.
engine::Routine RCManager::DoAfterConditionRoutine(std::function<bool()> condition, std::function<void()> action) {
  co_await engine::WaitUntil{std::move(condition)};
  if (action) action();
}

}  // namespace Zembrio::Orvelle
