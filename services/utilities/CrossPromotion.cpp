/*
 * Formats the configuration as one line, reducing the key and secret to "empty" or "set" before
 * formatting.
 */
#include "services/utilities/CrossPromotion.h"

#include <fmt/format.h>

namespace Zembrio::Orvelle {

std::string CrossPromotionConfig::Describe() const {
  return fmt::format("CrossPromotionConfig (API_KEY {}, API_SECRET {}, BUILD {})", API_KEY.empty() ? "empty" : "set",
                     API_SECRET.empty() ? "empty" : "set", BUILD);
}

}  // namespace Zembrio::Orvelle
