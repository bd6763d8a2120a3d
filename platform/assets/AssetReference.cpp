/*
 * Accepts an address by character tests alone, going through unsigned char because the cctype
 * functions are undefined for negative char values.
 */
#include "platform/assets/AssetReference.h"

#include <cctype>

namespace engine {

bool AssetReference::IsWellFormedAddress(std::string_view address) {
  if (address.empty()) return false;
  for (char c : address)
    if (std::iscntrl(static_cast<unsigned char>(c))) return false;
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  return !blank(address.front()) && !blank(address.back());
}

}  // namespace engine
