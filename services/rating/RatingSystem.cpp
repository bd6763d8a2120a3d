#include "services/rating/RatingSystem.h"

#include "platform/sdk/store/StoreReview.h"

namespace Zembrio::Orvelle {

void RatingSystem::Rate() {
  auto& store = engine::sdk::StoreReview::Current();
  store.RequestReviewFlow([&store](std::optional<engine::sdk::ReviewInfo> info) {
    if (!info) return;
    store.LaunchReviewFlow(*info, {});
  });
}

}  // namespace Zembrio::Orvelle
