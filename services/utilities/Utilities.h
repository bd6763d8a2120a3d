#pragma once
// Parsers of the list-valued remote settings, and the text of a caught
// exception for the services' log lines.
#include <array>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace Zembrio::Orvelle {

class Utilities {
 public:
  // The separator of the string-list format: double quote, comma, double quote.
  static constexpr std::array<std::string_view, 1> STRINGSEPERATOR{"\",\""};

  // Double quotes are stripped from both ends of the whole text, then it is split
  // on STRINGSEPERATOR with empty items kept; nothing is trimmed or unescaped.
  static std::vector<std::string> CSVToStringArray(std::string_view commaSeparatedValues);
};

// prefix + message + " " + where the failure was caught (C++ keeps no stack
// trace, so the catching site stands in for it). For use inside a catch block.
std::string CaughtExceptionText(std::string_view prefix, std::string_view where);

}  // namespace Zembrio::Orvelle
