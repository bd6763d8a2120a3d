// The advertising identifier the console's allow-list is checked against.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "debug_console/InGameConsole.h"
#include "fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view id = clinic::fuzz::AsText(data, size);
  // The identifier itself is listed, so the check also meets an equal entry. Its answer is
  // discarded: only a crash or a sanitizer report fails the run.
  const std::vector<std::string> listed{std::string(id), "", std::string(64, '0')};
  (void)com::Quorvane::InGameConsole::InGameConsole::IsAllowed(id, listed);
  return 0;
}
