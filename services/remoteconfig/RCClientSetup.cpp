/*
 * Turns remote settings into calls on GameConfig and RCDefaultValues. ApplyConfiguration writes
 * the game settings first, then checks the request gaps and sets the show gap, and reports last,
 * except at start-up. The reads pass a default that makes a missing key harmless: an empty text or
 * -1 that is then skipped, or the value in force, which is simply written back. Errors in list
 * items are logged one by one and do not stop the rest of the apply.
 */
#include "services/remoteconfig/RCClientSetup.h"

#include <cctype>
#include <charconv>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/config/GameConfig.h"
#include "platform/engine/Log.h"
#include "platform/engine/Text.h"
#include "services/analytics/OV_AnalyticsUtility.h"
#include "services/apptracking/OV_AppTrackingAnalyticUtility.h"
#include "services/remoteconfig/RCDefaultValues.h"
#include "services/remoteconfig/RCManager.h"
#include "services/remoteconfig/RCReportSources.h"
#include "services/userproperties/UserProperties.h"
#include "services/utilities/Utilities.h"

namespace Zembrio::Orvelle {

using MiniGameSystem::GameData::GameConfig;
using MiniGameSystem::GameData::MiniGameTypes;

namespace {

// Keeps empty parts and gives at least one: "a||b" split at '|' becomes "a", "" and "b", and an
// empty text becomes one empty part. The parts are views into `text`, so the caller's characters
// must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const auto at = text.find(separator);
    // At the last part `at` is npos, and substr then takes everything that is left.
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

// A list key replaces its list only when it holds something: a list can be
// replaced remotely, never emptied.
template <typename Setter>
void ApplyList(std::string_view key, Setter setter) {
  const std::string text = RCManager::GetStringSetting(key, "");
  if (!text.empty()) setter(Utilities::CSVToStringArray(text));
}

// Here -1 stands for an absent key, so a negative remote number is skipped in the same way; 0
// counts as a real value and is set.
template <typename Setter>
void ApplyCount(std::string_view key, Setter setter) {
  const int value = RCManager::GetIntSetting(key, -1);
  if (value >= 0) setter(value);
}

std::optional<int> ParseInt(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  // std::from_chars refuses a leading plus, so "+7" is cut to "7". A lone "+" is left in place and
  // fails below.
  if (text.size() > 1 && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The item must be read to its end: "12x" stops at the x and is refused, as is a number too
  // large for an int.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Read and checked; nothing drives on the remote request gaps.
void CheckRequestGaps(std::string_view key) {
  // Called for the exception line that a bad item logs; the parsed numbers are dropped.
  if (const std::string text = RCManager::GetStringSetting(key, ""); !text.empty())
    RCClientSetup::CSVToIntegerArray(text);
}

void ApplyInterstitialShowGap() {
  // The gap in force doubles as the default, so an absent key writes the same number back. Zero is
  // accepted.
  const int current = RCDefaultValues::InterstitialShowGap();
  const int gap = RCManager::GetIntSetting("InterstitialShowGap", current);
  if (gap < 0) {
    engine::Debug::LogWarning(
        fmt::format("RCClientSetup: a negative \"InterstitialShowGap\" is ignored; it stays {} s", current));
    return;
  }
  RCDefaultValues::SetInterstitialShowGap(gap);
}

// Which configuration is in force, to the user properties, analytics and attribution.
void ReportConfigurationInForce() {
  UserProperties::SetOV_ConfigInCache(RCManager::InCacheConfigId());
  UserProperties::SetOV_ConfigApplied(RCManager::UsingConfigId());
  OV_AnalyticsUtility::SendEventWithParameters("ConfigTag",
                                               {{"InCacheConfig", RCManager::InCacheConfigId()},
                                                {"AppliedConfig", RCManager::UsingConfigId()},
                                                {"CountryCode", RCReportSources::CountryCode()}},
                                               false);
  OV_AppTrackingAnalyticUtility::SendAppTrackingAnalyticEvent(
      RCReportSources::RemoteConfigToken(), false,
      {{"CT", RCManager::UsingConfigId()}, {"AV", RCReportSources::ApplicationVersion()}});
}

}  // namespace

std::vector<int> RCClientSetup::CSVToIntegerArray(std::string_view commaSeparatedValues) {
  const auto items = Split(commaSeparatedValues, ',');
  // One slot per item, filled with 0 beforehand, keeps positions when an item fails: "5, x,7"
  // gives 5, 0, 7. An empty text still counts as one item and gives a single 0.
  std::vector<int> values(items.size(), 0);
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (auto value = ParseInt(items[i]))
      values[i] = *value;
    else
      engine::Debug::LogException("[CSVToIntegerArray] Comma Separated Values are not in a valid format!");
  }
  return values;
}

// With a known type, "Type|Speed_3:Gap_5" sets Speed to 3 and then Gap to 5. Text after a second
// '|', or after a second '_' within a pair, is ignored, so "Speed_3_9" also sets 3.
bool RCClientSetup::ApplyMiniGameConfigItem(std::string_view item) {
  const auto parts = Split(item, '|');
  if (parts.size() < 2) return false;
  for (std::string_view pair : Split(parts[1], ':')) {
    const auto keyValue = Split(pair, '_');
    if (keyValue.size() < 2) return false;
    // The type is the same for each pair, so an unknown one already fails at the first pair,
    // before anything is set.
    const auto type = MiniGameSystem::GameData::TryParse<MiniGameTypes>(parts[0]);
    if (!type) return false;
    GameConfig::SetMiniGameConfig(*type, std::string(keyValue[0]), std::string(keyValue[1]));
  }
  return true;
}

void RCClientSetup::ApplySettingsOnApplicationStart() {
  if (const std::string configs = RCManager::GetStringSetting("MGConfigs", ""); !configs.empty()) {
    // A bad item is logged and given up at its failing pair; the items after it are still applied.
    for (const std::string& item : Utilities::CSVToStringArray(configs))
      if (!ApplyMiniGameConfigItem(item))
        engine::Debug::LogError(fmt::format("Remote Config Parse Error in \"{}\"", engine::LoggedText(item)));
  }

  // The parser keeps the current order for an empty value.
  GameConfig::LevelOrderParser(std::string_view(RCManager::GetStringSetting("LevelOrder", "")));

  ApplyList("PrimaryMoneyBubbleGames", GameConfig::SetPrimaryMoneyBubbleGames);
  ApplyList("SecondaryMoneyBubbleGames", GameConfig::SetSecondaryMoneyBubbleGames);
  ApplyList("KeyUsingGames", GameConfig::SetKeyUsingGames);
  ApplyList("TutorialHandGames", GameConfig::SetTutorialHandGames);

  ApplyCount("RateUsShowInEachXCall", GameConfig::SetRateUsShowInEachXCall);
  ApplyCount("ShowRateUsAfterLevel", GameConfig::SetShowRateUsAfterLevel);

  // Unlike the lists and counts, the switches have no value that means "absent". The current state
  // is passed as the default instead, so the setter runs each time and a missing key changes
  // nothing.
  GameConfig::SetDescriptionStatus(RCManager::GetBoolSetting("GameDescriptions", GameConfig::IsDescriptionsActive()));
  ApplyList("GamesHavingToolset", GameConfig::SetToolsetUsingGames);
  GameConfig::SetUseSkipFailScreen(RCManager::GetBoolSetting("ShowFailScreen", GameConfig::UseSkipFailScreen()));
  GameConfig::SetUseDelayForFail(RCManager::GetBoolSetting("UseDelayForFailScreen", GameConfig::UseDelayForFail()));
  GameConfig::SetUseXpForMoney(RCManager::GetBoolSetting("UseXpForMoney", GameConfig::UseXpForMoney()));
  GameConfig::SetInGameUiEnabled(RCManager::GetBoolSetting("InGameUiEnabled", GameConfig::InGameUiEnabled()));
  GameConfig::SetLevelUpSystemEnabled(
      RCManager::GetBoolSetting("LevelUpSystemEnabled", GameConfig::LevelUpSystemEnabled()));
  GameConfig::SetLevelUpSystemGap(RCManager::GetIntSetting("LevelUpSystemGap", GameConfig::LevelUpSystemGap()));
  GameConfig::SetNoConnectionPopupActive(
      RCManager::GetBoolSetting("IsNoConnectionPopupActive", GameConfig::IsNoConnectionPopupActive()));
}

void RCClientSetup::ApplyConfiguration(bool isStartupApply, bool isAppResumeApply) {
  if (isAppResumeApply)
    ApplySettingsOnApplicationResumed();
  else
    ApplySettingsOnApplicationStart();
  CheckRequestGaps("InterstitialRequestGaps");
  CheckRequestGaps("RewardedRequestGaps");
  ApplyInterstitialShowGap();
  if (isStartupApply) return;
  // Comes after the writes, so what is reported has already been applied.
  ReportConfigurationInForce();
}

}  // namespace Zembrio::Orvelle
