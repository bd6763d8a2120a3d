/*
 * Holds the limit that Record trims its lists to, and raises a requested limit of zero to one.
 */
#include "platform/sdk/Recorded.h"

#include <algorithm>

#include "platform/engine/Statics.h"

namespace engine::sdk {

namespace {
struct RecordedStatics {
  std::size_t kept = kRecordedKeptByDefault;
};
Statics<RecordedStatics> statics;
}  // namespace

std::size_t RecordedKept() { return statics->kept; }

void SetRecordedKept(std::size_t kept) { statics->kept = std::max<std::size_t>(kept, 1); }

}  // namespace engine::sdk
