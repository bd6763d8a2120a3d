#pragma once
// The game's way to send a token-only attribution event with text parameters.
// Never fails towards the caller: an empty token or a failure is logged.
#include <string>
#include <utility>
#include <vector>

namespace Zembrio::Orvelle {

class OV_AppTrackingAnalyticUtility {
 public:
  static void SendAppTrackingAnalyticEvent(const std::string& eventToken, bool withGameProgressTracing,
                                           const std::vector<std::pair<std::string, std::string>>& parameters = {});
};

}  // namespace Zembrio::Orvelle
