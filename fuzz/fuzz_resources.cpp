// The resource files read as outside JSON: the console's allow-list
// ("InGameConsole/Config") and the remote defaults.
#include <cstddef>
#include <cstdint>

#include "debug_console/InGameConsoleConfigObject.h"
#include "fuzz/FuzzWorld.h"
#include "services/remoteconfig/RCDefaultValues.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = clinic::fuzz::AsText(data, size);
  (void)com::Quorvane::InGameConsole::InGameConsoleConfigObject::Deserialize(text);
  (void)Zembrio::Orvelle::RCDefaultValues::Parse(text);
  return 0;
}
