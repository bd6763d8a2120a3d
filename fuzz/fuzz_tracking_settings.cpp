// The --tracking-settings file: attribution tokens, ad goals and the answered attribution.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzWorld.h"
#include "services/apptracking/LocalTracking.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Zembrio::Orvelle::LocalTrackingSettings::FromJson(clinic::fuzz::AsText(data, size), "fuzz.json");
  return 0;
}
