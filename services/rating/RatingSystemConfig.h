#pragma once
// Configuration asset of the rating prompt, set up with the first scene.
#include <string>

namespace Zembrio::Orvelle {

struct RatingSystemConfig {
  std::string appleAppID;  // the other store's id; not read on this platform
};

}  // namespace Zembrio::Orvelle
