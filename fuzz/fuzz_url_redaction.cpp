// The one form in which an address reaches the log: its scheme and host, never
// its path, query, fragment or user part.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzWorld.h"
#include "platform/sdk/remoteconfig/HttpGet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string shown = engine::sdk::RedactedUrl(clinic::fuzz::AsText(data, size));
  std::string_view host = shown;
  if (const auto at = host.find("://"); at != std::string_view::npos) {
    for (const char c : host.substr(0, at))
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') __builtin_trap();
    host.remove_prefix(at + 3);
  }
  if (host.find_first_of("/?#@") != std::string_view::npos) __builtin_trap();
  return 0;
}
