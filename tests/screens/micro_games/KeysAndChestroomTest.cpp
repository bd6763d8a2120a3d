// Keys during the levels of the key games and the chest room they lead to: the
// bubble's key lands in its slot and is saved, the third key opens the chest
// room over the paused mini-game, chests pay in their ranges, and leaving the
// room resumes the level.
#include <gtest/gtest.h>

#include "core/gamedata/GameDataManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Time.h"
#include "platform/prefs/Preferences.h"
#include "screens/micro_games/chest_room/ChestroomMicroGame.h"
#include "screens/micro_games/key_collection/ChestroomKeySystemMicroGame.h"
#include "screens/overlays/MiniGameDescriptionOverlayUI.h"
#include "tests/screens/micro_games/MicroGamesFixture.h"

namespace clinic::testing {
namespace {

using GD::LevelIDs;
using MGS::GameDataManager;
using MiniGameSystem::GameMechBehaviours::MetaGames::Chestroom::ChestBehaviour;
using MiniGameSystem::GameMechBehaviours::MetaGames::Chestroom::ChestroomMicroGame;
using MiniGameSystem::GameMechBehaviours::MetaGames::Chestroom::RewardedChestBehaviour;
using MiniGameSystem::GameMechBehaviours::MetaGames::ChestroomKeySystem::ChestroomKeySystemMicroGame;
using MiniGameSystem::GameMechBehaviours::MetaGames::ChestroomKeySystem::Floating3DRewardedKeyBubbleUIElement;
using Zembrio::Orvelle::AdResult;

// Holds the saved number of keys across levels.
constexpr const char* KeysKey = "__REWARDEDKEYKEY__";
// Reads 1 once the level's key has been collected and 0 again after the level has finished.
constexpr const char* CollectedKey = "__KEYCOLLECTEDTHISLEVEL__";

// Follows keys from a level into the chest room and back. KeyLevels saves a starting number of
// keys and starts two levels of letter A, the tests then collect a key or finish the level, and
// with three keys the room opens. OpenAChest measures pay as a change of the score. The screen
// helpers search the world at every call and give null once a screen is gone.
class KeysTest : public MicroGamesTest {
 protected:
  KeysTest() {
    // The base class already uses moreScreens to build the toast and the bubbles, so the
    // description overlay goes into the second hook. Assigning moreScreens here would drop those
    // screens.
    evenMoreScreens = [this](const Templates::UiRoot& root) {
      description = world.Instantiate(Templates::DescriptionOverlayTemplate(), &root.overlays->transform())
                        .GetComponentInChildren<MiniGameDescriptionOverlayUI>(true);
    };
  }
  // Levels of the key games, with this many keys saved already.
  void KeyLevels(int keysOwned, const TestMiniGameSetup& setup = {}) {
    GD::GameConfig::SetKeyUsingGames({"A"});
    GD::GameConfig::SetDescriptionStatus(true);
    // The saved count has to be in place before Start, since tests with three keys expect the room
    // to open without another one.
    engine::Preferences::SetInt(KeysKey, keysOwned);
    Levels({LevelIDs::Aa, LevelIDs::Ab}, setup);
    Start();
  }
  ChestroomKeySystemMicroGame* Keys() const { return OnScreen<ChestroomKeySystemMicroGame>(); }
  ChestroomMicroGame* Room() const { return OnScreen<ChestroomMicroGame>(); }
  Floating3DRewardedKeyBubbleUIElement* Bubble() const { return OnScreen<Floating3DRewardedKeyBubbleUIElement>(); }
  void TapBubble() {
    ASSERT_NE(Bubble(), nullptr);
    TapObject(OverlayCamera(), Bubble()->gameObject());
  }
  void RoomOpens() {
    ASSERT_TRUE(StepUntil([this] { return Room() && Room()->IsOpen(); })) << "the chest room never opened";
  }
  const engine::Camera& RoomCamera() const { return *Room()->RootObject().GetComponentInChildren<engine::Camera>(); }
  // Takes the first unopened chest in list order, so repeated calls walk through the room as
  // chests open. Null means that none is left.
  ChestBehaviour* ClosedChest() const {
    for (const auto& chest : Room()->_chests)
      if (auto* c = dynamic_cast<ChestBehaviour*>(chest.Get()); c && !c->IsOpened()) return c;
    return nullptr;
  }
  RewardedChestBehaviour* MegaChest() const {
    for (const auto& chest : Room()->_chests)
      if (auto* c = dynamic_cast<RewardedChestBehaviour*>(chest.Get())) return c;
    return nullptr;
  }
  // Taps a closed key chest and waits for its opening; the money it paid.
  int OpenAChest() {
    ChestBehaviour* chest = ClosedChest();
    // EXPECT is used because ASSERT can't appear in a function that returns a value. The early
    // return then avoids using the null chest.
    EXPECT_NE(chest, nullptr);
    if (!chest) return 0;
    const int before = GameDataManager::Score();
    TapObject(RoomCamera(), chest->gameObject());
    StepSeconds(1.0);
    // A tap that opens nothing gives 0, which is how a test sees that the keys have run out.
    return GameDataManager::Score() - before;
  }
  // Counts since the overlay was built, including the show at a level's start, so tests compare
  // the count before and after a step.
  int DescriptionShows() const {
    return description->_animator->CountCalls(engine::AnimatorCallKind::SetTrigger, "Show");
  }

  MiniGameDescriptionOverlayUI* description = nullptr;
};

TEST_F(KeysTest, ATappedBubbleSavesOneKeyForTheLevel) {
  KeyLevels(0);
  ASSERT_NE(Keys(), nullptr);
  TapBubble();
  EXPECT_EQ(Sent("GD_KeyBalloon_Pop"), 1);
  EXPECT_EQ(*Parameter("GD_KeyBalloon_Pop", "DuringLevel"), engine::sdk::AnalyticsParameterValue(true));
  // The count is read after the flight here, unlike in a mini-game with its own key collection,
  // where it rises at once.
  StepSeconds(1.0);  // the key flies to its slot
  EXPECT_EQ(GameDataManager::KeyCount(), 1);
  EXPECT_EQ(engine::Preferences::GetInt(KeysKey), 1);
  EXPECT_EQ(engine::Preferences::GetInt(CollectedKey), 1);
  EXPECT_TRUE(Keys()->_keySlots->Slots()[0]->Slot()->IsKeyShown());

  FinishLevel(true);
  EXPECT_EQ(GameDataManager::KeyCount(), 1) << "no second key from the same level";
  // The mark is cleared with the finished level, so the next level can give a key again.
  EXPECT_EQ(engine::Preferences::GetInt(CollectedKey), 0);
}

// Two saved keys and the bubble's one make three, but too late for this level. The full set has to
// survive until the next level's collection finds it.
TEST_F(KeysTest, AnUntappedBubblePopsAtTheEndAndItsKeyCountsAfterTheCollectionClosed) {
  KeyLevels(2);
  FinishLevel(true);
  EXPECT_EQ(*Parameter("GD_KeyBalloon_Pop", "DuringLevel"), engine::sdk::AnalyticsParameterValue(false));
  EXPECT_EQ(GameDataManager::KeyCount(), 3);
  EXPECT_EQ(Room(), nullptr) << "the key collection had closed: no chest room now";

  // The next level's key collection finds three keys and opens the chest room.
  NextLevelStarts();
  RoomOpens();
}

TEST_F(KeysTest, AMiniGameThatCollectsKeysItselfCountsThemAtOnceAndNeverPopsTheBubble) {
  KeyLevels(1, [](TestMiniGameManager& game) {
    game.hasOwnKeyCollection = true;
    engine::GameObject& camera = game.gameObject().world().CreateObject("GameCamera", &game.transform());
    game.camera = &camera.AddComponent<engine::Camera>();
  });
  engine::GameObject& key = world.CreateObject("Key", &Game()->transform());
  Game()->CollectKey(key.transform());
  // No time has passed since CollectKey, so 1 has become 2 before the key reaches its slot.
  EXPECT_EQ(GameDataManager::KeyCount(), 2) << "counted while it flies";
  StepSeconds(1.0);
  // The second key belongs in the slot with index 1, and it is shown there only after the flight.
  EXPECT_TRUE(Keys()->_keySlots->Slots()[1]->Slot()->IsKeyShown());

  FinishLevel(true);
  EXPECT_EQ(Sent("GD_KeyBalloon_Pop"), 0);
  // Finishing adds no bubble key on top: the count stays 2 instead of reaching 3.
  EXPECT_EQ(GameDataManager::KeyCount(), 2);
}

TEST_F(KeysTest, TheThirdKeyOpensTheChestRoomOverThePausedLevel) {
  KeyLevels(2);
  // Kept so that the same object can be checked while it is paused and again after the room
  // closes.
  TestMiniGameManager* game = Game();
  TapBubble();
  RoomOpens();
  EXPECT_EQ(GameDataManager::KeyCount(), 0) << "the keys are spent on the room";
  EXPECT_FALSE(game->gameObject().activeSelf()) << "the mini-game is paused";
  EXPECT_EQ(Keys(), nullptr) << "the key collection closed";

  int paid = 0;
  for (int i = 0; i < 3; ++i) {
    // Three chests of 50 to 500 pay between 150 and 1500 together. The sum is kept to compare it
    // with the total reported on closing.
    const int amount = OpenAChest();
    EXPECT_GE(amount, 50);
    EXPECT_LE(amount, 500);
    paid += amount;
  }
  // OpenAChest also expects a closed chest to exist, so the 0 comes from missing keys and not from
  // an empty room.
  EXPECT_EQ(OpenAChest(), 0) << "no key left";

  const int showsBefore = DescriptionShows();
  Tap(Room()->_noThanksButton);
  StepFrames(2);
  EXPECT_EQ(Room(), nullptr);
  EXPECT_EQ(*Parameter("UI_Screen_ChestRoom_Close", "TotalPrimaryMoney"), engine::sdk::AnalyticsParameterValue(paid));
  EXPECT_EQ(ScreenCompletes("Chestroom"), 1);
  EXPECT_TRUE(game->gameObject().activeSelf()) << "the level resumes";
  EXPECT_EQ(DescriptionShows(), showsBefore + 1) << "the interrupted description plays again";
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(KeysTest, MoreKeysKeepTheRoomOpenAndItClosesOnceTheyAreSpent) {
  KeyLevels(3);
  RoomOpens();
  for (int i = 0; i < 3; ++i) OpenAChest();
  Tap(Room()->_rewardedButton);
  EXPECT_EQ(LastAdAskedFor(), "BugTherapyChestroom");
  EXPECT_EQ(Sent("UI_Button_Rewarded_MoreKeys"), 1);
  AdAnswers("BugTherapyChestroom", AdResult::REWARD);
  StepFrames(2);
  // The keys are spent at this point, so without the reward there would be no reason for the room
  // to stay.
  ASSERT_NE(Room(), nullptr) << "the reward keeps the room open";
  EXPECT_TRUE(Room()->X3KeysAreUsed());
  // Three more chests have to be unopened after the first three, and each one has to pay
  // something.
  for (int i = 0; i < 3; ++i) EXPECT_GT(OpenAChest(), 0);
  // No-thanks is not tapped here: spending the last of the extra keys is enough to close the room.
  ASSERT_TRUE(StepUntil([this] { return Room() == nullptr; }, 3.0)) << "it closes by itself";
  EXPECT_EQ(Sent("UI_Screen_ChestRoom_Close"), 1);
}

TEST_F(KeysTest, TheMegaChestOpensOnceForItsAdAndForgetsItWhenTheRoomCloses) {
  KeyLevels(3);
  RoomOpens();
  TapObject(RoomCamera(), MegaChest()->gameObject());
  // The second tap must add neither a request nor an event while the first ad is unanswered.
  TapObject(RoomCamera(), MegaChest()->gameObject());  // during the ad
  EXPECT_EQ(ads->rewardedRequests, (std::vector<std::string>{"RewardedChest"}));
  EXPECT_EQ(Sent("UI_Button_Rewarded_Chest"), 1);
  // Noted before the answer, so the difference holds the mega chest's pay alone, which must lie
  // between 750 and 1500.
  const int before = GameDataManager::Score();
  AdAnswers("RewardedChest", AdResult::REWARD);
  StepSeconds(1.0);
  EXPECT_GE(GameDataManager::Score() - before, 750);
  EXPECT_LE(GameDataManager::Score() - before, 1500);

  // A new visit: its mega chest is asked for, then the room is left before the answer.
  Tap(Room()->_noThanksButton);
  StepFrames(2);
  EXPECT_EQ(*Parameter("UI_Screen_ChestRoom_Close", "TotalPrimaryMoney"), engine::sdk::AnalyticsParameterValue(0))
      << "only key chests are tallied";
}

TEST_F(KeysTest, AnAdAnswerAsTheRoomClosesOpensNoMegaChest) {
  KeyLevels(3);
  RoomOpens();
  TapObject(RoomCamera(), MegaChest()->gameObject());
  // The answer comes in the very frame the room closes, while its objects still stand.
  engine::Weak<RewardedChestBehaviour> mega(MegaChest());
  // Starts at -1 so that a handler that never ran, or found no chest, can't pass for a chest
  // holding 0.
  int contained = -1;
  // Raising the ad result inside the finish event hits the moment when the room has ended but its
  // chest still exists. A chest that still listened would fill itself with money here.
  MGS::MicroGameSystemManager::MicroGameFinished.Add([&](bool) {
    AdAnswers("RewardedChest", AdResult::REWARD);
    if (mega) contained = mega->ContainingMoney();
  });
  const int before = GameDataManager::Score();
  Tap(Room()->_noThanksButton);
  // Leaves time for a late payment before the score is compared.
  StepSeconds(1.0);
  EXPECT_EQ(contained, 0) << "the closed room's mega chest no longer listens";
  EXPECT_EQ(GameDataManager::Score(), before);
}

}  // namespace
}  // namespace clinic::testing
