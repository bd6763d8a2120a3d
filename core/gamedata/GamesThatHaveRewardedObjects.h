#pragma once
// The mini-games that have rewarded items, in the order their items are set up, with
// the number of items of each.
#include <array>
#include <optional>

#include "core/config/MiniGameTypes.h"

namespace MiniGameSystem::GameData {

class GamesThatHaveRewardedObjects {
 public:
  static constexpr std::array<MiniGameTypes, 7> RewardedLevelTypes{
      MiniGameTypes::BabyDetector,  MiniGameTypes::PimpleBuster, MiniGameTypes::XRayPlaster,
      MiniGameTypes::PieringHero,   MiniGameTypes::ToothRepair,  MiniGameTypes::FixMyVaricosis,
      MiniGameTypes::PlasterRemoval};
  static constexpr std::array<int, 7> RewardedLevelTypesItemCount{2, 2, 2, 2, 2, 2, 2};

  // The item count of a type; none for a type without rewarded items.
  static constexpr std::optional<int> ItemCountOf(MiniGameTypes type) {
    for (std::size_t i = 0; i < RewardedLevelTypes.size(); ++i)
      if (RewardedLevelTypes[i] == type) return RewardedLevelTypesItemCount[i];
    return std::nullopt;
  }
};

}  // namespace MiniGameSystem::GameData
