#pragma once
// How the ad-mediation stand-in answers when no test has scripted an answer:
// the app's local simulation of fill, load time, show length, rewarded ads
// watched to the end, and revenue.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::sdk {

struct MediationSimulation {
  float fillRate = 1.0f;             // chance in [0, 1] that a load fills
  double loadSeconds = 0;            // real time from a load request to its answer
  double showSeconds = 0;            // real time from display to hide
  bool rewardedWatchedToEnd = true;  // the reward comes before the hide
  double revenue = 0.01;             // dollars per impression; -1 keeps it undisclosed
  std::string precision = "exact";   // precision text of that revenue
  std::string networkName = "LocalNetwork";
  double bannerRefreshSeconds = 0;  // a shown banner loads again this often; 0 never
  std::uint64_t seed = 1;           // of the fill draws, apart from the game's random

  // Keys of the same names in a JSON object; a missing key keeps its default.
  // Not an object, or a value of the wrong type, logs an error naming `origin`:
  // none for the first, the default for that key for the second.
  static std::optional<MediationSimulation> FromJson(std::string_view json, std::string_view origin);
};

}  // namespace engine::sdk
