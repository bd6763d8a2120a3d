/*
 * Hands both rating requests to the platform: the review card takes two steps, since launching it
 * needs the ReviewInfo that the first answer brings, while the store page is one formatted link.
 */
#include "services/rating/RatingSystem.h"

#include <fmt/format.h>

#include "platform/sdk/links/ApplicationLinks.h"
#include "platform/sdk/store/StoreReview.h"

namespace Zembrio::Orvelle {

void RatingSystem::Rate() {
  auto& store = engine::sdk::StoreReview::Current();
  store.RequestReviewFlow([&store](std::optional<engine::sdk::ReviewInfo> info) {
    if (!info) return;
    store.LaunchReviewFlow(*info, {});
  });
}

void RatingSystem::OpenRatePage(const std::string& applicationIdentifier) {
  engine::sdk::ApplicationLinks::Current().OpenUrl(fmt::format(StorePageFormat, applicationIdentifier));
}

}  // namespace Zembrio::Orvelle
