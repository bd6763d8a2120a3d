/*
 * Turns the exception being handled into one line of text.
 */
#include "services/utilities/Utilities.h"

#include <fmt/format.h>

namespace Zembrio::Orvelle {

std::string CaughtExceptionText(std::string_view prefix, std::string_view where) {
  std::string message;
  try {
    // Rethrows the current exception to get at its type; with none being handled this would call
    // std::terminate.
    throw;
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
    message = "unknown exception";
  }
  return fmt::format("{}{} at {}", prefix, message, where);
}

}  // namespace Zembrio::Orvelle
