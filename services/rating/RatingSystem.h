#pragma once
// Asks the app store's in-app review flow for its rating card, and opens the
// game's store page. Whether the card shows is the store's decision; errors
// end the flow silently.
#include <string>

#include "services/rating/RatingSystemConfig.h"

namespace Zembrio::Orvelle {

class RatingSystem {
 public:
  static constexpr const char* StorePageFormat = "market://details?id={}&reviewId=0";

  RatingSystem() = default;
  explicit RatingSystem(RatingSystemConfig ratingSystemConfig) : _ratingSystemConfig(std::move(ratingSystemConfig)) {}

  // Requests a review flow and, when the store answers without error, launches it.
  void Rate();
  // Opens the store page of the application `applicationIdentifier`.
  void OpenRatePage(const std::string& applicationIdentifier);

  const RatingSystemConfig& Config() const { return _ratingSystemConfig; }

 private:
  RatingSystemConfig _ratingSystemConfig;
};

}  // namespace Zembrio::Orvelle
