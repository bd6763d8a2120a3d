#pragma once
// Builds the progress parameters that analytics and attribution events carry
// when their sender asks: where the player is and was at the last ad
// opportunity. The current level is read from the level manager by name
// through the engine's type registry, as the services never link the game.
#include <string_view>

#include "services/analytics/AnalyticsParameters.h"

namespace AnalyticBindings {

class InGameAnalyticsProvider {
 public:
  // The level manager's registered name and the read-only properties read from it.
  static constexpr std::string_view LevelManagerTypeName = "MiniGameSystem.Managers.LevelManager";
  static constexpr std::string_view HasSessionProperty = "HasSession";                // bool
  static constexpr std::string_view CurrentLevelIndexProperty = "CurrentLevelIndex";  // int
  static constexpr std::string_view CurrentLevelIDProperty = "CurrentLevelID";        // string, a LevelIDs name

  // "LevelIndex" (int) and "LevelTag" (string) while the level manager has a
  // session; "PrevOppLevelIndex" (int, -1 before any ad opportunity) always.
  static Zembrio::Orvelle::AnalyticsParameters GetGameProgressTracingParameters();

  // Remembers the current level as the level of the last ad opportunity; the
  // ad manager calls it at the end of every accepted ad request.
  static void UpdateLastLevelIndex();

  // Back to the state of a new process; run by every new World.
  static void ResetStatics();

 private:
  static int _lastLevelIndex;
};

}  // namespace AnalyticBindings
