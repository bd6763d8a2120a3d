#pragma once
// The outcome of the player's privacy consent. Only Unknown, Denied and Consented occur.
namespace Zembrio::Orvelle {

class Consent {
 public:
  enum class Status : int { Unknown = 0, Denied = 1, DoNotTrack = 2, PotentialWhitelist = 3, Consented = 4 };
};

}  // namespace Zembrio::Orvelle
