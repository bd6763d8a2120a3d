#pragma once
// Asks the app store's in-app review flow for its rating card. Whether the card
// shows is the store's decision; errors end the flow silently.
namespace Zembrio::Orvelle {

class RatingSystem {
 public:
  // Requests a review flow and, when the store answers without error, launches it.
  void Rate();
};

}  // namespace Zembrio::Orvelle
