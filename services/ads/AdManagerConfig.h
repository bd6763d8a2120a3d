#pragma once
// The ad settings of the build, set up with the first scene: the SDK key and
// the ad units per format. The game's ad calls always use the first unit of a
// format. Key and unit ids are configuration: never logged.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zembrio::Orvelle {

struct AdManagerConfig {
  struct AdInfo {
    std::string name;
    std::string id;
  };

  std::string SDKKey;
  std::vector<AdInfo> InterstitialAdUnits;
  std::vector<AdInfo> RewardedAdUnits;
  std::vector<AdInfo> RichMediaAdUnits;
  std::vector<AdInfo> BannerAdUnits;

  // {"SDKKey": "...", "InterstitialAdUnits": [{"name": "...", "id": "..."}], ...};
  // a missing list is empty. Not an object, or a list or unit of the wrong
  // shape, logs an error naming `origin` (never a key or id) and gives none.
  static std::optional<AdManagerConfig> FromJson(std::string_view json, std::string_view origin);
};

}  // namespace Zembrio::Orvelle
