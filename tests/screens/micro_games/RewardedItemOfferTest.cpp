// The offers of a locked rewarded item in front of a level: the rewarded object
// popup for an ad or for money, and the mystery box, taken or declined by taps.
#include <gtest/gtest.h>

#include "core/gamedata/GameDataManager.h"
#include "platform/prefs/Preferences.h"
#include "screens/micro_games/rewarded_object/MysteryBox.h"
#include "screens/micro_games/rewarded_object/RewardedObjectPopup.h"
#include "tests/screens/micro_games/MicroGamesFixture.h"

namespace clinic::testing {
namespace {

using engine::Preferences;
using GD::ItemStatus;
using GD::LevelIDs;
using GD::MicroGameTypes;
using GD::MiniGameTypes;
using MGS::GameDataManager;
using MiniGameSystem::GameMechBehaviours::MetaGames::RewardedItemOffer;
using Zembrio::Orvelle::AdResult;

// Used both as the price set on the mini-game and as the base of the starting scores, so the sums
// in the tests follow if it changes. The price text is compared with a literal "300" and would
// have to be changed by hand.
constexpr int Price = 300;

class RewardedItemOfferTest : public MicroGamesTest {
 protected:
  // Each screen needs its template address before a level can open it, so all the offers are
  // registered here and a test picks one by its order string. The four popups take an address by
  // type, the mystery box has one of its own.
  RewardedItemOfferTest() {
    for (MicroGameTypes type :
         {MicroGameTypes::RewardedObjectPopupCharacterRW, MicroGameTypes::RewardedObjectPopupItemWithMoney,
          MicroGameTypes::RewardedObjectPopupCharacterWithMoney, MicroGameTypes::RewardedObjectPopupItemRW})
      Address(type, Templates::RewardedObjectPopupAddress(type));
    Address(MicroGameTypes::MysteryBox, Templates::MysteryBoxAddress);
  }
  // A level of letter A whose mini-game has one locked item (item 1, shown by "ToothCrown").
  void OfferLevel(const char* order) {
    Levels({LevelIDs::Aa}, [](TestMiniGameManager& game) {
      game._gameType = MiniGameTypes::ToothRepair;
      game.RewardedObjectsShowIs2D = true;
      game.RewardedObjectSpritesHideable.Object = {"ToothCrown"};
      game.ObjectPrizeForRewardedObjectPopupWithMoney = Price;
    });
    StartUntil([this] { return Offer() != nullptr && Offer()->IsOpen(); }, order);
  }
  // Looks the screen up by the base type, so the same helpers serve the popups and the mystery
  // box. It gives null when no offer is on screen, which is what Closed waits for.
  RewardedItemOffer* Offer() const { return OnScreen<RewardedItemOffer>(); }
  // Asks for activity in the hierarchy, so a button under a hidden parent counts as hidden too, as
  // does one that no longer exists.
  static bool Shown(const engine::Weak<engine::Button>& b) { return b && b->gameObject().activeInHierarchy(); }
  static ItemStatus Item(int i) { return GameDataManager::GetRewardedItemData(MiniGameTypes::ToothRepair, i); }
  bool Closed() {
    return StepUntil([this] { return Offer() == nullptr; });
  }
};

TEST_F(RewardedItemOfferTest, AnAdWinsTheShownItemWhichBecomesTheSelectedOne) {
  OfferLevel("\"1Aa\"");
  // The reference is good until the offer closes; everything read through it comes before the wait
  // for Closed.
  RewardedItemOffer& offer = *Offer();
  EXPECT_EQ(offer.ItemToChange(), 1);
  EXPECT_EQ(offer._changeableShowRewardedObjectImage->sprite, "ToothCrown");
  EXPECT_EQ(offer._changeableShowRewardedObjectName->text, "ToothCrown");

  Tap(offer._rewardedButton);
  EXPECT_EQ(Sent("UI_Button_Rewarded_ItemPop"), 1);
  // The placement is the mini-game's type followed by the screen's name. The answer has to carry
  // the same string to reach this offer.
  EXPECT_EQ(LastAdAskedFor(), "ToothRepairRewardedObjectPopupCharacterRW");
  AdAnswers("ToothRepairRewardedObjectPopupCharacterRW", AdResult::REWARD);
  EXPECT_EQ(Item(1), ItemStatus::Selected);
  EXPECT_EQ(Item(0), ItemStatus::Unlock) << "the item selected before stays unlocked";
  EXPECT_TRUE(offer._animator->WasTriggerSet("Open"));
  ASSERT_TRUE(Closed());
  EXPECT_EQ(ScreenCompletes("RewardedObjectPopupCharacterRW"), 1);
  EXPECT_NE(Game(), nullptr) << "the level goes on";
}

TEST_F(RewardedItemOfferTest, BuyingSpendsThePriceOnceAndWinsTheItem) {
  // Saved before the level starts. With 350 in hand and a price of 300, exactly 50 must be left.
  Preferences::SetInt(GameDataBase::SCOREKEY, Price + 50);
  OfferLevel("\"4Aa\"");
  EXPECT_EQ(OnScreen<MiniGameSystem::GameMechBehaviours::MetaGames::RewardedObjectPopup::RewardedObjectPopup>()
                ->_moneyText->text,
            "300");
  Tap(Offer()->_buyMoneyButton);
  EXPECT_EQ(Sent("UI_Button_Item_Buy"), 1);
  EXPECT_EQ(GameDataManager::Score(), 50);
  EXPECT_EQ(Item(1), ItemStatus::Selected);
  ASSERT_TRUE(Closed());
  // Read again after closing, so a second charge made while the popup goes away would be noticed.
  EXPECT_EQ(GameDataManager::Score(), 50);
}

TEST_F(RewardedItemOfferTest, AFailedAdLeavesTheOfferUsableAndTheItemLocked) {
  OfferLevel("\"2Aa\"");
  Tap(Offer()->_rewardedButton);
  EXPECT_EQ(Sent("UI_Button_Rewarded_GiftBox"), 1);
  AdAnswers("ToothRepairMysteryBox", AdResult::ERROR);
  // Gives a wrongly started close two frames to show itself before the offer is checked for being
  // open and not closing.
  StepFrames(2);
  ASSERT_NE(Offer(), nullptr);
  EXPECT_TRUE(Offer()->IsOpen() && !Offer()->IsClosing());
  EXPECT_TRUE(Offer()->_rewardedButton->IsInteractable() && Offer()->_rewardedButton->enabled());
  EXPECT_EQ(Item(1), ItemStatus::Lock);
}

// One offer: the order that brings it, the screen name its completion is reported under, whether
// it is paid with money or an ad, and the event its refusal sends.
struct OfferCase {
  const char* order;
  const char* screen;
  bool money;
  const char* noThanksEvent;
};

class OfferTypesTest : public RewardedItemOfferTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(OfferTypesTest, ShowsItsOwnButtonAndNoThanksDismissesIt) {
  const OfferCase& c = GetParam();
  // Exactly enough for the money offers, so a refusal that bought the item anyway would leave a
  // score of 0 instead of 300.
  Preferences::SetInt(GameDataBase::SCOREKEY, Price);
  OfferLevel(c.order);
  // The two checks are opposites: one of the two ways to pay is shown and the other must be
  // hidden, not merely unused.
  EXPECT_EQ(Shown(Offer()->_buyMoneyButton), c.money);
  EXPECT_EQ(Shown(Offer()->_rewardedButton), !c.money);
  EXPECT_TRUE(Shown(Offer()->_noThanksButton));
  Tap(Offer()->_noThanksButton);
  EXPECT_EQ(Sent(c.noThanksEvent), 1);
  EXPECT_TRUE(Offer()->_animator->WasTriggerSet("Close"));
  ASSERT_TRUE(Closed());
  EXPECT_EQ(ScreenCompletes(c.screen), 1);
  EXPECT_EQ(Item(1), ItemStatus::Lock);
  EXPECT_EQ(GameDataManager::Score(), Price);
}

// Number 3 is left out because that order brings the wheel of fortune, which has its own tests.
// Screens of one kind share their refusal event, so the screen name is what tells them apart.
INSTANTIATE_TEST_SUITE_P(
    EveryOffer, OfferTypesTest,
    ::testing::Values(OfferCase{"\"1Aa\"", "RewardedObjectPopupCharacterRW", false, "UI_Button_ItemPop_NoThanks"},
                      OfferCase{"\"2Aa\"", "MysteryBox", false, "UI_Button_GiftBox_NoThanks"},
                      OfferCase{"\"4Aa\"", "RewardedObjectPopupItemWithMoney", true, "UI_Button_Item_NoThanks"},
                      OfferCase{"\"5Aa\"", "RewardedObjectPopupCharacterWithMoney", true, "UI_Button_Item_NoThanks"},
                      OfferCase{"\"6Aa\"", "RewardedObjectPopupItemRW", false, "UI_Button_ItemPop_NoThanks"}));

}  // namespace
}  // namespace clinic::testing
