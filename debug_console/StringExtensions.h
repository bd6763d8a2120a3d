#pragma once
// Text helpers of the console.
#include <string>
#include <string_view>

namespace com::Quorvane::InGameConsole {

class StringExtensions {
 public:
  // SHA-256 of the text's UTF-8 bytes as 64 lowercase hexadecimal digits.
  static std::string Sha256(std::string_view text);
};

}  // namespace com::Quorvane::InGameConsole
