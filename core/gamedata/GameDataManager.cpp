/*
 * Holds the player's progress at run time and writes it through to Preferences. Money takes two
 * paths: one-off gains and spending change the saved totals at once and raise an event, while
 * money scored in a level waits in session counters until OnLevelSessionCompleted adds it. Static
 * reads go through the instance that Initialize publishes and fall back to defaults before that.
 * Rewarded item statuses sit in a static cache beside their saved keys, so they can be read
 * without an instance. Character rewards are found by a circular search through the configured
 * unlock order.
 */
#include "core/gamedata/GameDataManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/config/GameConfig.h"
#include "core/gamedata/GamesThatHaveRewardedObjects.h"
#include "core/gamedata/LevelIndex.h"
#include "platform/engine/Log.h"
#include "platform/engine/Saturating.h"
#include "platform/prefs/Preferences.h"
#include "services/analytics/AnalyticsParameters.h"
#include "services/analytics/OV_AnalyticsUtility.h"

namespace MiniGameSystem::Managers {

using engine::Preferences;
using GameData::EnumType;
using GameData::EnumValue;
using GameData::GameConfig;
using GameData::GamesThatHaveRewardedObjects;
using GameData::ItemStatus;
using GameData::MiniGameTypes;

namespace {

constexpr std::string_view LegacyBadgeKey = "__BADGE";
constexpr std::string_view ProgressionDataKey = "__PROGRESSION_DATA__";

// Relies on the statuses running from 0 without gaps and on None being the last: 0 to 3 pass, -1
// and 4 do not. A status added after None would be rejected here.
bool IsKnownStatus(int value) { return value >= 0 && value <= static_cast<int>(ItemStatus::None); }

void SendSoundToggleEvent(bool soundOn, const std::optional<LevelSessionInfo>& session) {
  Zembrio::Orvelle::AnalyticsParameters parameters;
  // The event is sent with or without a session; only the two level parameters depend on it.
  if (session) {
    parameters.emplace("LevelIndex", session->CurrentLevelIndex);
    parameters.emplace("Level_Tag", std::string(GameData::ToString(session->CurrentLevelID)));
  }
  Zembrio::Orvelle::OV_AnalyticsUtility::SendEventWithParameters(soundOn ? "UI_Button_SoundON" : "UI_Button_SoundOFF",
                                                                 std::move(parameters), true);
}

}  // namespace

std::optional<LevelSessionInfo> GameDataManager::CurrentSession() {
  // Calling an empty std::function throws, so a source that is not installed yet is reported as no
  // session.
  if (!SessionSource) return std::nullopt;
  return SessionSource();
}

// ---- start-up ----

void GameDataManager::Initialize() {
  // Published first, so that handlers run by SubscriptionsRequested can already use the static
  // reads.
  statics->_instance = this;
  _gameData.LoadFromStorage();
  // Must come before InitializeRewardedItems. In the other order the cache would be filled with
  // defaults, and the old values would reach only Preferences, unseen until the next start.
  BackwardsCompatibility();
  InitializeRewardedItems();
  SubscriptionsRequested.Raise(*this);
  _characterData.LoadFromStorage();
}

void GameDataManager::OnDestroy() {
  // A manager initialized later may have taken over the static pointer; destroying the older one
  // must not clear it.
  if (statics->_instance == this) statics->_instance = nullptr;
}

void GameDataManager::BackwardsCompatibility() {
  for (std::size_t t = 0; t < GamesThatHaveRewardedObjects::RewardedLevelTypes.size(); ++t) {
    const MiniGameTypes type = GamesThatHaveRewardedObjects::RewardedLevelTypes[t];
    const int count = GamesThatHaveRewardedObjects::RewardedLevelTypesItemCount[t];
    for (int i = 0; i < count; ++i) {
      const std::string legacyKey = fmt::format("{}{}", GameData::ToString(type), i);
      // Without this test an absent key would read as 0, which is Selected, and overwrite the
      // status under the current key. It also makes the migration repeatable, since a moved key is
      // gone on the next run.
      if (!Preferences::HasKey(legacyKey)) continue;
      const int value = Preferences::GetInt(legacyKey, 0);
      Preferences::DeleteKey(legacyKey);
      // For a type whose text is T, the value under "T1" moves to "T_RewardedItem_1" and replaces
      // whatever was saved there.
      Preferences::SetInt(CastItemDataToString(type, i), value);
    }
  }
  if (Preferences::HasKey(LegacyBadgeKey)) {
    const int value = Preferences::GetInt(LegacyBadgeKey, 0);
    Preferences::DeleteKey(LegacyBadgeKey);
    Preferences::SetInt(ProgressionDataKey, value);
  }
}

// Settles one status per item and stores it in both Preferences and the cache. On a first start
// item 0 becomes Selected and item 1 Lock; a saved 1 stays Unlock; a saved 7 is logged and
// replaced by the item's default.
void GameDataManager::InitializeRewardedItems() {
  for (std::size_t t = 0; t < GamesThatHaveRewardedObjects::RewardedLevelTypes.size(); ++t) {
    const MiniGameTypes type = GamesThatHaveRewardedObjects::RewardedLevelTypes[t];
    const int count = GamesThatHaveRewardedObjects::RewardedLevelTypesItemCount[t];
    std::vector<ItemStatus> statuses;
    statuses.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      const ItemStatus fallback = i == 0 ? ItemStatus::Selected : ItemStatus::Lock;
      const std::string key = CastItemDataToString(type, i);
      // An absent key reads as None, which means "not set up yet".
      const int saved = Preferences::GetInt(key, static_cast<int>(ItemStatus::None));
      ItemStatus status = fallback;
      if (!IsKnownStatus(saved)) {
        engine::Debug::LogWarning(fmt::format("Rewarded item {} holds the unknown status {}; it is set up as {}", key,
                                              saved, GameData::ToString(fallback)));
      } else if (saved != static_cast<int>(ItemStatus::None)) {
        status = static_cast<ItemStatus>(saved);
      }
      // Written back even when unchanged, so after this step no item is left absent or saved as
      // None.
      Preferences::SetInt(key, static_cast<int>(status));
      statuses.push_back(status);
    }
    // The whole list is replaced, so running Initialize again rebuilds the cache instead of
    // appending to it.
    statics->_rewardedObjectsData[type] = std::move(statuses);
  }
}

// ---- class-level reads ----

GameData::GameDataClass* GameDataManager::GameData() {
  // The pointer leads into the instance itself, so it must not be kept beyond the manager's
  // lifetime.
  return statics->_instance ? &statics->_instance->_gameData : nullptr;
}
int GameDataManager::CurrentLevel() { return statics->_instance ? statics->_instance->_gameData.CurrentLevel() : 0; }
int GameDataManager::Score() { return statics->_instance ? statics->_instance->_gameData.Score() : 0; }
int GameDataManager::SecondaryScore() {
  return statics->_instance ? statics->_instance->_gameData.SecondaryScore() : 0;
}
int GameDataManager::KeyCount() { return statics->_instance ? statics->_instance->_gameData.CurrentKeyCount() : 0; }

bool GameDataManager::IsSoundEnabled() {
  return statics->_instance != nullptr && GameConfig::UseSound() && statics->_instance->_gameData.Sound();
}

void GameDataManager::SetIsSoundEnabled(bool value) {
  if (!statics->_instance) {
    engine::Debug::LogError("GameDataManager is not initialized: the sound switch is not saved");
    return;
  }
  // Changes the player's switch only. IsSoundEnabled can still return false after a true here if
  // the configuration turns sound off.
  statics->_instance->_gameData.SetSound(value);
}

bool GameDataManager::IsVibrateEnabled() {
  return statics->_instance != nullptr && statics->_instance->_gameData.Vibration();
}

// Read straight from Preferences, so it works without an instance. A popped key bubble sets the
// flag and completing the level clears it.
bool GameDataManager::CollectedKeyThisRound() { return Preferences::GetInt(COLLECTEDTHISLEVEL, 0) == 1; }

// Compares with the saved total, so money still in the session counters does not count. Without an
// instance the total is 0: a price of 0 passes and a price of 1 fails.
bool GameDataManager::DoesPlayerHaveXPrimaryMoney(int x) { return Score() >= x; }
bool GameDataManager::DoesPlayerHaveXSecondaryMoney(int x) { return SecondaryScore() >= x; }

GameDataManager::HeadSlotTypes GameDataManager::HeadSlotType() {
  return statics->_instance ? statics->_instance->_characterData.HeadSlotType() : HeadSlotTypes::DefaultItem;
}

// ---- money saved at once ----

void GameDataManager::AddPrimary(int amount, const FeedbackTypes& feedback) {
  // Saved before the event is raised, so a listener that reads Score sees the new total. The event
  // carries the change, not the total: adding 25 to 100 saves 125 and reports 25. If the sum
  // saturates, the full requested amount is still reported.
  _gameData.SetScore(engine::SaturatingAdd(_gameData.Score(), amount));
  RealScoreUpdated.Raise(amount, feedback);
}

void GameDataManager::AddSecondary(int amount, const FeedbackTypes& feedback) {
  _gameData.SetSecondaryScore(engine::SaturatingAdd(_gameData.SecondaryScore(), amount));
  RealSecondaryScoreUpdated.Raise(amount, feedback);
}

void GameDataManager::OnBonusGameScored(int gainedScore) { AddPrimary(gainedScore, {}); }

void GameDataManager::OnChestOpened(int gainedMoneyAmount, bool /*IsRewarded*/, bool gainedPrimaryScore) {
  if (gainedPrimaryScore)
    AddPrimary(gainedMoneyAmount, {});
  else
    AddSecondary(gainedMoneyAmount, {});
}

// The flag has the opposite sense to the one in OnChestOpened: true here selects the secondary
// money, true there the primary.
void GameDataManager::OnMoneyBubbleRewardedWatched(int gainedMoneyAmount, bool gainedSecondaryScore,
                                                   const FeedbackTypes& feedback) {
  if (gainedSecondaryScore)
    AddSecondary(gainedMoneyAmount, feedback);
  else
    AddPrimary(gainedMoneyAmount, feedback);
}

// Adds to the saved totals and leaves the session counters alone, so OnLevelRestarted does not
// take this money back.
void GameDataManager::MGSBridgeSessionScore(int gainedMoneyAmount, const FeedbackTypes& feedback,
                                            bool gainedPrimaryScore) {
  if (gainedPrimaryScore)
    AddPrimary(gainedMoneyAmount, feedback);
  else
    AddSecondary(gainedMoneyAmount, feedback);
}

void GameDataManager::MGSBridgePermanentScore(int gainedMoneyAmount, const FeedbackTypes& feedback,
                                              bool gainedPrimaryScore) {
  MGSBridgeSessionScore(gainedMoneyAmount, feedback, gainedPrimaryScore);
}

void GameDataManager::OnSpendMoney(int price) {
  _gameData.SetScore(engine::SaturatingSubtract(_gameData.Score(), price));
  // Listeners get spending as a negative change: a price of 30 is reported as -30. Saturating
  // subtraction is used because plainly negating the smallest int would overflow.
  RealScoreUpdated.Raise(engine::SaturatingSubtract(0, price), {});
}

// ---- level flow ----

void GameDataManager::OnLevelSessionStarted() { _gameData.LevelSessionStarted(); }

// With 100 saved and 40 in the session counter, the total becomes 140. No RealScoreUpdated is
// raised for this money.
void GameDataManager::OnLevelSessionCompleted() {
  _gameData.SetScore(engine::SaturatingAdd(_gameData.Score(), _currentSessionScore));
  _gameData.SetSecondaryScore(engine::SaturatingAdd(_gameData.SecondaryScore(), _currentSessionSecondaryScore));
  // Cleared as soon as they are added, so a second completion without new scoring adds nothing.
  _currentSessionScore = 0;
  _currentSessionSecondaryScore = 0;
  // The money above is saved even without a session; only the step to the next level needs one.
  if (const std::optional<LevelSessionInfo> session = CurrentSession())
    _gameData.SetCurrentLevel(GameData::FollowingLevelIndex(session->CurrentLevelIndex, session->PlayListLength));
  else
    engine::Debug::LogError("A level completed without a level session: the saved level stays");
  _gameData.LevelSessionFinished();
  Preferences::SetInt(COLLECTEDTHISLEVEL, 0);
}

void GameDataManager::OnLevelRestarted() {
  // The session money never reached the saved totals, so clearing the counters is enough to drop
  // it.
  _currentSessionScore = 0;
  _currentSessionSecondaryScore = 0;
  _gameData.LevelSessionRestarted();
}

// Touches only the counter: Score and the affordability checks do not include this amount until
// the level completes.
void GameDataManager::OnScored(int amount, const FeedbackTypes& /*feedback*/) {
  _currentSessionScore = engine::SaturatingAdd(_currentSessionScore, amount);
}

void GameDataManager::OnSecondaryScored(int amount, const FeedbackTypes& /*feedback*/) {
  _currentSessionSecondaryScore = engine::SaturatingAdd(_currentSessionSecondaryScore, amount);
}

// ---- keys and switches ----

void GameDataManager::OnChestMetaKeyBubblePopped() {
  _gameData.SetCurrentKeyCount(engine::SaturatingAdd(_gameData.CurrentKeyCount(), 1));
  Preferences::SetInt(COLLECTEDTHISLEVEL, 1);
  // Raised last, so listeners find both the new count and the collected flag in place.
  KeyCountUpdated.Raise();
}

void GameDataManager::ResetChestroomKeys() {
  _gameData.SetCurrentKeyCount(0);
  KeyCountUpdated.Raise();
}

void GameDataManager::OnVibrationButtonClicked() { _gameData.SetVibration(!_gameData.Vibration()); }

void GameDataManager::OnSoundButtonClicked() {
  const bool soundOn = !_gameData.Sound();
  _gameData.SetSound(soundOn);
  SendSoundToggleEvent(soundOn, CurrentSession());
  // Passes on the player's switch alone, so it can be true while IsSoundEnabled is false because
  // of the configuration. It comes after the save, so listeners read the new state.
  SoundSwitchChanged.Raise(soundOn);
}

// ---- rewarded items ----

std::string GameDataManager::CastItemDataToString(MiniGameTypes type, int itemId) {
  // This format is part of the save data: changing it, or the text of a type, would leave existing
  // statuses under keys that are no longer read.
  return fmt::format("{}_RewardedItem_{}", GameData::ToString(type), itemId);
}

int GameDataManager::GetRewardedItemCount(MiniGameTypes type) {
  return GamesThatHaveRewardedObjects::ItemCountOf(type).value_or(0);
}

// None has two sources: a type with no cache entry, which is silent and also covers calls before
// the items are set up, and an index outside the list, which is logged.
ItemStatus GameDataManager::GetRewardedItemData(MiniGameTypes type, int itemId) {
  auto it = statics->_rewardedObjectsData.find(type);
  if (it == statics->_rewardedObjectsData.end()) return ItemStatus::None;
  if (itemId < 0 || itemId >= static_cast<int>(it->second.size())) {
    engine::Debug::LogError(ItemNotSavedMessage);
    return ItemStatus::None;
  }
  return it->second[static_cast<std::size_t>(itemId)];
}

// Other items of the type keep their status. Selecting item 1 while item 0 is Selected leaves both
// Selected, and GetSelectedRewardedItem returns 0 until item 0 is given another status.
void GameDataManager::SetRewardedItemData(MiniGameTypes type, int itemId, ItemStatus status) {
  const std::optional<int> count = GamesThatHaveRewardedObjects::ItemCountOf(type);
  if (!count) {
    engine::Debug::LogError(RewardedTypeNotSavedMessage);
    return;
  }
  if (itemId < 0 || itemId >= *count) {
    engine::Debug::LogError(ItemNotSavedMessage);
    return;
  }
  Preferences::SetInt(CastItemDataToString(type, itemId), static_cast<int>(status));
  Preferences::Save();
  std::vector<ItemStatus>& cached = statics->_rewardedObjectsData[type];
  // Before the items are set up the cache is empty; it gets its full size here.
  if (cached.size() != static_cast<std::size_t>(*count))
    cached.resize(static_cast<std::size_t>(*count), ItemStatus::None);
  cached[static_cast<std::size_t>(itemId)] = status;
  // The cache is already updated, so listeners can query the new selection; the event itself does
  // not say which type changed.
  if (status == ItemStatus::Selected) SelectedObjectChanged.Raise();
}

// Returns the lowest index marked Selected. 0 is also the answer for an unknown type, an empty
// cache or a type with nothing selected, so it does not prove that item 0 is selected.
int GameDataManager::GetSelectedRewardedItem(MiniGameTypes type) {
  if (!GamesThatHaveRewardedObjects::ItemCountOf(type)) {
    engine::Debug::LogError(RewardedTypeNotSavedMessage);
    return 0;
  }
  auto it = statics->_rewardedObjectsData.find(type);
  if (it == statics->_rewardedObjectsData.end()) return 0;
  for (std::size_t i = 0; i < it->second.size(); ++i)
    if (it->second[i] == ItemStatus::Selected) return static_cast<int>(i);
  return 0;
}

// ---- customizable character ----

bool GameDataManager::IsCustomizableCharacterSlotNotEqual(const EnumType* slotType, const EnumValue& item) {
  if (!statics->_instance) return false;
  return statics->_instance->_characterData.IsSlotNotEqual(slotType, item);
}

// Searches from the saved reward index to the end of the order, then wraps to the part before it.
// With 5 items and index 3 the order is 3, 4, 0, 1, 2. The result is -1 when no item is available
// or there is no instance.
int GameDataManager::GetNextAvailableCustomizableCharacterRewardedItemIndex() {
  if (!statics->_instance) return -1;
  const std::vector<EnumValue> order = GameConfig::CustomizableCharacterRewardedItemUnlockOrder();
  const int count = static_cast<int>(order.size());
  const int start = statics->_instance->_characterData.RewardLevelIndex();
  auto available = [&](int i) {
    const EnumValue& item = order[static_cast<std::size_t>(i)];
    return IsCustomizableCharacterSlotNotEqual(item.Type(), item);
  };
  // A negative start is raised to 0, and then the second loop has nothing left to do. A start past
  // the end skips this loop, and the second one covers the whole list.
  for (int i = std::max(start, 0); i < count; ++i)
    if (available(i)) return i;
  for (int i = 0; i < start && i < count; ++i)
    if (available(i)) return i;
  return -1;
}

void GameDataManager::CustomizableCharacterClaimNextObject() {
  const int next = GetNextAvailableCustomizableCharacterRewardedItemIndex();
  const EnumValue item = GameConfig::GetCustomizableCharacterRewardedItemAtLevel(next);
  // The next index is searched inside the callback because availability depends on the character's
  // slots; searching before the slot changes would find the same item again. The callback captures
  // this manager, which must still exist when it runs.
  _characterData.SetSlot(item, [this] {
    _characterData.SetRewardLevelIndex(GetNextAvailableCustomizableCharacterRewardedItemIndex());
    CharacterSlotsUpdated.Raise();
  });
}

void GameDataManager::CustomizableCharacterDontClaimNextObject() {
  // Stores the position after the declined item, so the next search begins beyond it. Declining
  // item 4 of 5 stores 5, and that search then wraps to 0. No slot changes, so no event is raised.
  _characterData.SetRewardLevelIndex(GetNextAvailableCustomizableCharacterRewardedItemIndex() + 1);
}

}  // namespace MiniGameSystem::Managers
