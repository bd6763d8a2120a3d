// The customizable character popup in front of a level: the character's next
// piece for an ad or for money, taken or declined by taps.
#include <gtest/gtest.h>

#include "core/config/GameConfig.h"
#include "core/gamedata/GameDataManager.h"
#include "platform/prefs/Preferences.h"
#include "screens/micro_games/customizable_character/CustomizableCharacterPopup.h"
#include "tests/screens/micro_games/MicroGamesFixture.h"

namespace clinic::testing {
namespace {

using engine::Preferences;
using GD::EnumValue;
using GD::LevelIDs;
using GD::MicroGameTypes;
using MGS::GameDataManager;
using MiniGameSystem::GameMechBehaviours::MetaGames::CustomizableCharacterPopup::CustomizableCharacterPopup;
using HeadSlotTypes = GameDataManager::HeadSlotTypes;
using Zembrio::Orvelle::AdResult;

// Serves as the price of the piece and as the base of the player's money: 200 + 20 leaves 20 after
// buying, and exactly 200 shows that declining costs nothing.
constexpr int Price = 200;

// Puts the popup in front of a single level and lets the tests answer it by taps and ad results.
// The constructor sets the popup addresses and the unlock order, PopupLevel starts the scene and
// returns once the popup is open, and Closed waits until it is gone from the world. What the
// player got is then read from the saved game data.
class CustomizableCharacterPopupTest : public MicroGamesTest {
 protected:
  CustomizableCharacterPopupTest() {
    // Address writes into a list that the base constructor has already resized, so both entries
    // can be set here.
    for (MicroGameTypes type :
         {MicroGameTypes::CustomizableCharacterPopupRW, MicroGameTypes::CustomizableCharacterPopupWithMoney})
      Address(type, Templates::MicroGameAddress(type));
    // Two pieces are needed: declining the first must leave a second one to offer next.
    GD::GameConfig::SetCustomizableCharacterRewardedItemUnlockOrder(
        {EnumValue(HeadSlotTypes::FirstItem), EnumValue(HeadSlotTypes::SecondItem)});
  }
  // A level of letter A with the popup (11: ad, 12: money) in front.
  void PopupLevel(const char* order) {
    Levels({LevelIDs::Aa}, [this](TestMiniGameManager& game) {
      game.ObjectPrizeForRewardedObjectPopupWithMoney = Price;
      // The names stand in the same order as the unlock list, so item 0 is shown as the
      // stethoscope.
      gameData->RewardedObjectSpritesHideable.Object = {"Stethoscope", "Headlamp"};
    });
    // The popup object can exist before it is open, so both conditions are awaited before a test
    // taps it.
    StartUntil([this] { return Popup() != nullptr && Popup()->IsOpen(); }, order);
  }
  CustomizableCharacterPopup* Popup() const { return OnScreen<CustomizableCharacterPopup>(); }
  // A button counts as shown only if it still exists and its parents are active too, so hiding a
  // whole group is noticed.
  static bool Shown(const engine::Weak<engine::Button>& b) { return b && b->gameObject().activeInHierarchy(); }
  bool Closed() {
    return StepUntil([this] { return Popup() == nullptr; });
  }
  int RewardLevel() const { return gameData->CharacterData().RewardLevelIndex(); }
};

// The first ad fails and the second pays. The failure must change nothing but still leave the
// button ready for another try.
TEST_F(CustomizableCharacterPopupTest, AnAdEquipsTheOfferedPieceAfterAFailedOneLeftItUsable) {
  int slotEvents = 0;
  GameDataManager::CharacterSlotsUpdated.Add([&] { ++slotEvents; });
  PopupLevel("\"11Aa\"");
  // This reference is good only while the popup lives, so its last use comes before Closed.
  CustomizableCharacterPopup& popup = *Popup();
  EXPECT_EQ(popup.ItemToChange(), 0);
  EXPECT_EQ(popup._changeableShowRewardedObjectImage->sprite, "Stethoscope") << "no offset, unlike mini-game items";
  EXPECT_EQ(popup._changeableShowRewardedObjectName->text, "Stethoscope");

  Tap(popup._rewardedButton);
  EXPECT_EQ(Sent("UI_Button_CustomizableCharacterPopup_ItemPop"), 1);
  EXPECT_EQ(LastAdAskedFor(), "BugTherapyCustomizableCharacterPopupRW");
  AdAnswers("BugTherapyCustomizableCharacterPopupRW", AdResult::ERROR);
  // Two frames give the popup the chance to react wrongly to the error before it is checked.
  StepFrames(2);
  EXPECT_TRUE(popup.IsOpen() && !popup.IsClosing());
  EXPECT_TRUE(popup._rewardedButton->IsInteractable() && popup._rewardedButton->enabled());
  EXPECT_EQ(GameDataManager::HeadSlotType(), HeadSlotTypes::DefaultItem);

  Tap(popup._rewardedButton);
  AdAnswers("BugTherapyCustomizableCharacterPopupRW", AdResult::REWARD);
  EXPECT_EQ(GameDataManager::HeadSlotType(), HeadSlotTypes::FirstItem);
  // The saved number is the slot value, not the position in the unlock order: item 0 is stored as
  // 1.
  EXPECT_EQ(Preferences::GetInt("__HEADSLOTTYPEKEY__"), 1);
  // One event over both ads, so the failed one raised none.
  EXPECT_EQ(slotEvents, 1);
  EXPECT_EQ(RewardLevel(), 1);
  EXPECT_TRUE(popup._animator->WasTriggerSet("Open"));
  ASSERT_TRUE(Closed());
  EXPECT_EQ(ScreenCompletes("CustomizableCharacterPopupRW"), 1);
  EXPECT_NE(Game(), nullptr) << "the level goes on";
}

TEST_F(CustomizableCharacterPopupTest, BuyingSpendsThePriceAndEquipsThePiece) {
  // The money is saved before the scene starts: 220 - 200 leaves 20.
  Preferences::SetInt(GameDataBase::SCOREKEY, Price + 20);
  PopupLevel("\"12Aa\"");
  EXPECT_EQ(Popup()->_moneyText->text, "200");
  Tap(Popup()->_buyMoneyButton);
  EXPECT_EQ(Sent("UI_Button_CustomizableCharacterPopup_Buy"), 1);
  EXPECT_EQ(GameDataManager::Score(), 20);
  EXPECT_EQ(GameDataManager::HeadSlotType(), HeadSlotTypes::FirstItem);
  ASSERT_TRUE(Closed());
  EXPECT_EQ(ScreenCompletes("CustomizableCharacterPopupWithMoney"), 1);
}

struct PopupCase {
  const char* order;
  bool money;
  const char* noThanksEvent;
};

// Runs the same declining steps for the ad popup and the money popup, which differ in their
// visible button and their no-thanks event.
class CharacterPopupTypesTest : public CustomizableCharacterPopupTest,
                                public ::testing::WithParamInterface<PopupCase> {};

TEST_P(CharacterPopupTypesTest, ShowsItsOwnButtonAndDecliningSkipsThePieceForGood) {
  const PopupCase& c = GetParam();
  // The player can afford the piece exactly, so an unchanged score proves that declining did not
  // buy it.
  Preferences::SetInt(GameDataBase::SCOREKEY, Price);
  PopupLevel(c.order);
  EXPECT_EQ(Shown(Popup()->_buyMoneyButton), c.money);
  EXPECT_EQ(Shown(Popup()->_rewardedButton), !c.money);
  Tap(Popup()->_noThanksButton);
  EXPECT_EQ(Sent(c.noThanksEvent), 1);
  EXPECT_TRUE(Popup()->_animator->WasTriggerSet("Close"));
  ASSERT_TRUE(Closed());
  EXPECT_EQ(GameDataManager::HeadSlotType(), HeadSlotTypes::DefaultItem);
  EXPECT_EQ(GameDataManager::Score(), Price);
  // Index 0 was declined but not equipped, and the search still moves on to 1.
  EXPECT_EQ(GameDataManager::GetNextAvailableCustomizableCharacterRewardedItemIndex(), 1) << "the next offer";
}

INSTANTIATE_TEST_SUITE_P(
    BothPopups, CharacterPopupTypesTest,
    ::testing::Values(PopupCase{"\"11Aa\"", false, "UI_Button_CustomizableCharacterPopupRW_NoThanks"},
                      PopupCase{"\"12Aa\"", true, "UI_Button_CustomizableCharacterPopupMoney_NoThanks"}));

TEST_F(CustomizableCharacterPopupTest, WithTheBuiltInEmptyUnlockOrderThePopupNeverOpens) {
  // Replaces the two-piece order from the constructor, and must do so before the scene starts.
  GD::GameConfig::SetCustomizableCharacterRewardedItemUnlockOrder({});
  Levels({LevelIDs::Aa});
  // PopupLevel would wait for a popup that never comes, so this waits for the level's start
  // instead.
  StartUntil([this] { return sessionsStarted == 1; }, "\"11Aa\"");
  StepFrames(10);
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_NE(Game(), nullptr);
}

}  // namespace
}  // namespace clinic::testing
