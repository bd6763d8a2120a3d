#pragma once
// The attribution settings of the build, set up with the first scene: the app
// token and the event tokens the services send. Tokens are never logged.
#include <string>

namespace Zembrio::Orvelle {

struct AppTrackingManagerConfig {
  std::string appToken;
  std::string interstitialEventId;
  std::string interstitialOppEventId;
  std::string rewardedEventId;
  std::string rewardedOppEventId;
  std::string ucsId;  // the consent event
  std::string ltvGoal1Token;
  std::string ltvGoal2Token;
  std::string ltvGoal3Token;  // configured, but no goal uses it
  std::string appEventsILRDToken;
};

}  // namespace Zembrio::Orvelle
