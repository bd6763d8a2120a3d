#pragma once
// What the ad-mediation SDK stand-in tells its caller about an ad: the formats,
// error codes, the ad information reported with loads and paid impressions
// (network, placement, waterfall, revenue and its precision) and the
// configuration it reports when it has initialised.
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdk {

enum class AdFormat { Interstitial = 0, Rewarded = 1, Banner = 2 };

// "INTER", "REWARDED", "BANNER": the format text of the ad information.
std::string_view AdFormatLabel(AdFormat format);

enum class AdErrorCode : int {
  Unspecified = 0,
  NoFill = 1,
  NetworkError = 2,
  NetworkTimeout = 3,
  NoNetwork = 4,
  DisplayFailed = 5,
  AdNotReady = 6,
  AlreadyShowing = 7,
};

// The enumeration's name ("NoFill"); "Unspecified" for a value outside it.
std::string_view AdErrorCodeName(AdErrorCode code);

struct AdErrorInfo {
  AdErrorCode code = AdErrorCode::Unspecified;
  std::string message;
};

// One network's answer inside a waterfall.
struct NetworkResponse {
  std::string mediatedNetworkName;
  double latencyMillis = 0;
};

struct WaterfallInfo {
  std::string name;
  std::string testName;
  double latencyMillis = 0;
  std::vector<NetworkResponse> networkResponses;
};

struct AdInfo {
  std::string adUnitId;
  AdFormat format = AdFormat::Interstitial;
  std::string networkName;
  std::string networkPlacement;
  std::string placement;
  std::string creativeId;
  // Dollars per impression; -1 when the network does not disclose it.
  double revenue = -1;
  // "exact", "estimated", "publisher_defined", "undisclosed" or "" (unknown).
  std::string revenuePrecision;
  WaterfallInfo waterfall;
};

struct Reward {
  std::string label;
  int amount = 0;
};

enum class ConsentDialogState { Unknown = 0, Applies = 1, DoesNotApply = 2 };

struct SdkConfiguration {
  std::string countryCode;
  ConsentDialogState consentDialogState = ConsentDialogState::DoesNotApply;
};

enum class BannerPosition { TopCenter, BottomCenter };

}  // namespace engine::sdk
