#pragma once
// Parameters of an analytics event: a name to a boxed value, as the game's
// senders build them. A null value is allowed in and removed (logged) before
// the event goes out.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/sdk/analytics/AnalyticsDestination.h"

namespace Zembrio::Orvelle {

using AnalyticsValue = std::variant<std::nullptr_t, bool, int, long long, float, double, std::string>;

// The parameters in the order the sender gave them, which is the order they
// leave in; a key appears once. Events hold a handful, so a flat list is the
// fast form.
class AnalyticsParameters {
 public:
  using key_type = std::string;
  using mapped_type = AnalyticsValue;
  using value_type = std::pair<std::string, AnalyticsValue>;
  using iterator = std::vector<value_type>::iterator;
  using const_iterator = std::vector<value_type>::const_iterator;

  AnalyticsParameters() = default;
  // A key given twice keeps its first value, as a dictionary initialiser would refuse the second.
  AnalyticsParameters(std::initializer_list<value_type> entries) {
    for (const value_type& entry : entries) emplace(entry.first, entry.second);
  }

  // Adds the key at the end when absent; an existing key keeps its place.
  AnalyticsValue& operator[](std::string_view key) {
    if (auto it = find(key); it != end()) return it->second;
    return _entries.emplace_back(std::string(key), nullptr).second;
  }
  // Adds at the end when absent; an existing key keeps its value. True when added.
  bool emplace(std::string_view key, AnalyticsValue value) {
    if (find(key) != end()) return false;
    _entries.emplace_back(std::string(key), std::move(value));
    return true;
  }
  bool try_emplace(std::string_view key, AnalyticsValue value) { return emplace(key, std::move(value)); }
  // A new key goes at the end; an existing one takes the value in its place.
  void insert_or_assign(std::string_view key, AnalyticsValue value) { (*this)[key] = std::move(value); }
  std::size_t erase(std::string_view key) {
    auto it = find(key);
    if (it == end()) return 0;
    _entries.erase(it);
    return 1;
  }

  iterator find(std::string_view key) {
    return std::find_if(_entries.begin(), _entries.end(), [key](const value_type& e) { return e.first == key; });
  }
  const_iterator find(std::string_view key) const {
    return std::find_if(_entries.begin(), _entries.end(), [key](const value_type& e) { return e.first == key; });
  }
  bool contains(std::string_view key) const { return find(key) != end(); }
  std::size_t count(std::string_view key) const { return contains(key) ? 1 : 0; }

  iterator begin() { return _entries.begin(); }
  iterator end() { return _entries.end(); }
  const_iterator begin() const { return _entries.begin(); }
  const_iterator end() const { return _entries.end(); }
  std::size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }

  friend bool operator==(const AnalyticsParameters&, const AnalyticsParameters&) = default;

 private:
  std::vector<value_type> _entries;
};

// Threshold buckets of a custom dimension: a name per lower bound, ascending.
using CustomDimension = std::vector<std::pair<std::string, int>>;

inline bool IsNull(const AnalyticsValue& value) { return std::holds_alternative<std::nullptr_t>(value); }

// The value's text, culture-neutral: "True"/"False", shortest round-trip numbers, "" for null.
std::string ToText(const AnalyticsValue& value);

// The values as they are, in the sender's order; nulls are left out.
engine::sdk::AnalyticsEventParameters ToEventParameters(const AnalyticsParameters& parameters);

}  // namespace Zembrio::Orvelle
