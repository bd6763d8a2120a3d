/*
 * Keeps key-to-text settings in layers: defaults, activated remote values that win over them, and
 * a fetched set waiting for activation. FetchAsync() gets its answer from a scripted queue, a
 * source function or a worker thread; a success lands in _fetched, and ActivateAsync() later moves
 * it to _activated and the cache file. InputPhase() delivers answers and activations, so it has to
 * keep running for the done callbacks to be called.
 */
#include "platform/sdk/remoteconfig/RemoteConfigService.h"

#include <chrono>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"
#include "platform/sdk/OutsideJson.h"
#include "platform/sdk/remoteconfig/HttpGet.h"

namespace engine::sdk {

RemoteConfigService::RemoteConfigService(World& world) : _world(world) {}

RemoteConfigService::~RemoteConfigService() {
  // Requests still out give up; their futures wait for the worker to notice.
  _cancel->store(true);
  // Destroying a future made by std::async blocks until its worker ends; with the flag still down
  // this could take a transfer's full time-out.
  _inFlight.clear();
}

RemoteConfigService& RemoteConfigService::Current() { return World::Current().Get<RemoteConfigService>(); }

void RemoteConfigService::SetDefaults(RemoteValues defaults) { _defaults = std::move(defaults); }

bool RemoteConfigService::LoadDefaultsFromFile(const std::filesystem::path& path) {
  auto values = ReadValuesFile(path);
  // A file that yields no values still replaces the earlier defaults, with an empty set.
  _defaults = values ? std::move(*values) : RemoteValues{};
  return values.has_value();
}

std::map<std::string, RemoteValue, std::less<>> RemoteConfigService::AllValues() const {
  std::map<std::string, RemoteValue, std::less<>> all;
  for (const auto& [key, text] : _defaults) all[key] = RemoteValue{text, RemoteValueSource::Default};
  // Comes second so that a remote value overwrites the default of the same key.
  for (const auto& [key, text] : _activated) all[key] = RemoteValue{text, RemoteValueSource::Remote};
  return all;
}

bool RemoteConfigService::SetCacheFile(std::filesystem::path path) {
  _cacheFile = std::move(path);
  std::error_code ec;
  // Looks at the link itself: a symbolic link to a missing file is not "not found" here and goes
  // on to the read below, which is told to refuse links.
  if (std::filesystem::symlink_status(*_cacheFile, ec).type() == std::filesystem::file_type::not_found) {
    Debug::LogFormat("Remote configuration: no cached values yet ({})", _cacheFile->string());
    return true;
  }
  auto values = ReadValuesFile(*_cacheFile, Links::Refuse);
  if (!values) {
    Debug::LogWarningFormat("Remote configuration cache {} is ignored; the next activation replaces it",
                            _cacheFile->string());
    // _activated is left as it was, and the path stays set for the next WriteCache().
    return false;
  }
  // Cached values count as activated without an ActivateAsync() call, and AllValues() reports them
  // as Remote.
  _activated = std::move(*values);
  Debug::LogFormat("Remote configuration: {} cached values read from {}", _activated.size(), _cacheFile->string());
  return true;
}

void RemoteConfigService::WriteCache() const {
  if (_cacheFile) WriteValuesFile(*_cacheFile, _activated);
}

bool RemoteConfigService::WriteValuesFile(const std::filesystem::path& path, const RemoteValues& values) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  const auto quoted = [](const std::string& text) {
    // With the replace handler, invalid UTF-8 becomes the replacement character; the default
    // handler would throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  };
  // Built pair by pair in the map's order: one pass, whatever the number of keys.
  std::string out = "{";
  // A bare newline precedes the first pair and a comma with a newline each later one, so no comma
  // trails the last. An empty map gives "{}".
  const char* separator = "\n";
  for (const auto& [key, text] : values) {
    out += separator;
    out += "  ";
    out += quoted(key);
    out += ": ";
    out += quoted(text);
    separator = ",\n";
  }
  out += values.empty() ? "}\n" : "\n}\n";
  // Written aside and renamed over, so a crash leaves the old cache or the new one.
  std::string why;
  if (!ReplaceOwnFile(path, out, why)) {
    Debug::LogErrorFormat("Remote configuration cache {} cannot be written ({}); the next run starts without it",
                          path.string(), why);
    return false;
  }
  return true;
}

void RemoteConfigService::QueueFetchAnswer(FetchAnswer answer) { _scripted.push_back(std::move(answer)); }

void RemoteConfigService::SetFetchSource(std::function<FetchAnswer()> source) {
  // Setting either kind of source clears the other, so the latest of SetFetchSource(),
  // FetchFromFile() and FetchFromUrl() decides.
  _source = std::move(source);
  _workerSource = nullptr;
}

void RemoteConfigService::FetchFromFile(std::filesystem::path path) {
  // The file is read anew for each fetch, inside FetchAsync(); only the delivery of the result
  // waits for InputPhase().
  SetFetchSource([path = std::move(path)] {
    auto values = ReadValuesFile(path);
    if (!values) return FetchAnswer{FetchOutcome::Failure, {}, 0};
    Debug::LogFormat("Remote configuration fetched from {} ({} keys)", path.string(), values->size());
    return FetchAnswer{FetchOutcome::Success, std::move(*values), 0};
  });
}

void RemoteConfigService::FetchFromUrl(std::string url, double timeoutSeconds) {
  _source = nullptr;
  // Runs on a worker thread, so it captures copies and not this. Its share of the cancel flag
  // keeps the pointer given to HttpGet() valid.
  _workerSource = [url = std::move(url), timeoutSeconds, cancel = _cancel] {
    const std::string where = RedactedUrl(url);
    HttpGetOptions options;
    options.timeoutSeconds = timeoutSeconds;
    options.cancel = cancel.get();
    const HttpGetResult got = HttpGet(url, options);
    // Logging from the worker is fine: the log stream takes any thread.
    switch (got.outcome) {
      case HttpGetResult::Outcome::Unreachable:
        Debug::LogWarningFormat("Remote configuration: {} is unreachable ({}); the cached values stay", where,
                                got.error);
        // Deliver() reports NoNetwork and Failure alike as not completed, but only Failure makes
        // the next activation fail.
        return FetchAnswer{FetchOutcome::NoNetwork, {}, 0};
      case HttpGetResult::Outcome::Failed:
        Debug::LogErrorFormat("Remote configuration fetch from {} failed: {}", where, got.error);
        return FetchAnswer{FetchOutcome::Failure, {}, 0};
      case HttpGetResult::Outcome::Ok:
        break;
    }
    auto values = ParseValues(got.body, "from " + where);
    if (!values) return FetchAnswer{FetchOutcome::Failure, {}, 0};
    Debug::LogFormat("Remote configuration fetched from {} ({} keys)", where, values->size());
    return FetchAnswer{FetchOutcome::Success, std::move(*values), 0};
  };
}

void RemoteConfigService::FetchAsync(std::function<void(bool completed)> done) {
  ++_fetchCount;
  // Scripted answers come first, one per fetch, even when a source is set; once they run out the
  // source takes over.
  if (!_scripted.empty()) {
    FetchAnswer answer = std::move(_scripted.front());
    _scripted.pop_front();
    Answer(std::move(answer), std::move(done));
  } else if (_source) {
    Answer(_source(), std::move(done));
  } else if (_workerSource) {
    // The async policy matters: a deferred task would never show as ready to the zero-length wait
    // in InputPhase(). The callback stays out of the worker so that it runs on the polling thread.
    _inFlight.push_back(InFlight{std::async(std::launch::async, _workerSource), std::move(done)});
  } else {
    Debug::LogError("RemoteConfigService: nothing answers fetches here; the fetch fails");
    Answer(FetchAnswer{FetchOutcome::Failure, {}, 0}, std::move(done));
  }
}

void RemoteConfigService::Answer(FetchAnswer answer, std::function<void(bool)> done) {
  // Nothing is scheduled for NoAnswer, so done is never called.
  if (answer.outcome == FetchOutcome::NoAnswer) return;
  const double delay = answer.delaySeconds;
  Schedule(delay, [this, answer = std::move(answer), done = std::move(done)]() mutable {
    Deliver(std::move(answer), std::move(done));
  });
}

void RemoteConfigService::Deliver(FetchAnswer answer, std::function<void(bool)> done) {
  const bool completed = answer.outcome == FetchOutcome::Success;
  // Any other outcome leaves an earlier fetched set waiting, still open to activation.
  if (completed) _fetched = std::move(answer.values);
  // Assigned on each delivery, so a later Success or NoNetwork clears a fault that no activation
  // has used up.
  _activationFaults = answer.outcome == FetchOutcome::Failure;
  if (done) done(completed);
}

void RemoteConfigService::ActivateAsync(std::function<void(bool completed, bool activated)> done) {
  ++_activationCount;
  // The state is examined on delivery and not at the call, so a fetch delivered in between is
  // included.
  Schedule(0, [this, done = std::move(done)] {
    bool completed = true;
    bool activated = false;
    // One activation uses up the fault and reports false for both; the next can activate a set
    // that is still waiting.
    if (_activationFaults) {
      completed = false;
      _activationFaults = false;
    } else if (_fetched) {
      // Replaces the whole set: a key missing from the new one falls back to its default.
      _activated = std::move(*_fetched);
      // A moved-from optional still holds a value; without the reset the next activation would
      // install the emptied map.
      _fetched.reset();
      activated = true;
      WriteCache();
    }
    if (done) done(completed, activated);
  });
}

void RemoteConfigService::Schedule(double delaySeconds, std::function<void()> deliver) {
  // A zero or negative delay is due at once and goes out with the next InputPhase().
  _pending.Schedule(Now() + (delaySeconds > 0 ? delaySeconds : 0), std::move(deliver));
}

double RemoteConfigService::Now() const { return _world.Time().realtimeSinceStartup; }

void RemoteConfigService::InputPhase() {
  // Scheduled work goes first, so an activation due now does not yet see a worker answer that
  // arrives in this same call.
  _pending.DeliverDue(Now());

  // Worker answers that are in become answers of this frame.
  std::vector<InFlight> finished;
  // Finished entries are moved out before any callback runs, because a done callback may call
  // FetchAsync(), which appends to _inFlight and could invalidate the iterator.
  for (auto it = _inFlight.begin(); it != _inFlight.end();) {
    if (it->answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      finished.push_back(std::move(*it));
      it = _inFlight.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& f : finished) {
    FetchAnswer answer = f.answer.get();
    if (answer.outcome != FetchOutcome::NoAnswer) Deliver(std::move(answer), std::move(f.done));
  }
}

// Text that is not a JSON object is refused as a whole, while an unsuitable value costs only its
// own key: {"a": 1, "b": true, "c": null} yields a as "1" and b as "true", and c is logged and
// left out.
std::optional<RemoteValues> RemoteConfigService::ParseValues(std::string_view json, std::string_view origin) {
  std::string why;
  const std::optional<nlohmann::json> parsed = ParseOutsideJson(json, why);
  if (!parsed) {
    Debug::LogErrorFormat("Remote configuration {} is refused: {}; it yields no values", origin, why);
    return std::nullopt;
  }
  if (!parsed->is_object()) {
    Debug::LogErrorFormat("Remote configuration {} is not a JSON object of key to value; it yields no values", origin);
    return std::nullopt;
  }
  RemoteValues values;
  for (const auto& [key, value] : parsed->items()) {
    if (value.is_string()) {
      // Taken as the plain string, since dump() would add quotes and escapes.
      values.emplace(key, value.get<std::string>());
    } else if (value.is_number() || value.is_boolean()) {
      // A typed scalar reads as its text, the way the typed getters would read it back.
      values.emplace(key, value.dump());
    } else {
      Debug::LogErrorFormat("Remote configuration {}: the value of \"{}\" is not a string; the key is left out", origin,
                            LoggedText(key));
    }
  }
  return values;
}

std::optional<RemoteValues> RemoteConfigService::ReadValuesFile(const std::filesystem::path& path, Links links) {
  std::string why;
  // Failures to read and to parse are both logged on the way, so callers get nullopt with the
  // reason already reported.
  const std::optional<std::string> text = ReadOwnFile(path, OutsideJsonMaxBytes, why, links);
  if (!text) {
    Debug::LogErrorFormat("Remote configuration file {} cannot be read ({}); it yields no values", path.string(), why);
    return std::nullopt;
  }
  return ParseValues(*text, "file " + path.string());
}

}  // namespace engine::sdk
