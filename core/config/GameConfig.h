#pragma once
// The game's process-wide configuration: built-in defaults, overwritten from remote
// values by the services layer before the managers start. Owns the level-order text
// format. It never reads storage or the network; every new World starts from the defaults.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/EnumInfo.h"
#include "core/config/LevelIDs.h"
#include "core/config/MiniGameTypes.h"

namespace MiniGameSystem::GameData {

class GameConfig {
 public:
  using MiniGameSettings = std::map<std::string, std::string>;

  // The separator of the string-list format: double quote, comma, double quote.
  static constexpr std::array<std::string_view, 1> STRINGSEPERATOR{"\",\""};
  static constexpr std::string_view LevelOrderMismatchMessage =
      "Remote LevelIDs are mismatched! Please Try Updating The Application";
  static constexpr int LocalLevelOrderCount = 46;

  // ---- lists: each read returns a copy, each setter stores a copy ----
  static std::vector<LevelIDs> LevelOrder();
  static std::vector<int> FrontMicroGameOrder();
  static std::vector<int> EndMicroGameOrder();
  static std::vector<std::string> GamesHavingPrimaryMoneyBubble();
  static std::vector<std::string> GamesHavingSecondaryMoneyBubble();
  static std::vector<std::string> GamesHavingKeyBubble();
  static std::vector<std::string> GamesHavingToolset();
  static std::vector<std::string> GamesHavingTutorialHand();

  static void SetLevelOrder(std::vector<LevelIDs> levelOrder);
  static void SetFrontMicroGameOrder(std::vector<int> order);
  static void SetEndMicroGameOrder(std::vector<int> order);
  static void SetPrimaryMoneyBubbleGames(std::vector<std::string> games);
  static void SetSecondaryMoneyBubbleGames(std::vector<std::string> games);
  static void SetKeyUsingGames(std::vector<std::string> games);
  static void SetToolsetUsingGames(std::vector<std::string> games);
  static void SetTutorialHandGames(std::vector<std::string> games);

  // ---- scalar values ----
  static int NormalChestMinScore();
  static int NormalChestMaxScore();
  static int MegaChestMinScore();
  static int MegaChestMaxScore();
  static bool IsDescriptionsActive();
  static int RateUsShowInEachXCall();
  static int ShowRateUsAfterLevel();
  static bool UseSkipFailScreen();
  static bool UseDelayForFail();
  static bool UseSound();
  static bool UseXpForMoney();
  static bool InGameUiEnabled();
  static bool LevelUpSystemEnabled();
  static int LevelUpSystemGap();
  static bool IsNoConnectionPopupActive();
  static int ProgressionCycle();

  static void SetDescriptionStatus(bool active);
  static void SetRateUsShowInEachXCall(int value);
  static void SetShowRateUsAfterLevel(int value);
  static void SetUseSkipFailScreen(bool value);
  static void SetUseDelayForFail(bool value);
  static void SetUseSound(bool value);
  static void SetUseXpForMoney(bool value);
  static void SetInGameUiEnabled(bool value);
  static void SetLevelUpSystemEnabled(bool value);
  // Stored as given; a gap below 1 is for the level-up open condition to interpret.
  static void SetLevelUpSystemGap(int value);
  static void SetNoConnectionPopupActive(bool value);
  static void SetProgressionCycle(int value);

  // ---- per game letter (exact, case-sensitive) ----
  static bool CanGameShowPrimaryMoneyBubble(std::string_view gameType);
  static bool CanGameShowSecondaryMoneyBubble(std::string_view gameType);
  static bool CanGameShowCollectableKeys(std::string_view gameType);
  static bool CanGameShowToolset(std::string_view gameType);
  static bool CanGameTutorialHand(std::string_view gameType);
  // The description of a game letter; "" for a letter without one or outside A..AS.
  static std::string GetMiniGameDescription(std::string_view miniGameLabel);

  // ---- per-mini-game settings ("MGConfigs") ----
  // Adds or replaces one setting, creating the mini-game's map when it has none.
  static void SetMiniGameConfig(MiniGameTypes miniGameType, std::string key, std::string value);
  // A copy of the mini-game's map; none when it has no map.
  static std::optional<MiniGameSettings> GetMiniGameConfig(MiniGameTypes miniGameType);
  static std::optional<std::string> GetMiniGameConfigValue(MiniGameTypes miniGameType, std::string_view key);

  // ---- customizable-character unlock order ----
  // The element at the index; none (no value) when the index is negative or past the end.
  static EnumValue GetCustomizableCharacterRewardedItemAtLevel(int index);
  static std::vector<EnumValue> CustomizableCharacterRewardedItemUnlockOrder();
  // Nothing remote writes it; scenes and tests that need an order set it here.
  static void SetCustomizableCharacterRewardedItemUnlockOrder(std::vector<EnumValue> order);

  // ---- level order ----
  // Parses "[front digits]LevelName[end digits]" items of the string-list format into the
  // level order and the front and end micro-game orders. An empty text changes nothing;
  // any item that fails logs LevelOrderMismatchMessage and leaves all three orders as they were.
  static void LevelOrderParser(std::string_view levelOrderCSV);
  static void LevelOrderParser(const char* levelOrderCSV);  // null counts as absent
  // Falls back to the built-in order while no level order has been set.
  static void LevelOrderParse();
  static const std::vector<std::string>& LocalLevelOrder();
  static std::string LocalLevelOrderParsedString();

  // The string-list format: quotes stripped from both ends, split on STRINGSEPERATOR,
  // empty items kept, nothing trimmed or unescaped.
  static std::vector<std::string> CSVToStringArray(std::string_view commaSeparatedValues);

  // Back to the built-in values; run by every new World.
  static void ResetToDefaults();
};

}  // namespace MiniGameSystem::GameData
