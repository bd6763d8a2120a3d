#pragma once
// What a stand-in SDK was asked to do, kept for tests to read. A long run (the
// app's autoplay) must not grow without bound: past twice RecordedKept() entries
// the oldest RecordedKept() are dropped, so the latest RecordedKept() always stay.
// Tests keep the default; the app lowers it, and every world starts from the default.
#include <cstddef>
#include <utility>
#include <vector>

namespace engine::sdk {

inline constexpr std::size_t kRecordedKeptByDefault = 1024;
std::size_t RecordedKept();
void SetRecordedKept(std::size_t kept);  // at least 1

template <typename T>
void Record(std::vector<T>& recorded, T entry) {
  const std::size_t kept = RecordedKept();
  if (recorded.size() >= 2 * kept) recorded.erase(recorded.begin(), recorded.end() - static_cast<std::ptrdiff_t>(kept));
  recorded.push_back(std::move(entry));
}

}  // namespace engine::sdk
