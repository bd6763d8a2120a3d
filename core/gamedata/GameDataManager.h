#pragma once
// The run-time owner of the player's saved data: money, level, keys, switches, the
// rewarded items of every mini-game and the customizable character. One component
// under the game manager, reachable statically; money scored inside a level is kept
// in session counters and saved when the level ends.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/EnumInfo.h"
#include "core/config/FeedbackType.h"
#include "core/config/LevelIDs.h"
#include "core/config/MiniGameTypes.h"
#include "core/gamedata/CustomizableCharacterData.h"
#include "core/gamedata/GameDataClass.h"
#include "core/gamedata/ItemStatus.h"
#include "core/minigame/HideableSpriteList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Statics.h"

namespace MiniGameSystem::Managers {

// What saved data needs of the level being played.
struct LevelSessionInfo {
  int CurrentLevelIndex = 0;
  GameData::LevelIDs CurrentLevelID = GameData::LevelIDs::Aa;
  int PlayListLength = 0;  // levels in the play list; 0 when not known
};

class GameDataManager : public engine::Component {
 public:
  using FeedbackTypes = GameData::FeedbackTypes;
  using HeadSlotTypes = GameData::CustomizableCharacterData::HeadSlotTypes;

 private:
  struct StaticState {
    engine::Event<int, const FeedbackTypes&> RealScoreUpdated;
    engine::Event<int, const FeedbackTypes&> RealSecondaryScoreUpdated;
    engine::Event<> KeyCountUpdated;
    engine::Event<> SelectedObjectChanged;
    engine::Event<> CharacterSlotsUpdated;
    engine::Event<GameDataManager&> SubscriptionsRequested;
    engine::Event<bool> SoundSwitchChanged;
    std::function<std::optional<LevelSessionInfo>()> SessionSource;
    GameDataManager* _instance = nullptr;
    std::map<GameData::MiniGameTypes, std::vector<GameData::ItemStatus>> _rewardedObjectsData;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  static constexpr std::string_view COLLECTEDTHISLEVEL = "__KEYCOLLECTEDTHISLEVEL__";
  static constexpr std::string_view RewardedTypeNotSavedMessage = "Game rewardeds are not saved in the system!";
  static constexpr std::string_view ItemNotSavedMessage = "Item is not saved in the system!";

  // ---- static events ----
  // Money saved at once outside the mini-game's own scoring (amount, how to show it).
  static inline engine::Event<int, const FeedbackTypes&>& RealScoreUpdated = statics->RealScoreUpdated;
  static inline engine::Event<int, const FeedbackTypes&>& RealSecondaryScoreUpdated =
      statics->RealSecondaryScoreUpdated;
  static inline engine::Event<>& KeyCountUpdated = statics->KeyCountUpdated;
  static inline engine::Event<>& SelectedObjectChanged = statics->SelectedObjectChanged;
  static inline engine::Event<>& CharacterSlotsUpdated = statics->CharacterSlotsUpdated;

  // ---- links the later managers connect ----
  // Raised by Initialize where this manager subscribes to the level flow, the chest room,
  // the key and money bubbles and the game panel's toggles: the owners of those events
  // connect them to the handlers below here, which keeps the handler order of the start-up.
  static inline engine::Event<GameDataManager&>& SubscriptionsRequested = statics->SubscriptionsRequested;
  // The sound toggle's new player switch, for the sound manager to start or stop.
  static inline engine::Event<bool>& SoundSwitchChanged = statics->SoundSwitchChanged;
  // The level being played; installed by the level manager, none before the first level.
  static inline std::function<std::optional<LevelSessionInfo>()>& SessionSource = statics->SessionSource;
  static std::optional<LevelSessionInfo> CurrentSession();

  // ---- set with the scene ----
  // Pictures of the customizable character's pieces, one per position of the unlock order.
  HideableSpriteList RewardedObjectSpritesHideable;
  const std::vector<std::string>& RewardedObjectSprites() const { return RewardedObjectSpritesHideable.Object; }

  // ---- instance and start-up ----
  static GameDataManager* Instance() { return statics->_instance; }
  // Loads the record, migrates old keys, sets up the rewarded items, subscribes, loads the character.
  void Initialize();
  void OnDestroy() override;

  // ---- class-level reads (defaults while there is no instance) ----
  static GameData::GameDataClass* GameData();
  static int CurrentLevel();
  static int Score();
  static int SecondaryScore();
  static int KeyCount();
  // On only with an instance, the configuration's sound switch and the player's switch all on.
  static bool IsSoundEnabled();
  static void SetIsSoundEnabled(bool value);
  static bool IsVibrateEnabled();
  static bool CollectedKeyThisRound();
  static bool DoesPlayerHaveXPrimaryMoney(int x);
  static bool DoesPlayerHaveXSecondaryMoney(int x);
  static HeadSlotTypes HeadSlotType();

  // ---- money saved at once ----
  void OnBonusGameScored(int gainedScore);
  void OnChestOpened(int gainedMoneyAmount, bool IsRewarded, bool gainedPrimaryScore);
  void OnMoneyBubbleRewardedWatched(int gainedMoneyAmount, bool gainedSecondaryScore, const FeedbackTypes& feedback);
  void MGSBridgeSessionScore(int gainedMoneyAmount, const FeedbackTypes& feedback, bool gainedPrimaryScore);
  void MGSBridgePermanentScore(int gainedMoneyAmount, const FeedbackTypes& feedback, bool gainedPrimaryScore);
  // Does not check the balance: callers ask DoesPlayerHaveXPrimaryMoney first.
  void OnSpendMoney(int price);

  // ---- level flow handlers ----
  void OnLevelSessionStarted();
  // Won or lost alike: commits the session money and moves the saved level past this one.
  void OnLevelSessionCompleted();
  // The money of the abandoned run is dropped.
  void OnLevelRestarted();
  void OnScored(int amount, const FeedbackTypes& feedback);
  void OnSecondaryScored(int amount, const FeedbackTypes& feedback);
  int CurrentSessionScore() const { return _currentSessionScore; }
  int CurrentSessionSecondaryScore() const { return _currentSessionSecondaryScore; }

  // ---- keys and switches ----
  void OnChestMetaKeyBubblePopped();
  void ResetChestroomKeys();
  void OnVibrationButtonClicked();
  void OnSoundButtonClicked();

  // ---- rewarded items ----
  static std::string CastItemDataToString(GameData::MiniGameTypes type, int itemId);
  static int GetRewardedItemCount(GameData::MiniGameTypes type);
  static GameData::ItemStatus GetRewardedItemData(GameData::MiniGameTypes type, int itemId);
  // Writes and flushes the item's status. A type without items or an index outside the
  // type's items is logged and changes nothing.
  static void SetRewardedItemData(GameData::MiniGameTypes type, int itemId, GameData::ItemStatus status);
  static int GetSelectedRewardedItem(GameData::MiniGameTypes type);

  // ---- customizable character ----
  static int GetNextAvailableCustomizableCharacterRewardedItemIndex();
  void CustomizableCharacterClaimNextObject();
  void CustomizableCharacterDontClaimNextObject();
  static bool IsCustomizableCharacterSlotNotEqual(const GameData::EnumType* slotType, const GameData::EnumValue& item);
  GameData::CustomizableCharacterData& CharacterData() { return _characterData; }

  // Moves keys written by earlier versions of the game to their current names.
  static void BackwardsCompatibility();

 private:
  void InitializeRewardedItems();
  void AddPrimary(int amount, const FeedbackTypes& feedback);
  void AddSecondary(int amount, const FeedbackTypes& feedback);

  GameData::GameDataClass _gameData;
  GameData::CustomizableCharacterData _characterData;
  int _currentSessionScore = 0;
  int _currentSessionSecondaryScore = 0;
};

}  // namespace MiniGameSystem::Managers
