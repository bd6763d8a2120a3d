#pragma once
// Stand-in for the cloud platform's remote-configuration service: default
// values, fetched values that become the activated snapshot on activation, and
// fetch and activation as asynchronous calls answered on the main thread in a
// later frame. Tests script each fetch's answer (values, failure, no network,
// silence, latency); the app answers from a file or an HTTP address and keeps
// the activated snapshot in a cache file between runs.
// One per world: world.Get<RemoteConfigService>() or RemoteConfigService::Current().
#include <atomic>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/OwnFile.h"
#include "platform/engine/WorldSystem.h"
#include "platform/sdk/DueAnswers.h"

namespace engine {
class World;
}

namespace engine::sdk {

using RemoteValues = std::map<std::string, std::string, std::less<>>;

enum class RemoteValueSource { Static, Default, Remote };

struct RemoteValue {
  std::string text;
  RemoteValueSource source = RemoteValueSource::Static;
};

enum class FetchOutcome {
  Success,    // values fetched; the next activation makes them the snapshot
  NoNetwork,  // the fetch fails; the activation after it completes with nothing new
  Failure,    // a platform error: the fetch and the activation after it both fail
  NoAnswer,   // the fetch never completes
};

struct FetchAnswer {
  FetchOutcome outcome = FetchOutcome::Success;
  RemoteValues values;      // Success only
  double delaySeconds = 0;  // real time until the answer; 0 answers in the next frame
};

class RemoteConfigService final : public WorldSystem {
 public:
  explicit RemoteConfigService(World& world);
  ~RemoteConfigService() override;
  RemoteConfigService(const RemoteConfigService&) = delete;
  RemoteConfigService& operator=(const RemoteConfigService&) = delete;

  static RemoteConfigService& Current();

  // ---- values ----
  void SetDefaults(RemoteValues defaults);
  // Defaults from a JSON object file; an unreadable or malformed file logs an
  // error and leaves no defaults (false).
  bool LoadDefaultsFromFile(const std::filesystem::path& path);
  const RemoteValues& Defaults() const { return _defaults; }
  const RemoteValues& Activated() const { return _activated; }
  // The snapshot an earlier run left activated (tests; the app reads its cache file).
  void SetActivated(RemoteValues values) { _activated = std::move(values); }
  // Every key: the activated value over the default, with where it came from.
  std::map<std::string, RemoteValue, std::less<>> AllValues() const;

  // ---- the cache of the activated snapshot ----
  // Reads the file as the activated snapshot (a missing file is a first run;
  // a malformed one is logged and ignored) and rewrites it, atomically, after
  // every activation that brought values. False when the file was malformed.
  bool SetCacheFile(std::filesystem::path path);

  // ---- what fetches answer ----
  // Scripted answers, taken one per fetch in order.
  void QueueFetchAnswer(FetchAnswer answer);
  // Answers a fetch when nothing is queued; without one a fetch fails (logged).
  void SetFetchSource(std::function<FetchAnswer()> source);
  // Each fetch reads the file: its values, or a failure when it cannot be read.
  void FetchFromFile(std::filesystem::path path);
  // Each fetch is an HTTP GET of a JSON object on a worker thread: an
  // unreachable address is NoNetwork, an error status or a malformed body a
  // Failure. The address is never logged beyond its host.
  void FetchFromUrl(std::string url, double timeoutSeconds = 10);
  int FetchCount() const { return _fetchCount; }
  int ActivationCount() const { return _activationCount; }

  // ---- the platform's calls; answers come on the main thread in a later frame ----
  // done(completed): false when the fetch failed.
  void FetchAsync(std::function<void(bool completed)> done);
  // done(completed, activated): completed is false when the activation failed;
  // activated tells whether fetched values became the snapshot.
  void ActivateAsync(std::function<void(bool completed, bool activated)> done);

  void InputPhase() override;

  // {"Key": "value", ...}; a number or boolean becomes its JSON text, and a key
  // whose value is null, a list or an object is left out with a logged error.
  // None, with a logged error naming `origin`, for anything else (not JSON, not
  // an object, nested too deep).
  static std::optional<RemoteValues> ParseValues(std::string_view json, std::string_view origin);
  static std::optional<RemoteValues> ReadValuesFile(const std::filesystem::path& path, Links links = Links::Follow);
  // The values as a JSON object of key to string, written aside and renamed over
  // `path`; false, logged, when it cannot be written.
  static bool WriteValuesFile(const std::filesystem::path& path, const RemoteValues& values);

 private:
  struct InFlight {
    std::future<FetchAnswer> answer;
    std::function<void(bool)> done;
  };
  void Schedule(double delaySeconds, std::function<void()> deliver);
  void Answer(FetchAnswer answer, std::function<void(bool)> done);
  void Deliver(FetchAnswer answer, std::function<void(bool)> done);
  void WriteCache() const;
  double Now() const;

  World& _world;
  RemoteValues _defaults;
  RemoteValues _activated;
  std::optional<RemoteValues> _fetched;  // fetched, not activated yet
  bool _activationFaults = false;        // set by a failed platform fetch
  std::optional<std::filesystem::path> _cacheFile;
  std::deque<FetchAnswer> _scripted;
  std::function<FetchAnswer()> _source;
  std::function<FetchAnswer()> _workerSource;  // runs on a worker thread
  std::shared_ptr<std::atomic<bool>> _cancel = std::make_shared<std::atomic<bool>>(false);
  DueAnswers _pending;
  std::vector<InFlight> _inFlight;
  int _fetchCount = 0;
  int _activationCount = 0;
};

}  // namespace engine::sdk
