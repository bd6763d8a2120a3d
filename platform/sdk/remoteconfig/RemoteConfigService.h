#pragma once
// Stand-in for the cloud platform's remote-configuration service: default
// values, fetched values that become the activated snapshot on activation, and
// fetch and activation as asynchronous calls answered on the main thread in a
// later frame. Tests script each fetch's answer; the app answers from a file.
// One per world: world.Get<RemoteConfigService>() or RemoteConfigService::Current().
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/WorldSystem.h"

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
  // Every key: the activated value over the default, with where it came from.
  std::map<std::string, RemoteValue, std::less<>> AllValues() const;

  // ---- what fetches answer ----
  // Scripted answers, taken one per fetch in order.
  void QueueFetchAnswer(FetchAnswer answer);
  // Answers a fetch when nothing is queued; without one a fetch fails (logged).
  void SetFetchSource(std::function<FetchAnswer()> source);
  // Each fetch reads the file: its values, or a failure when it cannot be read.
  void FetchFromFile(std::filesystem::path path);
  int FetchCount() const { return _fetchCount; }
  int ActivationCount() const { return _activationCount; }

  // ---- the platform's calls; answers come on the main thread in a later frame ----
  // done(completed): false when the fetch failed.
  void FetchAsync(std::function<void(bool completed)> done);
  // done(completed, activated): completed is false when the activation failed;
  // activated tells whether fetched values became the snapshot.
  void ActivateAsync(std::function<void(bool completed, bool activated)> done);

  void InputPhase() override;

  // {"Key": "value", ...}; a value that is not a string becomes its JSON text.
  // None, with a logged error naming `origin`, for anything else.
  static std::optional<RemoteValues> ParseValues(std::string_view json, std::string_view origin);
  static std::optional<RemoteValues> ReadValuesFile(const std::filesystem::path& path);

 private:
  struct Pending {
    double due = 0;
    std::function<void()> deliver;
  };
  void Schedule(double delaySeconds, std::function<void()> deliver);
  double Now() const;

  World& _world;
  RemoteValues _defaults;
  RemoteValues _activated;
  std::optional<RemoteValues> _fetched;  // fetched, not activated yet
  bool _activationFaults = false;        // set by a failed platform fetch
  std::deque<FetchAnswer> _scripted;
  std::function<FetchAnswer()> _source;
  std::vector<Pending> _pending;
  int _fetchCount = 0;
  int _activationCount = 0;
};

}  // namespace engine::sdk
