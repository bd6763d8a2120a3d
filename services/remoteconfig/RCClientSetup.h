#pragma once
// The game's binding of remote configuration: reads the game keys from the
// current snapshot (through RCManager's getters) and writes them into GameConfig.
// An absent key keeps the value GameConfig holds.
#include <string_view>

namespace Zembrio::Orvelle {

class RCClientSetup {
 public:
  // "MGConfigs", "LevelOrder", the four game lists, the rate-us numbers,
  // "GameDescriptions", "GamesHavingToolset", the fail-screen, money, in-game UI
  // and level-up switches and "IsNoConnectionPopupActive", in that order.
  void ApplySettingsOnApplicationStart();
  void ApplySettingsOnApplicationResumed() { ApplySettingsOnApplicationStart(); }

  // The whole apply of RCManager: (true, false) at start-up, (false, false) for
  // the first apply after a fetch, (false, true) after that.
  void ApplyConfiguration(bool isStartupApply, bool isAppResumeApply);

  // One "MGConfigs" item, "Type|Key_Value:Key_Value": its pairs are set in
  // order; false at the first failure (pairs set before it stay set).
  static bool ApplyMiniGameConfigItem(std::string_view item);
};

}  // namespace Zembrio::Orvelle
