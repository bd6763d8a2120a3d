#pragma once
// Stand-in for the app store's in-app review flow: a request that answers with
// review information (or an error), then a launch with that information.
// Whether a card would show is the store's business; here each call is counted
// and logged. One per world: world.Get<StoreReview>() or StoreReview::Current().
#include <functional>
#include <optional>

namespace engine {
class World;
}

namespace engine::sdk {

struct ReviewInfo {
  int requestNumber = 0;
};

class StoreReview {
 public:
  explicit StoreReview(World& world);
  StoreReview(const StoreReview&) = delete;
  StoreReview& operator=(const StoreReview&) = delete;

  static StoreReview& Current();

  // Answers at once: the information, or none when requests are set to fail.
  void RequestReviewFlow(const std::function<void(std::optional<ReviewInfo>)>& done);
  // done(true) when the flow ran to its end.
  void LaunchReviewFlow(const ReviewInfo& info, const std::function<void(bool)>& done);

  int RequestCount() const { return _requests; }
  int LaunchCount() const { return _launches; }
  // Tests: requests answer with an error (as when offline).
  void SetRequestsFail(bool fail) { _requestsFail = fail; }

 private:
  int _requests = 0;
  int _launches = 0;
  bool _requestsFail = false;
};

}  // namespace engine::sdk
