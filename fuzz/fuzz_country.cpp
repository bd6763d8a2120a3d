// The IP-country reply, whatever a service answers: read as a bare code and as
// JSON with the country under a field.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzWorld.h"
#include "services/location/IPLocation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body = clinic::fuzz::AsText(data, size);
  for (const char* field : {"", "country", "countryCode"}) {
    if (const auto code = Zembrio::Orvelle::IPLocation::CountryFromReply(body, field); code && code->size() != 2)
      __builtin_trap();
  }
  return 0;
}
