#pragma once
// The outcome of an ad. A rewarded ad has earned its reward only with REWARD.
namespace Zembrio::Orvelle {

enum class AdResult : int { NONE = 0, CLOSE = 1, ERROR = 2, REWARD = 3 };

}  // namespace Zembrio::Orvelle
