// The --country-services file: a list of addresses and reply fields.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzWorld.h"
#include "services/location/IPLocation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Zembrio::Orvelle::IPLocation::ServicesFromJson(clinic::fuzz::AsText(data, size), "fuzz.json");
  return 0;
}
