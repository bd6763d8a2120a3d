#pragma once
// The console's allow-list as the text resource "InGameConsole/Config" holds it:
// {"_hashedIDFAs": ["<lowercase SHA-256 hex of an advertising identifier>", ...]}.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace com::Quorvane::InGameConsole {

class InGameConsoleConfigObject {
 public:
  const std::vector<std::string>& AllowedUserAdIds() const { return _hashedIDFAs; }

  // None for text that is not a JSON object. Other keys are ignored; a missing
  // key, or entries that are not strings, leave those out.
  static std::optional<InGameConsoleConfigObject> Deserialize(std::string_view text);

  std::vector<std::string> _hashedIDFAs;
};

}  // namespace com::Quorvane::InGameConsole
