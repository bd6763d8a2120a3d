/*
 * Hashes text with OpenSSL and spells the digest in hex.
 */
#include "debug_console/StringExtensions.h"

#include <openssl/sha.h>

#include <fmt/format.h>

namespace com::Quorvane::InGameConsole {

std::string StringExtensions::Sha256(std::string_view text) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
  std::string hex;
  hex.reserve(2 * SHA256_DIGEST_LENGTH);
  // The width of 2 keeps leading zeros: byte 10 becomes "0a", so 32 bytes fill 64 characters.
  for (unsigned char byte : digest) hex += fmt::format("{:02x}", byte);
  return hex;
}

}  // namespace com::Quorvane::InGameConsole
