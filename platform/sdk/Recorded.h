#pragma once
// What a stand-in SDK was asked to do, kept for tests to read. A long run (the
// app's autoplay) must not grow without bound: past twice kRecordedKept entries
// the oldest kRecordedKept are dropped, so the latest kRecordedKept always stay.
#include <cstddef>
#include <utility>
#include <vector>

namespace engine::sdk {

inline constexpr std::size_t kRecordedKept = 1024;

template <typename T>
void Record(std::vector<T>& recorded, T entry) {
  if (recorded.size() >= 2 * kRecordedKept)
    recorded.erase(recorded.begin(), recorded.begin() + static_cast<std::ptrdiff_t>(kRecordedKept));
  recorded.push_back(std::move(entry));
}

}  // namespace engine::sdk
