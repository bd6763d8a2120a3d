#pragma once
// The three analytics destinations an event can go to.
#include <array>
#include <string_view>

namespace Zembrio::Orvelle {

enum class AnalyticPlatform : int {
  Design = 0,     // the game-analytics service's design events
  Cloud = 1,      // the cloud platform's analytics
  AppEvents = 2,  // the social network's app events
};

inline constexpr std::array<AnalyticPlatform, 3> AllAnalyticPlatforms{AnalyticPlatform::Design, AnalyticPlatform::Cloud,
                                                                      AnalyticPlatform::AppEvents};

// "Design", "Cloud", "AppEvents"; "" for a value outside 0..2. Names the
// destination in the app's analytics file.
std::string_view AnalyticPlatformName(AnalyticPlatform platform);

}  // namespace Zembrio::Orvelle
