#pragma once
// Set union of two lists.
#include <unordered_set>
#include <vector>

namespace Zembrio::Orvelle {

class ArrayUtilities {
 public:
  // Each distinct element of both lists once, in the order first met.
  template <typename T>
  static std::vector<T> MergeDistinctAsNew(const std::vector<T>& thisArray, const std::vector<T>& otherArray) {
    std::vector<T> merged;
    std::unordered_set<T> seen;
    for (const auto* list : {&thisArray, &otherArray})
      for (const T& item : *list)
        if (seen.insert(item).second) merged.push_back(item);
    return merged;
  }
};

}  // namespace Zembrio::Orvelle
