#include "platform/sdk/Recorded.h"

#include <algorithm>

#include "platform/engine/StaticReset.h"

namespace engine::sdk {

namespace {
std::size_t g_kept = kRecordedKeptByDefault;
[[maybe_unused]] const int resetRegistered = StaticReset::Register([] { g_kept = kRecordedKeptByDefault; });
}  // namespace

std::size_t RecordedKept() { return g_kept; }

void SetRecordedKept(std::size_t kept) { g_kept = std::max<std::size_t>(kept, 1); }

}  // namespace engine::sdk
