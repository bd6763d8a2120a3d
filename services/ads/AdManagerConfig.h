#pragma once
// The ad units the build is configured with, per format; set up with the
// first scene. The game's ad calls always use the first unit of a format.
#include <string>
#include <vector>

namespace Zembrio::Orvelle {

struct AdManagerConfig {
  struct AdInfo {
    std::string name;
    std::string id;
  };

  std::string SDKKey;  // never logged
  std::vector<AdInfo> InterstitialAdUnits;
  std::vector<AdInfo> RewardedAdUnits;
  std::vector<AdInfo> RichMediaAdUnits;
  std::vector<AdInfo> BannerAdUnits;
};

}  // namespace Zembrio::Orvelle
