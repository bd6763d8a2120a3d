#pragma once
// Where the preference store's values live between runs: loaded once at start,
// replaced as a whole on every save.
#include <functional>
#include <map>
#include <string>
#include <variant>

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
};

// Keeps the last stored map in memory; what tests read to see what a save wrote.
class MemoryPrefBackend final : public PrefBackend {
 public:
  MemoryPrefBackend() = default;
  // Starts with `stored`, as if an earlier run had saved it.
  explicit MemoryPrefBackend(PrefMap stored) : _stored(std::move(stored)) {}

  PrefMap Load() override { return _stored; }
  bool Store(const PrefMap& values) override {
    _stored = values;
    ++_storeCount;
    return true;
  }

  const PrefMap& Stored() const { return _stored; }
  int StoreCount() const { return _storeCount; }

 private:
  PrefMap _stored;
  int _storeCount = 0;
};

}  // namespace engine
