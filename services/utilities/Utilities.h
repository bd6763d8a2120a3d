#pragma once
// Parsers of the list-valued remote settings, and the text of a caught
// exception for the services' log lines.
#include <array>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/GameConfig.h"

namespace Zembrio::Orvelle {

class Utilities {
 public:
  // The separator of the string-list format: double quote, comma, double quote.
  static constexpr std::array<std::string_view, 1> STRINGSEPERATOR =
      MiniGameSystem::GameData::GameConfig::STRINGSEPERATOR;

  // The game's own string-list parser: the level order and the remote lists are one format.
  static std::vector<std::string> CSVToStringArray(std::string_view commaSeparatedValues) {
    return MiniGameSystem::GameData::GameConfig::CSVToStringArray(commaSeparatedValues);
  }
};

// prefix + message + " " + where the failure was caught (C++ keeps no stack
// trace, so the catching site stands in for it). For use inside a catch block.
std::string CaughtExceptionText(std::string_view prefix, std::string_view where);

}  // namespace Zembrio::Orvelle
