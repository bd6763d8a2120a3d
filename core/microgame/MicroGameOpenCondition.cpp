/*
 * Answers whether a micro game type may open at the current level. A caller reaches a rule through
 * MicroGameConditionWrapper, whose type indexes a table of shared condition objects. The rules
 * hold no state of their own: they combine the passed context with config, player data, session
 * and preferences read at the moment of the call, so two calls can give different answers.
 */
#include "core/microgame/MicroGameOpenCondition.h"

#include <cstdint>

#include "core/config/GameConfig.h"
#include "core/gamedata/GameDataManager.h"
#include "core/managers/LevelManager.h"
#include "core/managers/SessionData.h"
#include "platform/prefs/Preferences.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

using GameData::GameConfig;
using Managers::GameDataManager;

namespace {

// A next customizable-character item exists in the unlock order.
bool HasNextCustomizableCharacterItem() {
  // An empty result means the config has no item at that index; both character popups then stay
  // closed.
  return GameConfig::GetCustomizableCharacterRewardedItemAtLevel(
             GameDataManager::GetNextAvailableCustomizableCharacterRewardedItemIndex())
      .HasValue();
}

}  // namespace

bool RewardedObjectPopupRWOpenCondition::CanBeOpened(const MicroGameOpenContext& context) const {
  return !context.restarted && context.miniGameHasRewardedObjects;
}

bool RewardedObjectPopupMoneyOpenCondition::CanBeOpened(const MicroGameOpenContext& context) const {
  return !context.restarted && context.miniGameHasRewardedObjects &&
         GameDataManager::DoesPlayerHaveXPrimaryMoney(context.rewardedObjectPrize);
}

bool ToolsetOpenCondition::CanBeOpened(const MicroGameOpenContext& context) const {
  // Locked items count too: two items keep the toolset closed, three are enough whatever their
  // status.
  return GameDataManager::GetRewardedItemCount(context.miniGameType) >= 3 &&
         GameConfig::CanGameShowToolset(context.gameType);
}

bool ChestroomOpenCondition::CanBeOpened(const MicroGameOpenContext& context) const {
  return GameConfig::CanGameShowCollectableKeys(context.gameType);
}

bool ChestroomKeySystemOpenCondition::CanBeOpened(const MicroGameOpenContext& context) const {
  // ShouldBeOpenDuringGame forwards here, so the answer turns false during the level once the
  // round's key is collected.
  return GameConfig::CanGameShowCollectableKeys(context.gameType) && !GameDataManager::CollectedKeyThisRound();
}

bool ProgressOpenCondition::CanBeOpened(const MicroGameOpenContext& /*context*/) const {
  return GameConfig::ProgressionCycle() != 0;
}

bool CustomizableCharacterPopupRWOpenCondition::CanBeOpened(const MicroGameOpenContext& context) const {
  return !context.restarted && HasNextCustomizableCharacterItem();
}

bool CustomizableCharacterPopupMoneyOpenCondition::CanBeOpened(const MicroGameOpenContext& context) const {
  return !context.restarted && GameDataManager::DoesPlayerHaveXPrimaryMoney(context.rewardedObjectPrize) &&
         HasNextCustomizableCharacterItem();
}

bool LevelUpSystemOpenCondition::CanBeOpened(const MicroGameOpenContext& /*context*/) const {
  if (!GameConfig::LevelUpSystemEnabled()) return false;
  const int gap = GameConfig::LevelUpSystemGap();
  // A zero gap must leave here, since the remainder below would divide by zero.
  if (gap == 0) return false;
  const auto* session = Managers::LevelManager::Session();
  // Widened so the level after the largest index is still counted, not wrapped.
  const std::int64_t levelNumber = static_cast<std::int64_t>(session ? session->CurrentLevelIndex() : 0) + 1;
  // With a gap of 5, index 4 is level 5 and opens, while index 5 is level 6 and does not. Without
  // a session the level counts as 1. A stored 1 under FinishedKey closes it at every level; a
  // missing key reads as 0.
  return levelNumber % gap == 0 && engine::Preferences::GetInt(FinishedKey, 0) != 1;
}

const std::array<std::unique_ptr<const MicroGameOpenCondition>, GameData::MicroGameTypesCount>&
MicroGameConditionWrapper::OpenConditions() {
  // A function-local static is initialised once, even with concurrent first calls; the lambda is
  // there because unique_ptr entries cannot be copied from an initializer list.
  static const auto table = [] {
    std::array<std::unique_ptr<const MicroGameOpenCondition>, GameData::MicroGameTypesCount> t;
    using T = GameData::MicroGameTypes;
    // A new MicroGameTypes value needs its own call below: a slot left out stays null, and
    // CanBeOpenedCondition dereferences it unchecked.
    auto set = [&t](T type, std::unique_ptr<const MicroGameOpenCondition> condition) {
      t[static_cast<std::size_t>(type)] = std::move(condition);
    };
    set(T::RewardedObjectPopupCharacterRW, std::make_unique<RewardedObjectPopupRWOpenCondition>());
    set(T::MysteryBox, std::make_unique<RewardedObjectPopupRWOpenCondition>());
    set(T::Spinner, std::make_unique<WheelOfFortuneOpenCondition>());
    set(T::RewardedObjectPopupItemWithMoney, std::make_unique<RewardedObjectPopupMoneyOpenCondition>());
    set(T::RewardedObjectPopupCharacterWithMoney, std::make_unique<RewardedObjectPopupMoneyOpenCondition>());
    set(T::RewardedObjectPopupItemRW, std::make_unique<RewardedObjectPopupRWOpenCondition>());
    set(T::Toolset, std::make_unique<ToolsetOpenCondition>());
    set(T::Chestroom, std::make_unique<ChestroomOpenCondition>());
    set(T::ChestroomKeySystem, std::make_unique<ChestroomKeySystemOpenCondition>());
    set(T::ProgressionSystem, std::make_unique<ProgressOpenCondition>());
    set(T::CustomizableCharacterPopupRW, std::make_unique<CustomizableCharacterPopupRWOpenCondition>());
    set(T::CustomizableCharacterPopupWithMoney, std::make_unique<CustomizableCharacterPopupMoneyOpenCondition>());
    set(T::LevelUpSystem, std::make_unique<LevelUpSystemOpenCondition>());
    return t;
  }();
  return table;
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
