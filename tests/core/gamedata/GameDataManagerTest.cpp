/*
 * Checks the manager that owns the player's saved state while the game runs: rewarded items,
 * money, keys, switches, the level and the character's next reward. Initialize moves old keys,
 * sets up the items and then asks others to subscribe. After that, handlers named after game
 * events change the state, write preferences and raise static events, while static getters answer
 * for the current instance. Most tests put saved values into the store, start a manager, play some
 * events and compare getters, stored keys and event counts.
 */
#include "core/gamedata/GameDataManager.h"

#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/config/GameConfig.h"
#include "core/gamedata/GamesThatHaveRewardedObjects.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/prefs/Preferences.h"
#include "platform/sdk/analytics/AnalyticsDestination.h"
#include "services/Orvelle.h"
#include "tests/services/analytics/AnalyticsTestSupport.h"

namespace MiniGameSystem::Managers {
namespace {

using engine::LogCapture;
using engine::LogType;
using engine::Preferences;
using GameData::EnumValue;
using GameData::FeedbackType;
using GameData::FeedbackTypes;
using GameData::GameConfig;
using GameData::GamesThatHaveRewardedObjects;
using GameData::ItemStatus;
using GameData::LevelIDs;
using GameData::MiniGameTypes;
using HeadSlotTypes = GameData::CustomizableCharacterData::HeadSlotTypes;

// World, log and session are renewed for each test. The session is what the manager is told about
// the running level, and it starts out empty, meaning that no level is being played.
class GameDataManagerTest : public ::testing::Test {
 protected:
  engine::World world;
  LogCapture log;
  std::optional<LevelSessionInfo> session;

  // Values a test wants to be found as an earlier save must be in the preferences before this
  // call. The session source looks at the member whenever it is asked, so PlayLevel still works
  // after the manager has started.
  GameDataManager& Start() {
    GameDataManager::SessionSource = [this] { return session; };
    engine::GameObject& go = world.CreateObject("GameDataManager");
    GameDataManager& manager = go.AddComponent<GameDataManager>();
    manager.Initialize();
    return manager;
  }
  // Changes the session without announcing it; a test that needs the start of a level calls
  // OnLevelSessionStarted itself.
  void PlayLevel(int index, LevelIDs id = LevelIDs::Aa) { session = LevelSessionInfo{index, id}; }
  // Counts flushes of the store, which are separate from the writes that GetInt can already see.
  int SaveCount() const { return Preferences::Store().SaveCount(); }
};

// ---- rewarded items ----

TEST_F(GameDataManagerTest, FreshInstallSelectsTheFirstItemOfEveryRewardedMiniGame) {
  Start();
  // The loop below would pass on an empty list, so the number of mini-games is pinned first.
  ASSERT_EQ(GamesThatHaveRewardedObjects::RewardedLevelTypes.size(), 7u);
  for (MiniGameTypes type : GamesThatHaveRewardedObjects::RewardedLevelTypes) {
    SCOPED_TRACE(GameData::ToString(type));
    EXPECT_EQ(GameDataManager::GetRewardedItemCount(type), 2);
    EXPECT_EQ(GameDataManager::GetRewardedItemData(type, 0), ItemStatus::Selected);
    EXPECT_EQ(GameDataManager::GetRewardedItemData(type, 1), ItemStatus::Lock);
    // Selected is stored as 0, which is also what GetInt gives for a missing key. The fallback of
    // -1 is what proves the status was written. Lock is stored as 2.
    EXPECT_EQ(Preferences::GetInt(GameDataManager::CastItemDataToString(type, 0), -1), 0);
    EXPECT_EQ(Preferences::GetInt(GameDataManager::CastItemDataToString(type, 1), -1), 2);
    EXPECT_EQ(GameDataManager::GetSelectedRewardedItem(type), 0);
  }
  EXPECT_EQ(GameDataManager::CastItemDataToString(MiniGameTypes::BabyDetector, 1), "BabyDetector_RewardedItem_1");
  EXPECT_TRUE(Preferences::HasKey("PieringHero_RewardedItem_1"));
  // A mini-game without rewarded items has a count of 0 and no error is needed to ask for it.
  EXPECT_EQ(GameDataManager::GetRewardedItemCount(MiniGameTypes::EarWax), 0);
}

// The stored numbers are 0 for Selected, 1 for Unlock, 2 for Lock and 3 for None. Statuses that
// were set up are kept as found, and gaps are filled with the default for their index.
TEST_F(GameDataManagerTest, SavedItemStatusesAreKept) {
  Preferences::SetInt("PimpleBuster_RewardedItem_0", 1);
  Preferences::SetInt("PimpleBuster_RewardedItem_1", 0);
  Preferences::SetInt("ToothRepair_RewardedItem_0", 1);  // nothing selected: stays so
  Preferences::SetInt("XRayPlaster_RewardedItem_1", 3);  // None counts as never set up
  Start();

  EXPECT_EQ(GameDataManager::GetRewardedItemData(MiniGameTypes::PimpleBuster, 0), ItemStatus::Unlock);
  EXPECT_EQ(GameDataManager::GetSelectedRewardedItem(MiniGameTypes::PimpleBuster), 1);
  EXPECT_EQ(GameDataManager::GetRewardedItemData(MiniGameTypes::ToothRepair, 0), ItemStatus::Unlock);
  EXPECT_EQ(GameDataManager::GetRewardedItemData(MiniGameTypes::ToothRepair, 1), ItemStatus::Lock);
  // With one item unlocked and the other locked there is no selected item, and the answer falls
  // back to index 0. A caller cannot tell this from item 0 being selected.
  EXPECT_EQ(GameDataManager::GetSelectedRewardedItem(MiniGameTypes::ToothRepair), 0);
  EXPECT_EQ(GameDataManager::GetRewardedItemData(MiniGameTypes::XRayPlaster, 1), ItemStatus::Lock);
  // The None has been replaced in the store too, not just in memory.
  EXPECT_EQ(Preferences::GetInt("XRayPlaster_RewardedItem_1"), 2);
}

// 7 is above and -4 below the known statuses. The default depends on the index, Selected for item
// 0 and Lock for the next, and it is written back over the bad number.
TEST_F(GameDataManagerTest, ACorruptItemStatusFallsBackToTheDefault) {
  Preferences::SetInt("PlasterRemoval_RewardedItem_0", 7);
  Preferences::SetInt("PlasterRemoval_RewardedItem_1", -4);
  Start();
  EXPECT_EQ(GameDataManager::GetRewardedItemData(MiniGameTypes::PlasterRemoval, 0), ItemStatus::Selected);
  EXPECT_EQ(GameDataManager::GetRewardedItemData(MiniGameTypes::PlasterRemoval, 1), ItemStatus::Lock);
  EXPECT_EQ(Preferences::GetInt("PlasterRemoval_RewardedItem_0", -1), 0);
  EXPECT_TRUE(log.Contains(LogType::Warning, "PlasterRemoval_RewardedItem_0 holds the unknown status 7"));
}

TEST_F(GameDataManagerTest, SelectingAnItemSavesFlushesAndAnnouncesIt) {
  Start();
  int selectedEvents = 0;
  GameDataManager::SelectedObjectChanged.Add([&] { ++selectedEvents; });

  GameDataManager::SetRewardedItemData(MiniGameTypes::FixMyVaricosis, 1, ItemStatus::Selected);
  EXPECT_EQ(selectedEvents, 1);
  // Setting an item flushes the store once, so the choice does not wait for a later save.
  EXPECT_EQ(SaveCount(), 1);
  EXPECT_EQ(Preferences::GetInt("FixMyVaricosis_RewardedItem_1"), 0);
  EXPECT_EQ(GameDataManager::GetRewardedItemData(MiniGameTypes::FixMyVaricosis, 1), ItemStatus::Selected);
  // The previously selected item is the caller's to unlock; the lowest selected index wins.
  EXPECT_EQ(GameDataManager::GetRewardedItemData(MiniGameTypes::FixMyVaricosis, 0), ItemStatus::Selected);
  EXPECT_EQ(GameDataManager::GetSelectedRewardedItem(MiniGameTypes::FixMyVaricosis), 0);

  GameDataManager::SetRewardedItemData(MiniGameTypes::FixMyVaricosis, 0, ItemStatus::Unlock);
  // Unlocking flushes as well but raises no event, since the event stands for a new selection.
  EXPECT_EQ(selectedEvents, 1);
  EXPECT_EQ(SaveCount(), 2);
  EXPECT_EQ(GameDataManager::GetSelectedRewardedItem(MiniGameTypes::FixMyVaricosis), 1);
}

// The valid items are 0 and 1, so 2 is the first index past the end. A refused call must leave no
// trace: no stored value, no flush and no event.
TEST_F(GameDataManagerTest, AnItemOutsideTheMiniGamesItemsChangesNothing) {
  Start();
  int selectedEvents = 0;
  GameDataManager::SelectedObjectChanged.Add([&] { ++selectedEvents; });
  // Takes a copy of the whole store, which also catches a key newly created for a bad index.
  const auto before = Preferences::Store().Values();

  for (int itemId : {2, -1, 100}) {
    SCOPED_TRACE(itemId);
    // Emptied in each round so that an earlier error cannot satisfy the check for this index.
    log.Clear();
    GameDataManager::SetRewardedItemData(MiniGameTypes::BabyDetector, itemId, ItemStatus::Selected);
    EXPECT_TRUE(log.Contains(LogType::Error, "Item is not saved in the system!"));
  }
  log.Clear();
  // A mini-game without any rewarded items fails earlier than a bad index does, with a message of
  // its own.
  GameDataManager::SetRewardedItemData(MiniGameTypes::EarWax, 0, ItemStatus::Selected);
  EXPECT_TRUE(log.Contains(LogType::Error, "Game rewardeds are not saved in the system!"));

  EXPECT_EQ(Preferences::Store().Values(), before);
  EXPECT_EQ(SaveCount(), 0);
  EXPECT_EQ(selectedEvents, 0);
  EXPECT_EQ(GameDataManager::GetRewardedItemData(MiniGameTypes::BabyDetector, 0), ItemStatus::Selected);
  EXPECT_EQ(GameDataManager::GetRewardedItemData(MiniGameTypes::BabyDetector, 1), ItemStatus::Lock);
}

// Reads of unknown items answer None, and a selection query answers index 0. The counts are taken
// over all the reads so far, so an extra error from one of them would show.
TEST_F(GameDataManagerTest, ReadsOfItemsThatDoNotExist) {
  Start();
  EXPECT_EQ(GameDataManager::GetRewardedItemData(MiniGameTypes::EarWax, 0), ItemStatus::None);
  EXPECT_EQ(GameDataManager::GetRewardedItemData(MiniGameTypes::BabyDetector, 2), ItemStatus::None);
  EXPECT_EQ(log.Count("Item is not saved in the system!"), 1);
  EXPECT_EQ(GameDataManager::GetSelectedRewardedItem(MiniGameTypes::EarWax), 0);
  EXPECT_EQ(log.Count("Game rewardeds are not saved in the system!"), 1);
}

// ---- migration ----

TEST_F(GameDataManagerTest, KeysOfEarlierVersionsMoveToTheirCurrentNames) {
  // An old item key is the mini-game's name with the index straight after it. It is recognised
  // just for mini-games with rewarded items and for indices within their count, here 0 and 1.
  Preferences::SetInt("PimpleBuster0", 1);
  Preferences::SetInt("ToothRepair1", 0);
  Preferences::SetInt("ToothRepair_RewardedItem_1", 2);  // overwritten by the old key
  Preferences::SetInt("EarWax0", 1);                     // no rewarded items: not an old item key
  Preferences::SetInt("PimpleBuster2", 1);               // beyond the item count
  Preferences::SetInt("__BADGE", 3);
  Start();

  EXPECT_FALSE(Preferences::HasKey("PimpleBuster0"));
  EXPECT_EQ(Preferences::GetInt("PimpleBuster_RewardedItem_0"), 1);
  // Unlock and not the default Selected shows that the old value is moved before the items are set
  // up.
  EXPECT_EQ(GameDataManager::GetRewardedItemData(MiniGameTypes::PimpleBuster, 0), ItemStatus::Unlock);
  EXPECT_FALSE(Preferences::HasKey("ToothRepair1"));
  // The old key's 0 has replaced the 2 under the current name, so where both exist the old one
  // wins.
  EXPECT_EQ(GameDataManager::GetRewardedItemData(MiniGameTypes::ToothRepair, 1), ItemStatus::Selected);
  EXPECT_TRUE(Preferences::HasKey("EarWax0"));
  EXPECT_TRUE(Preferences::HasKey("PimpleBuster2"));
  EXPECT_FALSE(Preferences::HasKey("__BADGE"));
  // The progress value moves with its number unchanged, and the old key is gone.
  EXPECT_EQ(Preferences::GetInt("__PROGRESSION_DATA__"), 3);
}

// ---- flushing ----

TEST_F(GameDataManagerTest, OnlyTheRewardedItemWriteFlushes) {
  // Goes through the everyday events of a level and the menus. They write their values into the
  // store, but none of them flushes it.
  GameDataManager& manager = Start();
  PlayLevel(3);
  manager.OnLevelSessionStarted();
  manager.OnScored(10, {});
  manager.OnChestMetaKeyBubblePopped();
  manager.OnChestOpened(20, false, true);
  manager.OnSpendMoney(5);
  manager.OnVibrationButtonClicked();
  manager.OnSoundButtonClicked();
  manager.OnLevelSessionCompleted();
  manager.CustomizableCharacterDontClaimNextObject();
  GameDataManager::SetIsSoundEnabled(true);
  EXPECT_EQ(SaveCount(), 0);

  // Even an unlock, which raises no selection event, causes the one flush.
  GameDataManager::SetRewardedItemData(MiniGameTypes::XRayPlaster, 1, ItemStatus::Unlock);
  EXPECT_EQ(SaveCount(), 1);
}

// ---- money ----

TEST_F(GameDataManagerTest, MoneyOfARestartedRunIsLost) {
  // Money scored in a level is held in the session and reaches the saved score at completion. The
  // restart throws away the first run's 100 and 4, so 30 and 0 are what gets added.
  GameDataManager& manager = Start();
  PlayLevel(5);
  manager.OnScored(100, {FeedbackType::TextFeedback});
  manager.OnSecondaryScored(4, {});
  EXPECT_EQ(GameDataManager::Score(), 0);  // nothing saved during the level
  manager.OnLevelRestarted();
  manager.OnScored(30, {});
  manager.OnLevelSessionCompleted();

  EXPECT_EQ(GameDataManager::Score(), 30);
  EXPECT_EQ(GameDataManager::SecondaryScore(), 0);
  EXPECT_EQ(Preferences::GetInt("__SCORESAVEKEY__"), 30);
  // Completion empties the session amount. Otherwise the next level would pay the same 30 again.
  EXPECT_EQ(manager.CurrentSessionScore(), 0);
}

// The saved amounts grow from 120 to 150 and from 8 to 10, and the saved level becomes the
// session's index plus one, 47 + 1 = 48.
TEST_F(GameDataManagerTest, CompletingALevelCommitsItsMoneyAndMovesPastIt) {
  Preferences::SetInt("__SCORESAVEKEY__", 120);
  Preferences::SetInt("__SECONDARYSCOREKEY__", 8);
  GameDataManager& manager = Start();
  int moneyEvents = 0;
  GameDataManager::RealScoreUpdated.Add([&](int, const FeedbackTypes&) { ++moneyEvents; });

  PlayLevel(47);  // won or lost: the completion is the same
  manager.OnScored(30, {});
  manager.OnSecondaryScored(2, {});
  manager.OnLevelSessionCompleted();

  EXPECT_EQ(GameDataManager::Score(), 150);
  EXPECT_EQ(GameDataManager::SecondaryScore(), 10);
  EXPECT_EQ(GameDataManager::CurrentLevel(), 48);
  EXPECT_EQ(Preferences::GetInt("__FISHLEVELSAVEKEY__"), 48);
  // Money committed by a completed level is not announced through this event, unlike the money
  // earned or spent outside levels.
  EXPECT_EQ(moneyEvents, 0);
}

// The action is a plain function pointer, so the lambdas in the table cannot capture and work just
// on the manager they are given.
struct SaturationCase {
  const char* name;
  const char* key;
  int saved;
  void (*play)(GameDataManager&);
  int expected;
};

// The ends of the int range, where a plain addition or subtraction would overflow.
constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();

// Money wrapped to -2147483349 three levels after the largest int.
TEST_F(GameDataManagerTest, MoneyAndKeysHoldAtTheEndsOfTheRange) {
  // clang-format off
  const SaturationCase cases[] = {
      {"level money", "__SCORESAVEKEY__", IntMax - 100,
       [](GameDataManager& m) { for (int i = 0; i < 3; ++i) { m.OnScored(100, {}); m.OnLevelSessionCompleted(); } }, IntMax},
      {"money scored in one level", "__SCORESAVEKEY__", 0,
       [](GameDataManager& m) { m.OnScored(IntMax, {}); m.OnScored(IntMax, {}); m.OnLevelSessionCompleted(); }, IntMax},
      {"secondary money", "__SECONDARYSCOREKEY__", IntMax,
       [](GameDataManager& m) { m.OnSecondaryScored(5, {}); m.OnLevelSessionCompleted(); m.OnChestOpened(5, false, false); }, IntMax},
      {"meta money", "__SCORESAVEKEY__", IntMax, [](GameDataManager& m) { m.OnBonusGameScored(1); }, IntMax},
      {"spending", "__SCORESAVEKEY__", IntMin + 1, [](GameDataManager& m) { m.OnSpendMoney(5); }, IntMin},
      {"spending a price below the range", "__SCORESAVEKEY__", 0, [](GameDataManager& m) { m.OnSpendMoney(IntMin); }, IntMax},
      {"keys", "__REWARDEDKEYKEY__", IntMax, [](GameDataManager& m) { m.OnChestMetaKeyBubblePopped(); }, IntMax},
      {"the level at the top of the range", "__FISHLEVELSAVEKEY__", 0,
       [](GameDataManager& m) { m.OnLevelSessionCompleted(); }, IntMax - 45},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one world, so what the previous one saved has to go before this one's value
    // is set.
    Preferences::DeleteAll();
    Preferences::SetInt(c.key, c.saved);
    GameDataManager& manager = Start();
    // The largest level index makes moving past the level risky as well. The level case expects
    // IntMax - 45, which is IntMax - 46 + 1; adding the 1 to IntMax first would overflow.
    session = LevelSessionInfo{IntMax, LevelIDs::Aa, 46};
    c.play(manager);
    // For level money the first 100 lands exactly on IntMax and the next two must hold there. A
    // price of IntMin taken from 0 would be one more than IntMax, so it holds at the top too.
    EXPECT_EQ(Preferences::GetInt(c.key), c.expected);
    // The object is gone after the following step, so the next case can start its own manager. A
    // step of zero length is enough and lets no time pass.
    world.Destroy(&manager.gameObject());
    world.Step(0.0f);
  }
}

// Without a session there is no index to move past, so level 9 stays and an error is logged. The
// money is committed all the same.
TEST_F(GameDataManagerTest, CompletionWithoutASessionKeepsTheSavedLevel) {
  Preferences::SetInt("__FISHLEVELSAVEKEY__", 9);
  GameDataManager& manager = Start();
  manager.OnScored(5, {});
  manager.OnLevelSessionCompleted();
  EXPECT_EQ(GameDataManager::CurrentLevel(), 9);
  EXPECT_EQ(GameDataManager::Score(), 5);
  EXPECT_TRUE(log.Contains(LogType::Error, "without a level session"));
}

// Money outside levels goes straight into the saved amounts, and the event carries the change and
// the feedback it was given. Both are recorded so the order of events can be compared as well.
TEST_F(GameDataManagerTest, MetaMoneyIsSavedAtOnceAndAnnounced) {
  Preferences::SetInt("__SCORESAVEKEY__", 120);
  GameDataManager& manager = Start();
  std::vector<std::pair<int, FeedbackTypes>> primary, secondary;
  GameDataManager::RealScoreUpdated.Add([&](int a, const FeedbackTypes& f) { primary.emplace_back(a, f); });
  GameDataManager::RealSecondaryScoreUpdated.Add([&](int a, const FeedbackTypes& f) { secondary.emplace_back(a, f); });
  const FeedbackTypes bubble{FeedbackType::ImageParticleFeedback, FeedbackType::EmojiFeedback};

  manager.OnSpendMoney(50);
  EXPECT_EQ(GameDataManager::Score(), 70);
  manager.OnBonusGameScored(15);
  // Mind the flags, which do not point the same way. A chest with true and true pays primary money
  // and one with false and false secondary, while for the money bubble true means secondary and
  // false primary. On the two bridge calls true is primary again.
  manager.OnChestOpened(100, true, true);
  manager.OnChestOpened(7, false, false);
  manager.OnMoneyBubbleRewardedWatched(3, true, bubble);
  manager.OnMoneyBubbleRewardedWatched(4, false, bubble);
  manager.MGSBridgeSessionScore(1, {}, true);
  manager.MGSBridgePermanentScore(2, {}, false);

  // 120 - 50 = 70 is left after the spending, and the four primary gains bring it to 190. The
  // three secondary gains make 12.
  EXPECT_EQ(GameDataManager::Score(), 70 + 15 + 100 + 4 + 1);
  EXPECT_EQ(GameDataManager::SecondaryScore(), 7 + 3 + 2);
  EXPECT_EQ(Preferences::GetInt("__SECONDARYSCOREKEY__"), 12);
  // Spending is announced as a negative change, so a listener can add up the amounts as they come.
  const std::vector<std::pair<int, FeedbackTypes>> expectedPrimary{
      {-50, {}}, {15, {}}, {100, {}}, {4, bubble}, {1, {}}};
  const std::vector<std::pair<int, FeedbackTypes>> expectedSecondary{{7, {}}, {3, bubble}, {2, {}}};
  EXPECT_EQ(primary, expectedPrimary);
  EXPECT_EQ(secondary, expectedSecondary);
  // Having exactly the amount counts as having it: 190 passes and 191 does not.
  EXPECT_TRUE(GameDataManager::DoesPlayerHaveXPrimaryMoney(190));
  EXPECT_FALSE(GameDataManager::DoesPlayerHaveXPrimaryMoney(191));
  EXPECT_TRUE(GameDataManager::DoesPlayerHaveXSecondaryMoney(12));
  EXPECT_FALSE(GameDataManager::DoesPlayerHaveXSecondaryMoney(13));
}

// ---- keys and switches ----

TEST_F(GameDataManagerTest, AKeyCollectedInALevelIsFlaggedUntilTheLevelEnds) {
  GameDataManager& manager = Start();
  int keyEvents = 0;
  GameDataManager::KeyCountUpdated.Add([&] { ++keyEvents; });
  PlayLevel(0);

  // Two keys in one level both count, and the flag is simply set again. Count and flag are stored
  // right away, before the level ends.
  manager.OnChestMetaKeyBubblePopped();
  manager.OnChestMetaKeyBubblePopped();
  EXPECT_EQ(GameDataManager::KeyCount(), 2);
  EXPECT_EQ(Preferences::GetInt("__REWARDEDKEYKEY__"), 2);
  EXPECT_TRUE(GameDataManager::CollectedKeyThisRound());
  EXPECT_EQ(Preferences::GetInt("__KEYCOLLECTEDTHISLEVEL__"), 1);

  manager.OnLevelSessionCompleted();
  EXPECT_FALSE(GameDataManager::CollectedKeyThisRound());
  // The flag is stored as 0 and not removed, which the fallback of -1 makes visible. The collected
  // keys themselves survive the end of the level.
  EXPECT_EQ(Preferences::GetInt("__KEYCOLLECTEDTHISLEVEL__", -1), 0);
  EXPECT_EQ(GameDataManager::KeyCount(), 2);

  manager.ResetChestroomKeys();
  EXPECT_EQ(GameDataManager::KeyCount(), 0);
  // Two pops and the reset make three; clearing the flag at completion does not change the count
  // and raises nothing.
  EXPECT_EQ(keyEvents, 3);
}

// Two conditions decide whether sound is heard: the player's saved switch and the configuration.
// The button must flip the switch and not the combined result, which stays false here; otherwise
// the second click could not turn the switch on again.
TEST_F(GameDataManagerTest, SoundToggleFlipsThePlayersSwitchEvenWhileTheGameIsSilent) {
  GameDataManager& manager = Start();
  std::vector<bool> told;
  GameDataManager::SoundSwitchChanged.Add([&](bool on) { told.push_back(on); });
  // The test depends on the configuration starting silent, so it stops here if that changes.
  ASSERT_FALSE(GameConfig::UseSound());

  manager.OnSoundButtonClicked();
  EXPECT_EQ(Preferences::GetInt("__SOUNDKEY", -1), 0);
  EXPECT_FALSE(GameDataManager::IsSoundEnabled());
  manager.OnSoundButtonClicked();
  EXPECT_EQ(Preferences::GetInt("__SOUNDKEY", -1), 1);
  EXPECT_FALSE(GameDataManager::IsSoundEnabled());  // the configuration keeps the game silent
  // Listeners are told the state of the switch, even though no sound can be heard in either case.
  EXPECT_EQ(told, (std::vector<bool>{false, true}));

  GameConfig::SetUseSound(true);
  EXPECT_TRUE(GameDataManager::IsSoundEnabled());
  // The static setter changes and stores the same switch as the button.
  GameDataManager::SetIsSoundEnabled(false);
  EXPECT_FALSE(GameDataManager::IsSoundEnabled());
  EXPECT_EQ(Preferences::GetInt("__SOUNDKEY", -1), 0);
}

// The switch starts on, so the first click reports OFF and the second ON: the event names the
// state after the click. The recording destination takes the place of a real one, and the session
// supplies the level's index and tag.
TEST_F(GameDataManagerTest, SoundToggleReportsTheNewStateWithTheLevel) {
  auto recorder = std::make_shared<engine::sdk::RecordingAnalyticsDestination>();
  Zembrio::Orvelle::Orvelle::AnalyticManager.SetDestination(Zembrio::Orvelle::AnalyticPlatform::AppEvents, recorder);
  services_test::StartAnalytics(world);
  GameDataManager& manager = Start();
  PlayLevel(12, LevelIDs::AHa);

  manager.OnSoundButtonClicked();
  manager.OnSoundButtonClicked();

  ASSERT_EQ(recorder->Count("UI_Button_SoundOFF"), 1);
  ASSERT_EQ(recorder->Count("UI_Button_SoundON"), 1);
  const auto* on = recorder->Last("UI_Button_SoundON");
  // The lookup gives null for a missing parameter, so it is asserted before the value is read.
  ASSERT_NE(on->Find("LevelIndex"), nullptr);
  EXPECT_EQ(*on->Find("LevelIndex"), engine::sdk::AnalyticsParameterValue(12));
  ASSERT_NE(on->Find("Level_Tag"), nullptr);
  EXPECT_EQ(*on->Find("Level_Tag"), engine::sdk::AnalyticsParameterValue(std::string("AHa")));
  // Progress tracing adds its own parameters next to the toggle's.
  EXPECT_NE(on->Find("PrevOppLevelIndex"), nullptr);
}

// The switch is on without a saved value, so the first click turns it off and stores 0.
TEST_F(GameDataManagerTest, VibrationToggle) {
  GameDataManager& manager = Start();
  EXPECT_TRUE(GameDataManager::IsVibrateEnabled());
  manager.OnVibrationButtonClicked();
  EXPECT_FALSE(GameDataManager::IsVibrateEnabled());
  EXPECT_EQ(Preferences::GetInt("__VIBRATIONKEY__", -1), 0);
}

// 31 is not a multiple of 30 and leaves the marked day, while 60 is and clears it. The manager has
// to pass the start of the session on to its data for this to happen.
TEST_F(GameDataManagerTest, StartingLevelsOnTheCalendarBoundaryClearsTheDays) {
  GameDataManager& manager = Start();
  GameDataManager::GameData()->SetDay(2, true);
  PlayLevel(31);
  manager.OnLevelSessionStarted();
  EXPECT_TRUE(GameDataManager::GameData()->GetDay(2));
  PlayLevel(60);
  manager.OnLevelSessionStarted();
  EXPECT_FALSE(GameDataManager::GameData()->GetDay(2));
  EXPECT_EQ(Preferences::GetInt("__DAYSUCCESSFULLYCOMPLETEDKEY__2", -1), 0);
}

// ---- instance and start-up ----

TEST_F(GameDataManagerTest, SubscriptionsAreRequestedOnceTheItemsAreSetUp) {
  std::vector<GameDataManager*> requested;
  ItemStatus seen = ItemStatus::None;
  // The handler has to be added before Start, because the request is raised during Initialize.
  // Reading an item inside it shows how far the set-up has come at that moment.
  GameDataManager::SubscriptionsRequested.Add([&](GameDataManager& m) {
    requested.push_back(&m);
    seen = GameDataManager::GetRewardedItemData(MiniGameTypes::BabyDetector, 0);
  });
  GameDataManager& manager = Start();
  // Comparing the whole list checks both that the request came once and that it handed over this
  // manager.
  ASSERT_EQ(requested, std::vector<GameDataManager*>{&manager});
  EXPECT_EQ(seen, ItemStatus::Selected);
  EXPECT_EQ(GameDataManager::Instance(), &manager);
}

// Static calls must work before a manager exists, for example while a scene is loading. Reads give
// 0, false, the default item or -1 for no reward on offer, and the setter is dropped without
// writing its key.
TEST_F(GameDataManagerTest, ClassLevelReadsWithoutAManager) {
  EXPECT_EQ(GameDataManager::Instance(), nullptr);
  EXPECT_EQ(GameDataManager::GameData(), nullptr);
  EXPECT_EQ(GameDataManager::Score(), 0);
  EXPECT_EQ(GameDataManager::CurrentLevel(), 0);
  EXPECT_FALSE(GameDataManager::IsSoundEnabled());
  EXPECT_FALSE(GameDataManager::IsVibrateEnabled());
  EXPECT_EQ(GameDataManager::HeadSlotType(), HeadSlotTypes::DefaultItem);
  EXPECT_EQ(GameDataManager::GetNextAvailableCustomizableCharacterRewardedItemIndex(), -1);
  GameDataManager::SetIsSoundEnabled(true);
  EXPECT_FALSE(Preferences::HasKey("__SOUNDKEY"));
}

TEST_F(GameDataManagerTest, TheInstanceGoesWithItsObject) {
  GameDataManager& manager = Start();
  ASSERT_EQ(GameDataManager::Instance(), &manager);
  world.Destroy(&manager.gameObject());
  // The instance is checked after a step because that is when the destroyed object is really gone.
  world.Step(0.02f);
  EXPECT_EQ(GameDataManager::Instance(), nullptr);
}

// A plain TEST and not the fixture, which would keep a world of its own alive throughout. The
// scope ends the first world before the second begins, so whatever is still there would have to
// come from static state.
TEST(GameDataManagerWorlds, ANewWorldStartsWithoutManagerItemsOrHandlers) {
  // Declared outside the scope because the handler refers to it, and a handler that wrongly
  // survived would write to it later.
  bool ran = false;
  {
    engine::World first;
    GameDataManager& manager = first.CreateObject("m").AddComponent<GameDataManager>();
    manager.Initialize();
    GameDataManager::KeyCountUpdated.Add([&ran] { ran = true; });
    GameDataManager::SessionSource = [] { return std::optional<LevelSessionInfo>(LevelSessionInfo{}); };
  }
  engine::World second;
  // Raising the event is the way to find out whether the first world's handler is still attached.
  GameDataManager::KeyCountUpdated.Raise();
  EXPECT_FALSE(ran);
  EXPECT_EQ(GameDataManager::Instance(), nullptr);
  EXPECT_EQ(GameDataManager::GetRewardedItemData(MiniGameTypes::BabyDetector, 0), ItemStatus::None);
  // The session source is reset as well; the one set above would have returned a session.
  EXPECT_FALSE(GameDataManager::CurrentSession().has_value());
}

// ---- customizable character ----

TEST_F(GameDataManagerTest, WithTheBuiltInEmptyUnlockOrderNothingCanBeClaimed) {
  // Without an unlock order the search answers -1. A claim made anyway logs an error and leaves
  // the item, the reward index, the stored keys and the listeners untouched.
  GameDataManager& manager = Start();
  int slotEvents = 0;
  GameDataManager::CharacterSlotsUpdated.Add([&] { ++slotEvents; });

  EXPECT_EQ(GameDataManager::GetNextAvailableCustomizableCharacterRewardedItemIndex(), -1);
  manager.CustomizableCharacterClaimNextObject();
  EXPECT_TRUE(log.Contains(LogType::Error, "NotSuitableItem"));
  EXPECT_EQ(slotEvents, 0);
  EXPECT_FALSE(Preferences::HasKey("__HEADSLOTTYPEKEY__"));
  EXPECT_FALSE(Preferences::HasKey("__REWARDLEVELINDEXKEY__"));
  EXPECT_EQ(GameDataManager::HeadSlotType(), HeadSlotTypes::DefaultItem);
}

// The order is FirstItem at 0, SecondItem at 1 and DefaultItem at 2. The search begins at the
// reward level index, skips the item being worn and answers with the position of the next one.
TEST_F(GameDataManagerTest, ClaimingWalksTheUnlockOrder) {
  GameConfig::SetCustomizableCharacterRewardedItemUnlockOrder({EnumValue(HeadSlotTypes::FirstItem),
                                                               EnumValue(HeadSlotTypes::SecondItem),
                                                               EnumValue(HeadSlotTypes::DefaultItem)});
  GameDataManager& manager = Start();
  int slotEvents = 0;
  GameDataManager::CharacterSlotsUpdated.Add([&] { ++slotEvents; });

  EXPECT_EQ(GameDataManager::GetNextAvailableCustomizableCharacterRewardedItemIndex(), 0);
  manager.CustomizableCharacterClaimNextObject();
  EXPECT_EQ(GameDataManager::HeadSlotType(), HeadSlotTypes::FirstItem);
  EXPECT_EQ(Preferences::GetInt("__HEADSLOTTYPEKEY__"), 1);
  EXPECT_EQ(slotEvents, 1);
  // The worn FirstItem is skipped: the next offer is SecondItem at 1.
  EXPECT_EQ(manager.CharacterData().RewardLevelIndex(), 1);
  EXPECT_EQ(Preferences::GetInt("__REWARDLEVELINDEXKEY__"), 1);

  // Declining moves the reward level past the offered SecondItem without wearing it. Position 2 is
  // then free to offer, since FirstItem is still worn.
  manager.CustomizableCharacterDontClaimNextObject();
  EXPECT_EQ(manager.CharacterData().RewardLevelIndex(), 2);
  EXPECT_EQ(GameDataManager::GetNextAvailableCustomizableCharacterRewardedItemIndex(), 2);

  // From the end the search wraps to the start, stopping before the reward level.
  manager.CharacterData().SetHeadSlotType(HeadSlotTypes::DefaultItem);
  // The reward level is 2 and DefaultItem at that position is now worn, so the search goes on from
  // the start and finds FirstItem at 0.
  EXPECT_EQ(GameDataManager::GetNextAvailableCustomizableCharacterRewardedItemIndex(), 0);
  manager.CharacterData().SetRewardLevelIndex(1);
  manager.CharacterData().SetHeadSlotType(HeadSlotTypes::SecondItem);
  // From 1 the worn SecondItem is skipped and DefaultItem at 2 is found without wrapping.
  EXPECT_EQ(GameDataManager::GetNextAvailableCustomizableCharacterRewardedItemIndex(), 2);
}

// The single item is the one worn, and the wrapped search has no other position to try. It has to
// end with -1 and not come round to the same item.
TEST_F(GameDataManagerTest, AnUnlockOrderOfOneWornItemOffersNothing) {
  GameConfig::SetCustomizableCharacterRewardedItemUnlockOrder({EnumValue(HeadSlotTypes::DefaultItem)});
  Start();
  EXPECT_EQ(GameDataManager::GetNextAvailableCustomizableCharacterRewardedItemIndex(), -1);
}

// EarWax is not a head item, so comparing it with the worn slot logs an error and answers "not
// different". The search takes that as already worn and moves on to ThirdItem at 1.
TEST_F(GameDataManagerTest, AnUnlockOrderItemOfAnotherKindIsNeverOffered) {
  GameConfig::SetCustomizableCharacterRewardedItemUnlockOrder(
      {EnumValue(MiniGameTypes::EarWax), EnumValue(HeadSlotTypes::ThirdItem)});
  Start();
  EXPECT_EQ(GameDataManager::GetNextAvailableCustomizableCharacterRewardedItemIndex(), 1);
  EXPECT_TRUE(log.Contains(LogType::Error, "Slot Type is not found : [MiniGameTypes]"));
}

}  // namespace
}  // namespace MiniGameSystem::Managers
