#pragma once
// Copying, picking and merging entries between dictionaries (any map type with
// find, insert_or_assign and iteration), and their text for log lines.
#include <concepts>
#include <string>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

namespace Zembrio::Orvelle {

class DictionaryUtilities {
 public:
  enum class ConflictMode : int { SKIP = 0, OVERWRITE = 1 };

  // Every entry of `source`, in its order; with SKIP a key `dest` holds already keeps its value.
  template <typename Dest, typename Source>
  static void AddRange(Dest& dest, const Source& source, ConflictMode mode) {
    for (const auto& [key, value] : source) {
      if (mode == ConflictMode::OVERWRITE)
        dest.insert_or_assign(key, value);
      else
        dest.try_emplace(key, value);
    }
  }

  // The entries of `dest` whose key is among `keys`; absent keys are skipped.
  template <typename Map, typename Keys>
  static Map GetSubDictionary(const Map& dest, const Keys& keys) {
    Map picked;
    for (const auto& key : keys)
      if (auto it = dest.find(key); it != dest.end()) picked.insert_or_assign(it->first, it->second);
    return picked;
  }

  // All of `dict1`, then each entry of `dict2`: added when new, otherwise the
  // value becomes merge(value of dict2, value present) or merge(key, value of dict2, value present).
  template <typename Map, typename Merge>
  static Map MergeDictionariesIntoNewOne(const Map& dict1, const Map& dict2, Merge&& onConflictMergeValues) {
    Map merged = dict1;
    for (const auto& [key, value] : dict2) {
      auto it = merged.find(key);
      if (it == merged.end()) {
        merged.insert_or_assign(key, value);
      } else if constexpr (std::is_invocable_v<Merge&, const typename Map::key_type&, const typename Map::mapped_type&,
                                               const typename Map::mapped_type&>) {
        it->second = onConflictMergeValues(key, value, it->second);
      } else {
        it->second = onConflictMergeValues(value, it->second);
      }
    }
    return merged;
  }

  // "key : value" per entry, joined by line breaks, no trailing break.
  template <typename Map>
  static std::string ToPairedString(const Map& dict) {
    std::string text;
    for (const auto& [key, value] : dict) {
      if (!text.empty()) text += '\n';
      text += fmt::format("{} : {}", key, value);
    }
    return text;
  }

  // The keys joined by ',', no trailing comma.
  template <typename Map>
  static std::string LogKeys(const Map& dict) {
    std::string text;
    bool first = true;
    for (const auto& entry : dict) {
      if (!first) text += ',';
      first = false;
      text += fmt::format("{}", entry.first);
    }
    return text;
  }
};

}  // namespace Zembrio::Orvelle
