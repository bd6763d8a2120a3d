#pragma once
// The game's binding of remote configuration: reads the game keys from the
// current snapshot (through RCManager's getters) and writes them into GameConfig
// and the ad show gap into RCDefaultValues. An absent key keeps the value in
// force. After every apply but the start-up one it reports the configuration in
// force: user properties, "ConfigTag" and the attribution event.
#include <optional>
#include <string_view>
#include <vector>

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

  // A comma-separated list of whole numbers, culture-neutral (blanks and a sign
  // allowed); an item that does not parse is 0 and logs one exception line.
  static std::vector<int> CSVToIntegerArray(std::string_view commaSeparatedValues);

  // One "MGConfigs" item, "Type|Key_Value:Key_Value": its pairs are set in
  // order; false at the first failure (pairs set before it stay set).
  static bool ApplyMiniGameConfigItem(std::string_view item);
};

}  // namespace Zembrio::Orvelle
