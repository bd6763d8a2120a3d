#include "services/utilities/Utilities.h"

#include <fmt/format.h>

namespace Zembrio::Orvelle {

std::vector<std::string> Utilities::CSVToStringArray(std::string_view commaSeparatedValues) {
  std::string_view text = commaSeparatedValues;
  while (!text.empty() && text.front() == '"') text.remove_prefix(1);
  while (!text.empty() && text.back() == '"') text.remove_suffix(1);

  const std::string_view separator = STRINGSEPERATOR[0];
  std::vector<std::string> items;
  for (;;) {
    const auto at = text.find(separator);
    if (at == std::string_view::npos) {
      items.emplace_back(text);
      return items;
    }
    items.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
}

std::string CaughtExceptionText(std::string_view prefix, std::string_view where) {
  std::string message;
  try {
    throw;
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
    message = "unknown exception";
  }
  return fmt::format("{}{} at {}", prefix, message, where);
}

}  // namespace Zembrio::Orvelle
