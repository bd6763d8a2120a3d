#pragma once
// Where the preference store's values live between runs: loaded once at start,
// replaced by each save (a back end may write only what changed).
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using PrefValue = std::variant<int, float, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

class PrefBackend {
 public:
  virtual ~PrefBackend() = default;

  // Everything stored so far; empty when there is nothing or it cannot be read.
  virtual PrefMap Load() = 0;
  // Replaces everything stored with `values` atomically; false (and logged) on failure.
  virtual bool Store(const PrefMap& values) = 0;
  // What is stored under `key` could not be read as the game asked for it: the
  // next Store first keeps a copy of what is stored now (unless a copy holding
  // the same value is kept already), so that progress the game could not read
  // is never lost by being written over.
  virtual void KeepAsideBeforeNextStore(std::string_view key, std::string_view why) = 0;
};

// Keeps the last stored map in memory; what tests read to see what a save wrote.
class MemoryPrefBackend final : public PrefBackend {
 public:
  MemoryPrefBackend() = default;
  // Starts with `stored`, as if an earlier run had saved it.
  explicit MemoryPrefBackend(PrefMap stored) : _stored(std::move(stored)) {}

  PrefMap Load() override { return _stored; }
  bool Store(const PrefMap& values) override {
    if (_keepAside) _keptAside.push_back(_stored);
    _keepAside = false;
    _stored = values;
    ++_storeCount;
    return true;
  }
  void KeepAsideBeforeNextStore(std::string_view /*key*/, std::string_view /*why*/) override { _keepAside = true; }

  const PrefMap& Stored() const { return _stored; }
  int StoreCount() const { return _storeCount; }
  // What each store that had to keep a copy first replaced.
  const std::vector<PrefMap>& KeptAside() const { return _keptAside; }

 private:
  PrefMap _stored;
  int _storeCount = 0;
  bool _keepAside = false;
  std::vector<PrefMap> _keptAside;
};

}  // namespace engine
