/*
 * Answers both steps of a review flow inside the call itself, counting and logging each one, so a
 * given callback has already run when the call returns.
 */
#include "platform/sdk/store/StoreReview.h"

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace engine::sdk {

StoreReview::StoreReview(World& /*world*/) {}

StoreReview& StoreReview::Current() { return World::Current().Get<StoreReview>(); }

void StoreReview::RequestReviewFlow(const std::function<void(std::optional<ReviewInfo>)>& done) {
  ++_requests;
  Debug::Log("StoreReview: review flow requested");
  std::optional<ReviewInfo> info;
  // The count was raised above, so the first request carries number 1, and a failed request uses
  // up a number too.
  if (!_requestsFail) info = ReviewInfo{_requests};
  if (done) done(info);
}

void StoreReview::LaunchReviewFlow(const ReviewInfo& /*info*/, const std::function<void(bool)>& done) {
  ++_launches;
  Debug::Log("StoreReview: review flow launched");
  if (done) done(true);
}

}  // namespace engine::sdk
