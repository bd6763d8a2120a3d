#include "platform/sdk/remoteconfig/RemoteConfigService.h"

#include <fstream>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace engine::sdk {

RemoteConfigService::RemoteConfigService(World& world) : _world(world) {}

RemoteConfigService& RemoteConfigService::Current() { return World::Current().Get<RemoteConfigService>(); }

void RemoteConfigService::SetDefaults(RemoteValues defaults) { _defaults = std::move(defaults); }

bool RemoteConfigService::LoadDefaultsFromFile(const std::filesystem::path& path) {
  auto values = ReadValuesFile(path);
  _defaults = values ? std::move(*values) : RemoteValues{};
  return values.has_value();
}

std::map<std::string, RemoteValue, std::less<>> RemoteConfigService::AllValues() const {
  std::map<std::string, RemoteValue, std::less<>> all;
  for (const auto& [key, text] : _defaults) all[key] = RemoteValue{text, RemoteValueSource::Default};
  for (const auto& [key, text] : _activated) all[key] = RemoteValue{text, RemoteValueSource::Remote};
  return all;
}

void RemoteConfigService::QueueFetchAnswer(FetchAnswer answer) { _scripted.push_back(std::move(answer)); }

void RemoteConfigService::SetFetchSource(std::function<FetchAnswer()> source) { _source = std::move(source); }

void RemoteConfigService::FetchFromFile(std::filesystem::path path) {
  _source = [path = std::move(path)] {
    auto values = ReadValuesFile(path);
    if (!values) return FetchAnswer{FetchOutcome::Failure, {}, 0};
    return FetchAnswer{FetchOutcome::Success, std::move(*values), 0};
  };
}

void RemoteConfigService::FetchAsync(std::function<void(bool completed)> done) {
  ++_fetchCount;
  FetchAnswer answer;
  if (!_scripted.empty()) {
    answer = std::move(_scripted.front());
    _scripted.pop_front();
  } else if (_source) {
    answer = _source();
  } else {
    Debug::LogError("RemoteConfigService: nothing answers fetches here; the fetch fails");
    answer.outcome = FetchOutcome::Failure;
  }
  if (answer.outcome == FetchOutcome::NoAnswer) return;

  Schedule(answer.delaySeconds, [this, answer = std::move(answer), done = std::move(done)]() mutable {
    const bool completed = answer.outcome == FetchOutcome::Success;
    if (completed) _fetched = std::move(answer.values);
    _activationFaults = answer.outcome == FetchOutcome::Failure;
    if (done) done(completed);
  });
}

void RemoteConfigService::ActivateAsync(std::function<void(bool completed, bool activated)> done) {
  ++_activationCount;
  Schedule(0, [this, done = std::move(done)] {
    bool completed = true;
    bool activated = false;
    if (_activationFaults) {
      completed = false;
      _activationFaults = false;
    } else if (_fetched) {
      _activated = std::move(*_fetched);
      _fetched.reset();
      activated = true;
    }
    if (done) done(completed, activated);
  });
}

void RemoteConfigService::Schedule(double delaySeconds, std::function<void()> deliver) {
  _pending.push_back(Pending{Now() + (delaySeconds > 0 ? delaySeconds : 0), std::move(deliver)});
}

double RemoteConfigService::Now() const { return _world.Time().realtimeSinceStartup; }

void RemoteConfigService::InputPhase() {
  if (_pending.empty()) return;
  // Answers scheduled by a delivered answer wait for a later frame.
  std::vector<Pending> due;
  const double now = Now();
  for (auto it = _pending.begin(); it != _pending.end();) {
    if (it->due <= now + 1e-9) {
      due.push_back(std::move(*it));
      it = _pending.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& p : due) p.deliver();
}

std::optional<RemoteValues> RemoteConfigService::ParseValues(std::string_view json, std::string_view origin) {
  const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) {
    Debug::LogErrorFormat("Remote configuration {} is not valid JSON; it yields no values", origin);
    return std::nullopt;
  }
  if (!parsed.is_object()) {
    Debug::LogErrorFormat("Remote configuration {} is not a JSON object of key to value; it yields no values", origin);
    return std::nullopt;
  }
  RemoteValues values;
  for (const auto& [key, value] : parsed.items())
    values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  return values;
}

std::optional<RemoteValues> RemoteConfigService::ReadValuesFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Debug::LogErrorFormat("Remote configuration file {} cannot be read; it yields no values", path.string());
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ParseValues(text.str(), "file " + path.string());
}

}  // namespace engine::sdk
