#pragma once
// Small helpers over lists, queues, strings, transforms and random choice that the
// managers, screens and mini-games share. Random draws come from engine::Random::Shared().
#include <algorithm>
#include <any>
#include <array>
#include <concepts>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <queue>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Math.h"
#include "platform/engine/Random.h"

namespace MiniGameSystem::Utilities {

template <class T>
using WeightFunction = std::type_identity_t<std::function<float(const T&)>>;

// ---- Random choice ---------------------------------------------------------------

// Weighted index: the first index whose running weight sum reaches total * value.
// Zero-weight elements are never chosen (except by a draw of exactly 0, which takes the
// first); an all-zero total falls back to a uniform pick. An empty list logs and gives -1.
template <class T>
int PickRandomIndexWithProbability(const std::vector<T>& itemList, const WeightFunction<T>& probabilityGetterFunction) {
  auto& random = engine::Random::Shared();
  if (itemList.empty()) {
    engine::Debug::LogError("PickRandomIndexWithProbability() --> There is no item in the list!");
    return -1;
  }
  const int count = static_cast<int>(itemList.size());
  if (!probabilityGetterFunction) return random.Range(0, count);
  float total = 0.0f;
  for (const T& item : itemList) total += probabilityGetterFunction(item);
  if (total == 0.0f) return random.Range(0, count);
  const double goal = static_cast<double>(total) * random.Value();
  double running = 0.0;
  for (int i = 0; i < count; ++i) {
    running += probabilityGetterFunction(itemList[static_cast<std::size_t>(i)]);
    if (running >= goal) return i;
  }
  return count - 1;  // rounding left every running sum short of the goal
}

// A uniform (or, given weights, weighted) element; removed from the list first when asked.
// An empty list logs an error and gives T's default.
template <class T>
T PickRandom(std::vector<T>& itemList, bool shouldItemBeRemoved = false,
             const WeightFunction<T>& probabilityGetterFunction = nullptr) {
  if (itemList.empty()) {
    engine::Debug::LogError("PickRandom() --> There is no item in the list!");
    return T{};
  }
  const int index = probabilityGetterFunction ? PickRandomIndexWithProbability(itemList, probabilityGetterFunction)
                                              : engine::Random::Shared().Range(0, static_cast<int>(itemList.size()));
  const auto at = itemList.begin() + index;
  if (!shouldItemBeRemoved) return *at;
  T item = std::move(*at);
  itemList.erase(at);
  return item;
}

// Only when tempList is empty: refills it with originalList less the first occurrence of
// each excluded element (compared with ==).
template <class T>
void RefillNoneRepeatingListIfItIsEmpty(const std::vector<T>& originalList, std::vector<T>& tempList,
                                        const std::vector<T>& excludedItemsForRefill = {}) {
  if (!tempList.empty()) return;
  tempList.insert(tempList.end(), originalList.begin(), originalList.end());
  for (const T& excluded : excludedItemsForRefill) {
    const auto it = std::find(tempList.begin(), tempList.end(), excluded);
    if (it != tempList.end()) tempList.erase(it);
  }
}

// Draws every element of originalList once (in random order) before any repeats;
// tempList holds what is left of the current round.
template <class T>
T PickRandomNoRepeat(const std::vector<T>& originalList, std::vector<T>& tempList,
                     const std::vector<T>& excludedItemsForRefill = {}) {
  RefillNoneRepeatingListIfItIsEmpty(originalList, tempList, excludedItemsForRefill);
  return PickRandom(tempList, true);
}

// The first elementsCount elements of the list in a random order (each keyed by a fresh
// random 128-bit id). A count beyond the list gives all of it; a negative one, none.
template <class T>
std::vector<T> GetRandomElements(const std::vector<T>& list, int elementsCount) {
  std::vector<std::pair<std::array<std::uint8_t, 16>, std::size_t>> keyed;
  keyed.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) keyed.emplace_back(engine::Random::Shared().NewGuidBytes(), i);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const std::size_t take = std::min(keyed.size(), static_cast<std::size_t>(std::max(elementsCount, 0)));
  std::vector<T> out;
  out.reserve(take);
  for (std::size_t i = 0; i < take; ++i) out.push_back(list[keyed[i].second]);
  return out;
}

// True with `probability` percent: an integer draw 0..99 below it, so 0 (or less) never
// wins and 100 (or more) always does.
bool ReturnProbabilityResult(float probability);

// The first element with the strictly smallest value; elements valued at or above the
// largest finite float are never chosen (all of them: T's default). Empty: logs, default.
template <class T>
T Min(const std::vector<T>& itemList, const WeightFunction<T>& filterFunction) {
  if (itemList.empty()) {
    engine::Debug::LogError("Min --> There is no item in the list!");
    return T{};
  }
  T best{};
  float bestValue = std::numeric_limits<float>::max();
  for (const T& item : itemList) {
    const float value = filterFunction(item);
    if (value < bestValue) {
      bestValue = value;
      best = item;
    }
  }
  return best;
}

// ---- Lists and queues ------------------------------------------------------------

// Calls action with a copy of each element by index. The count is read once, so elements
// the action appends are not visited; should it shrink the list, the walk stops at the end.
template <class T, class Action>
void DoForAll(const std::vector<T>& list, Action&& action) {
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count && i < list.size(); ++i) {
    T element = list[i];
    action(element);
  }
}

// Enqueues every element of the sequence in order (the sequence may be the queue itself).
template <class T, class Range>
void AddRange(std::deque<T>& queue, const Range& enu) {
  std::vector<T> items(std::begin(enu), std::end(enu));
  for (auto& item : items) queue.push_back(std::move(item));
}
template <class T, class Range>
void AddRange(std::queue<T>& queue, const Range& enu) {
  std::vector<T> items(std::begin(enu), std::end(enu));
  for (auto& item : items) queue.push(std::move(item));
}

// The queue becomes items followed by its former contents.
template <class T>
void PutFront(std::deque<T>& q, const std::vector<T>& items) {
  q.insert(q.begin(), items.begin(), items.end());
}
template <class T>
void PutFront(std::deque<T>& q, const T& item) {
  q.push_front(item);
}
template <class T>
void PutFront(std::queue<T>& q, const std::vector<T>& items) {
  std::queue<T> rebuilt;
  for (const T& item : items) rebuilt.push(item);
  while (!q.empty()) {
    rebuilt.push(std::move(q.front()));
    q.pop();
  }
  q = std::move(rebuilt);
}
template <class T>
void PutFront(std::queue<T>& q, const T& item) {
  PutFront(q, std::vector<T>{item});
}

// Identity of two elements: for pointer element types the same pointee, for other types
// with == equality, and for types without == the very same object in memory.
template <class T>
bool CompareTwo(const T& x, const T& y) {
  if constexpr (std::is_pointer_v<T>) {
    return x == y;
  } else if constexpr (std::equality_comparable<T>) {
    return x == y;
  } else {
    return std::addressof(x) == std::addressof(y);
  }
}

template <class T>
int CheckCountOfItem(const std::vector<T>& itemList, const T& item) {
  int count = 0;
  for (const T& element : itemList)
    if (CompareTwo(element, item)) ++count;
  return count;
}

// Boxed numbers to int by the standard conversion: integers range-checked, floating point
// rounded half to even, bool as 0/1, number text parsed as an integer, an empty box as 0.
// An element that cannot convert (unknown type, bad text, out of range) is logged and skipped.
std::vector<int> ConvertListValuesToInt(const std::vector<std::any>& list);

template <class E>
requires std::is_enum_v<E> std::vector<E> ConvertIntegerListValuesToEnum(const std::vector<int>& list) {
  std::vector<E> out;
  out.reserve(list.size());
  for (int value : list) out.push_back(static_cast<E>(value));
  return out;
}

// Empty strings are skipped; a string that is not an integer is logged and skipped.
std::vector<int> ParseStringListValuesToInts(const std::vector<std::string>& list);
// Every string parsed as a float (invariant culture); one that does not parse is logged and skipped.
std::vector<float> ParseStringListValuesToFloats(const std::vector<std::string>& list);

// ---- Strings and numbers ---------------------------------------------------------

int CountOf(std::string_view str, char target);
// The character at `index` of the decimal text of number, less '0': the digit there for a
// non-negative number (index 0 is the leading digit). Out of range: logs and gives 0.
int ReturnNumberAtIndex(long long number, int index);
// Adds amount to a letter string read as a number in bijective base 26 (Z + 1 = AA).
// A string with a character outside A..Z (a..z) is logged and returned unchanged.
std::string UpperCaseAlphabeticAddition(std::string sourceString, int amount);
std::string LowerCaseAlphabeticAddition(std::string sourceString, int amount);
// Splits into runs at changes of ASCII letter case: "helloWorld" -> hello, W, orld.
// Characters without case never start a run.
std::vector<std::string> SeparateCamelCaseWise(std::string_view originalString);

// ---- Vectors and transforms ------------------------------------------------------

inline engine::Vector3 XY_TO_XZ(engine::Vector2 xyVector) { return {xyVector.x, 0.0f, xyVector.y}; }

// World position to the origin; rotation and scale untouched.
template <class TransformT>
void ResetTransformExtension(TransformT& transform) {
  transform.SetPosition(engine::Vector3{0.0f, 0.0f, 0.0f});
}
template <class TransformT>
void ResetTransformExtension(TransformT* transform) {
  if (!transform) {
    engine::Debug::LogError("ResetTransformExtension --> transform is null");
    return;
  }
  ResetTransformExtension(*transform);
}

// Local position zero, local rotation angles zero, local scale one.
template <class TransformT>
void ResetLocalTransform(TransformT& transform) {
  transform.SetLocalPosition(engine::Vector3{0.0f, 0.0f, 0.0f});
  transform.SetLocalEulerAngles(engine::Vector3{0.0f, 0.0f, 0.0f});
  transform.SetLocalScale(engine::Vector3{1.0f, 1.0f, 1.0f});
}
template <class TransformT>
void ResetLocalTransform(TransformT* transform) {
  if (!transform) {
    engine::Debug::LogError("ResetLocalTransform --> transform is null");
    return;
  }
  ResetLocalTransform(*transform);
}

}  // namespace MiniGameSystem::Utilities
