#pragma once
// The ad defaults that remote configuration may override: the request gaps and
// the least time between two interstitials, which the ad manager reads at each
// opportunity. Loaded on first use from the text resource "RCDefault/RCDefaultValues"
// (a JSON object of the Data fields); fields it lacks keep the defaults below.
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace Zembrio::Orvelle {

class RCDefaultValues {
 public:
  static constexpr std::string_view ResourcePath = "RCDefault/RCDefaultValues";

  struct Data {
    std::vector<int> InterstitalRequestGaps{6, 16, 36, 61};
    std::vector<int> RewardedRequestGaps{6, 16, 36, 61};
    int InterstitialShowGap = 30;  // seconds
    bool IsLegacyNetworkEnabled = true;
    bool operator==(const Data&) const = default;
  };

  // The instance in use, loaded from the resource on first use. Without the
  // resource (or with a malformed one) a warning is logged once and the
  // defaults above are used, so the ad manager always has a gap to read.
  static RCDefaultValues& Instance();

  static const std::vector<int>& InterstitialRequestGaps() { return Instance()._data.InterstitalRequestGaps; }
  static const std::vector<int>& RewardedRequestGaps() { return Instance()._data.RewardedRequestGaps; }
  static int InterstitialShowGap() { return Instance()._data.InterstitialShowGap; }
  static void SetInterstitialShowGap(int seconds) { Instance()._data.InterstitialShowGap = seconds; }
  static bool IsLegacyNetworkEnabled() { return Instance()._data.IsLegacyNetworkEnabled; }

  const Data& data() const { return _data; }

  // The resource's text over the defaults; none, with a logged error, when it
  // is not a JSON object or a field has the wrong type.
  static std::optional<Data> Parse(std::string_view json);

 private:
  explicit RCDefaultValues(Data data) : _data(std::move(data)) {}

  Data _data;
};

}  // namespace Zembrio::Orvelle
