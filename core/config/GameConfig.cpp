/*
 * Holds the whole configuration in one Fields instance that the static accessors of GameConfig
 * read and write through F(). Most of the logic serves the level order: CSVToStringArray splits
 * the text, ParseLevelOrderItem takes each item apart, and LevelOrderParser stores three parallel
 * lists only when every item parsed. LevelOrderParse feeds the built-in order through that same
 * path, but only while the level order is empty, so an order from elsewhere has to be set before
 * it runs. ResetToDefaults discards everything set so far. The accessors take no lock.
 */
#include "core/config/GameConfig.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Statics.h"
#include "platform/engine/Text.h"

namespace MiniGameSystem::GameData {

namespace {

// Every field with its built-in value; a reset is one assignment of a fresh instance,
// so no field can be forgotten.
struct Fields {
  std::vector<LevelIDs> _levelOrder;
  // When LevelOrderParser fills them, entry i of this list and of _endMicroGameOrder belongs to
  // entry i of _levelOrder, and -1 means the item carried no number on that side.
  std::vector<int> _frontMicroGameOrder;
  std::vector<int> _endMicroGameOrder;
  std::vector<std::string> _gamesHavingPrimaryMoneyBubble{"AJ", "T", "AH", "AA", "W",  "V", "J",
                                                          "D",  "M", "H",  "AL", "AQ", "AN"};
  std::vector<std::string> _gamesHavingSecondaryMoneyBubble;
  std::vector<std::string> _gamesHavingKeyBubble;
  std::vector<std::string> _gamesHavingToolset;
  std::vector<std::string> _gamesHavingTutorialHand;
  bool _useSound = false;
  bool _useSkipFailScreen = false;
  bool _useDelayForFail = false;
  bool _isDescriptionsActive = false;
  int _rateUsShowInEachXCall = 9999;
  int _showRateUsAfterLevel = 9999;
  // The four chest scores have getters but no setters, so these initial values are the ones in
  // force.
  int _normalChestMinScore = 50;
  int _normalChestMaxScore = 500;
  int _megaChestMinScore = 750;
  int _megaChestMaxScore = 1500;
  int _progressionCycle = 0;
  bool _useXpForMoney = false;
  bool _inGameUiEnabled = false;
  bool _levelUpSystemEnabled = false;
  int _levelUpSystemGap = 4;
  bool _isNoConnectionPopupActive = true;
  // std::less<> lets GetMiniGameDescription search with a string_view without building a string. A
  // letter mapped to "" and a letter that is absent look the same to its caller.
  std::map<std::string, std::string, std::less<>> _levelDescriptions{
      {"A", "Heal The Wounds!"},
      {"B", ""},
      {"C", "Listen The Beats!"},
      {"D", "PimpleBusterMiniGame"},
      {"E", "Cure The Patient"},
      {"F", "Cool Him !"},
      {"G", "Remove The Nail!"},
      {"H", "Cure The Patient"},
      {"I", "Drop The Fever"},
      {"J", "Clean The Wax!"},
      {"K", ""},
      {"L", "MRIMachine"},
      {"M", "Clean The Tattoo!"},
      {"N", ""},
      {"O", "Heal The Nail"},
      {"P", "Make Her Run!"},
      {"Q", "Take Patient to ER!"},
      {"R", ""},
      {"S", "Heal The Tonsil"},
      {"T", ""},
      {"U", "HelpTheBoxer"},
      {"V", "Grow Hair!"},
      {"W", "Remove The Plaster!"},
      {"X", "Heal The Skin"},
      {"Y", "Measure The Blood Pressure"},
      {"Z", ""},
      {"AA", ""},
      {"AB", "Set The Bed!"},
      {"AC", "AsistTheSurgeon"},
      {"AD", ""},
      {"AE", "Create Your Medicine"},
      {"AF", ""},
      {"AG", "Find The Head Louses!"},
      {"AH", ""},
      {"AI", ""},
      {"AJ", ""},
      {"AK", "DentalTomography"},
      {"AL", "Melt Quickly!"},
      {"AM", ""},
      {"AN", "Remove The Ring"},
      {"AO", "CheckDraw"},
      {"AP", ""},
      {"AQ", ""},
      {"AR", "Move The Stretchers"},
      {"AS", ""},
  };
  // Only these two mini-games have a settings map at the start; for others GetMiniGameConfig gives
  // none until SetMiniGameConfig creates one.
  std::map<MiniGameTypes, GameConfig::MiniGameSettings> _miniGameConfigs{
      {MiniGameTypes::BugTherapy, {{"UIEnabled", "1"}}},
      {MiniGameTypes::SunBurn, {{"UIEnabled", "1"}}},
  };
  // Starts empty, so GetCustomizableCharacterRewardedItemAtLevel gives no value at any index until
  // an order is set.
  std::vector<EnumValue> _customizableCharacterRewardedItemUnlockOrder;
  // Written only when LevelOrderParse falls back to the built-in order; it stays empty if a level
  // order was already there.
  std::string _localLevelOrderParsedString;
};

// Built at the first read, whenever that is; every world then starts it afresh.
engine::Statics<Fields>& Values() {
  static engine::Statics<Fields> values;
  return values;
}

Fields& F() { return *Values(); }

const std::vector<std::string>& LocalLevelOrderArray() {
  // The items follow the same grammar as remote text, so "4Wa" is level Wa with front number 4.
  // Each name must be known to LevelIDs: one that is not makes LevelOrderParser reject the whole
  // list, leaving no level order at all. The number of items has to agree with
  // GameConfig::LocalLevelOrderCount.
  static const std::vector<std::string> items{
      "AHa", "Sa",  "Pa",  "Ga",  "AFa", "1Ba", "AKa", "La",  "Aa",  "AAa", "Qa",  "Ca",  "4Wa", "Oa",  "6Ua", "Va",
      "Ja",  "ADa", "Na",  "6Da", "Ma",  "5Ea", "Ra",  "6Ha", "ASa", "ABa", "AMa", "APa", "AQa", "ARa", "Fa",  "ANa",
      "Za",  "Ia",  "AIa", "AEa", "AOa", "ASb", "Ab",  "ABb", "Ka",  "3Xa", "ACa", "Ta",  "AGa", "AJa"};
  return items;
}

bool Contains(const std::vector<std::string>& list, std::string_view value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// A single character counts as a digit when it parses alone as a decimal integer.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One level-order item taken apart; front and end are -1 when the item has no digits on that side.
struct ParsedItem {
  LevelIDs level;
  int front;
  int end;
};

// Digits that overflow an int fail the item like a bad name does.
std::optional<ParsedItem> ParseLevelOrderItem(std::string_view item) {
  // One index moves through three greedy runs: digits, non-digits, digits. "12Ab3" would split
  // into "12", "Ab" and "3", while "Sa" leaves both digit runs empty. A level name can therefore
  // hold no digit, since the first one ends the name.
  std::size_t i = 0;
  const std::size_t frontStart = i;
  while (i < item.size() && IsDigit(item[i])) ++i;
  const std::string_view frontDigits = item.substr(frontStart, i - frontStart);

  const std::size_t nameStart = i;
  while (i < item.size() && !IsDigit(item[i])) ++i;
  const std::string_view name = item.substr(nameStart, i - nameStart);

  const std::size_t endStart = i;
  while (i < item.size() && IsDigit(item[i])) ++i;
  const std::string_view endDigits = item.substr(endStart, i - endStart);

  // An empty item and one made only of digits both end up here, because the first run has already
  // taken all the digits.
  if (name.empty()) return std::nullopt;
  // The match is exact, so a blank or a stray quote, which the middle run takes in as part of the
  // name, makes the item fail.
  const std::optional<LevelIDs> level = TryParse<LevelIDs>(name);
  if (!level) return std::nullopt;

  // -1 cannot be written in the text, as a minus sign would count as part of the name, so it stays
  // distinct from an explicit 0 such as in "0Sa".
  ParsedItem parsed{*level, -1, -1};
  // An absent number is allowed and keeps -1, so only a run that has digits goes to ParseInt,
  // where a failure rejects the item.
  if (!frontDigits.empty()) {
    const std::optional<int> front = engine::ParseInt(frontDigits);
    if (!front) return std::nullopt;
    parsed.front = *front;
  }
  if (!endDigits.empty()) {
    const std::optional<int> end = engine::ParseInt(endDigits);
    if (!end) return std::nullopt;
    parsed.end = *end;
  }
  return parsed;
}

}  // namespace

// ---- lists ----
std::vector<LevelIDs> GameConfig::LevelOrder() { return F()._levelOrder; }
std::vector<int> GameConfig::FrontMicroGameOrder() { return F()._frontMicroGameOrder; }
std::vector<int> GameConfig::EndMicroGameOrder() { return F()._endMicroGameOrder; }
std::vector<std::string> GameConfig::GamesHavingPrimaryMoneyBubble() { return F()._gamesHavingPrimaryMoneyBubble; }
std::vector<std::string> GameConfig::GamesHavingSecondaryMoneyBubble() { return F()._gamesHavingSecondaryMoneyBubble; }
std::vector<std::string> GameConfig::GamesHavingKeyBubble() { return F()._gamesHavingKeyBubble; }
std::vector<std::string> GameConfig::GamesHavingToolset() { return F()._gamesHavingToolset; }
std::vector<std::string> GameConfig::GamesHavingTutorialHand() { return F()._gamesHavingTutorialHand; }

// This setter and the two below replace one list each. LevelOrderParser calls all three together
// with lists of equal length; a caller that uses them singly has to keep the indices aligned
// itself.
void GameConfig::SetLevelOrder(std::vector<LevelIDs> levelOrder) { F()._levelOrder = std::move(levelOrder); }
void GameConfig::SetFrontMicroGameOrder(std::vector<int> order) { F()._frontMicroGameOrder = std::move(order); }
void GameConfig::SetEndMicroGameOrder(std::vector<int> order) { F()._endMicroGameOrder = std::move(order); }
void GameConfig::SetPrimaryMoneyBubbleGames(std::vector<std::string> games) {
  F()._gamesHavingPrimaryMoneyBubble = std::move(games);
}
void GameConfig::SetSecondaryMoneyBubbleGames(std::vector<std::string> games) {
  F()._gamesHavingSecondaryMoneyBubble = std::move(games);
}
void GameConfig::SetKeyUsingGames(std::vector<std::string> games) { F()._gamesHavingKeyBubble = std::move(games); }
void GameConfig::SetToolsetUsingGames(std::vector<std::string> games) { F()._gamesHavingToolset = std::move(games); }
void GameConfig::SetTutorialHandGames(std::vector<std::string> games) {
  F()._gamesHavingTutorialHand = std::move(games);
}

// ---- scalars ----
int GameConfig::NormalChestMinScore() { return F()._normalChestMinScore; }
int GameConfig::NormalChestMaxScore() { return F()._normalChestMaxScore; }
int GameConfig::MegaChestMinScore() { return F()._megaChestMinScore; }
int GameConfig::MegaChestMaxScore() { return F()._megaChestMaxScore; }
bool GameConfig::IsDescriptionsActive() { return F()._isDescriptionsActive; }
int GameConfig::RateUsShowInEachXCall() { return F()._rateUsShowInEachXCall; }
int GameConfig::ShowRateUsAfterLevel() { return F()._showRateUsAfterLevel; }
bool GameConfig::UseSkipFailScreen() { return F()._useSkipFailScreen; }
bool GameConfig::UseDelayForFail() { return F()._useDelayForFail; }
bool GameConfig::UseSound() { return F()._useSound; }
bool GameConfig::UseXpForMoney() { return F()._useXpForMoney; }
bool GameConfig::InGameUiEnabled() { return F()._inGameUiEnabled; }
bool GameConfig::LevelUpSystemEnabled() { return F()._levelUpSystemEnabled; }
int GameConfig::LevelUpSystemGap() { return F()._levelUpSystemGap; }
bool GameConfig::IsNoConnectionPopupActive() { return F()._isNoConnectionPopupActive; }
int GameConfig::ProgressionCycle() { return F()._progressionCycle; }

void GameConfig::SetDescriptionStatus(bool active) { F()._isDescriptionsActive = active; }
void GameConfig::SetRateUsShowInEachXCall(int value) { F()._rateUsShowInEachXCall = value; }
void GameConfig::SetShowRateUsAfterLevel(int value) { F()._showRateUsAfterLevel = value; }
void GameConfig::SetUseSkipFailScreen(bool value) { F()._useSkipFailScreen = value; }
void GameConfig::SetUseDelayForFail(bool value) { F()._useDelayForFail = value; }
void GameConfig::SetUseSound(bool value) { F()._useSound = value; }
void GameConfig::SetUseXpForMoney(bool value) { F()._useXpForMoney = value; }
void GameConfig::SetInGameUiEnabled(bool value) { F()._inGameUiEnabled = value; }
void GameConfig::SetLevelUpSystemEnabled(bool value) { F()._levelUpSystemEnabled = value; }
void GameConfig::SetLevelUpSystemGap(int value) { F()._levelUpSystemGap = value; }
void GameConfig::SetNoConnectionPopupActive(bool value) { F()._isNoConnectionPopupActive = value; }
void GameConfig::SetProgressionCycle(int value) { F()._progressionCycle = value; }

// ---- per game letter ----
bool GameConfig::CanGameShowPrimaryMoneyBubble(std::string_view gameType) {
  return Contains(F()._gamesHavingPrimaryMoneyBubble, gameType);
}
bool GameConfig::CanGameShowSecondaryMoneyBubble(std::string_view gameType) {
  return Contains(F()._gamesHavingSecondaryMoneyBubble, gameType);
}
// Answers from the key bubble list, which SetKeyUsingGames writes. That list starts empty, so the
// result is false for every game until it is set.
bool GameConfig::CanGameShowCollectableKeys(std::string_view gameType) {
  return Contains(F()._gamesHavingKeyBubble, gameType);
}
bool GameConfig::CanGameShowToolset(std::string_view gameType) { return Contains(F()._gamesHavingToolset, gameType); }
bool GameConfig::CanGameTutorialHand(std::string_view gameType) {
  return Contains(F()._gamesHavingTutorialHand, gameType);
}

std::string GameConfig::GetMiniGameDescription(std::string_view miniGameLabel) {
  const auto& table = F()._levelDescriptions;
  auto it = table.find(miniGameLabel);
  return it == table.end() ? std::string() : it->second;
}

// ---- per-mini-game settings ----
void GameConfig::SetMiniGameConfig(MiniGameTypes miniGameType, std::string key, std::string value) {
  // Both subscripts create what is absent, first the mini-game's map and then the key. Setting
  // "UIEnabled" for SunBurn replaces its "1" and leaves its other keys alone.
  F()._miniGameConfigs[miniGameType][std::move(key)] = std::move(value);
}

std::optional<GameConfig::MiniGameSettings> GameConfig::GetMiniGameConfig(MiniGameTypes miniGameType) {
  const auto& configs = F()._miniGameConfigs;
  // Uses find rather than a subscript, since a read that created an empty map would make the
  // mini-game look configured from then on.
  auto it = configs.find(miniGameType);
  if (it == configs.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> GameConfig::GetMiniGameConfigValue(MiniGameTypes miniGameType, std::string_view key) {
  const auto& configs = F()._miniGameConfigs;
  auto it = configs.find(miniGameType);
  if (it == configs.end()) return std::nullopt;
  // MiniGameSettings uses the default comparator, which cannot search by string_view, so the key
  // is copied into a string first.
  auto entry = it->second.find(std::string(key));
  // A mini-game without a map and a map without the key give the same empty result;
  // GetMiniGameConfig tells the two apart.
  if (entry == it->second.end()) return std::nullopt;
  return entry->second;
}

// ---- customizable-character unlock order ----
EnumValue GameConfig::GetCustomizableCharacterRewardedItemAtLevel(int index) {
  const auto& order = F()._customizableCharacterRewardedItemUnlockOrder;
  // The bounds are compared as int, so a negative index is caught before the cast below would turn
  // it into a huge one. The {} is an EnumValue whose HasValue() is false.
  if (index < 0 || index >= static_cast<int>(order.size())) return {};
  return order[static_cast<std::size_t>(index)];
}

std::vector<EnumValue> GameConfig::CustomizableCharacterRewardedItemUnlockOrder() {
  return F()._customizableCharacterRewardedItemUnlockOrder;
}

void GameConfig::SetCustomizableCharacterRewardedItemUnlockOrder(std::vector<EnumValue> order) {
  F()._customizableCharacterRewardedItemUnlockOrder = std::move(order);
}

// ---- level order ----
void GameConfig::LevelOrderParser(const char* levelOrderCSV) {
  // Building a string_view from a null pointer is undefined, so null must be caught first. The
  // explicit conversion below selects the other overload; passing the pointer on would call this
  // one again.
  if (levelOrderCSV == nullptr) return;
  LevelOrderParser(std::string_view(levelOrderCSV));
}

void GameConfig::LevelOrderParser(std::string_view levelOrderCSV) {
  // Has to come before the split: CSVToStringArray turns empty text into one empty item, which
  // would fail to parse and log the mismatch error.
  if (levelOrderCSV.empty()) return;
  const std::vector<std::string> items = CSVToStringArray(levelOrderCSV);
  // Results gather in local lists, so a bad item late in the text cannot leave the stored orders
  // half replaced.
  std::vector<LevelIDs> levels;
  std::vector<int> fronts;
  std::vector<int> ends;
  levels.reserve(items.size());
  fronts.reserve(items.size());
  ends.reserve(items.size());
  for (const std::string& item : items) {
    const std::optional<ParsedItem> parsed = ParseLevelOrderItem(item);
    // One bad item rejects the whole text, since skipping it would shift the levels after it to
    // other positions. An unknown third name discards the two good items before it.
    if (!parsed) {
      engine::Debug::LogError(LevelOrderMismatchMessage);
      return;
    }
    // Each item adds exactly one entry to each list, which keeps them index-aligned: "6Ua" adds
    // Ua, 6 and -1.
    levels.push_back(parsed->level);
    fronts.push_back(parsed->front);
    ends.push_back(parsed->end);
  }
  // Reached only when every item parsed; from here the three orders are replaced together.
  SetLevelOrder(std::move(levels));
  SetFrontMicroGameOrder(std::move(fronts));
  SetEndMicroGameOrder(std::move(ends));
}

void GameConfig::LevelOrderParse() {
  // An order already in place wins, so repeated calls do not overwrite it.
  if (!F()._levelOrder.empty()) return;
  const std::vector<std::string>& local = LocalLevelOrderArray();
  std::string text;
  for (std::size_t i = 0; i < local.size(); ++i) {
    text += '"';
    text += local[i];
    // Closing quote, comma and the next item's opening quote together form STRINGSEPERATOR. The
    // last item gets two closing quotes instead; CSVToStringArray strips every quote at the ends,
    // so the extra one does not reach the level name.
    text += i + 1 < local.size() ? "\"," : "\"\"";
  }
  // Stored before parsing, so the text can be read back through LocalLevelOrderParsedString even
  // if an item is rejected.
  F()._localLevelOrderParsedString = text;
  LevelOrderParser(std::string_view(text));
}

const std::vector<std::string>& GameConfig::LocalLevelOrder() { return LocalLevelOrderArray(); }

std::string GameConfig::LocalLevelOrderParsedString() { return F()._localLevelOrderParsedString; }

std::vector<std::string> GameConfig::CSVToStringArray(std::string_view commaSeparatedValues) {
  // Only this view shrinks; the caller's text is untouched and is copied piece by piece into the
  // items. The text "Aa","4Wa" with its quotes loses the outer pair, then splits at the inner ","
  // into Aa and 4Wa.
  std::string_view text = commaSeparatedValues;
  while (!text.empty() && text.front() == '"') text.remove_prefix(1);
  while (!text.empty() && text.back() == '"') text.remove_suffix(1);

  // All three characters are needed for a split, so a comma without quotes on both sides stays
  // inside its item.
  const std::string_view separator = STRINGSEPERATOR[0];
  std::vector<std::string> items;
  for (;;) {
    const std::size_t at = text.find(separator);
    // What remains after the last separator is always added, even when empty, so the result has at
    // least one item.
    if (at == std::string_view::npos) {
      items.emplace_back(text);
      return items;
    }
    items.emplace_back(text.substr(0, at));
    // Drops the item together with its separator, so the text gets shorter on each pass and the
    // loop ends.
    text.remove_prefix(at + separator.size());
  }
}

// Remote values are lost here and have to be applied again. The level order is empty afterwards,
// so the next LevelOrderParse uses the built-in one.
void GameConfig::ResetToDefaults() { Values().Reset(); }

}  // namespace MiniGameSystem::GameData
