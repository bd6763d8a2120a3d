// The wheel of fortune in front of a level: a free spin paid once, then the mega
// spin for a rewarded ad, or no thanks; the level starts when it has closed.
#include <gtest/gtest.h>

#include "core/gamedata/GameDataManager.h"
#include "platform/engine/Time.h"
#include "screens/micro_games/wheel_of_fortune/WheelOfFortuneManager.h"
#include "tests/screens/micro_games/MicroGamesFixture.h"

namespace clinic::testing {
namespace {

using GD::ItemStatus;
using GD::LevelIDs;
using GD::MiniGameTypes;
using MGS::GameDataManager;
using MiniGameSystem::GameMechBehaviours::MetaGames::WheelOfFortune::WheelOfFortuneManager;
using Zembrio::Orvelle::AdResult;

class WheelOfFortuneTest : public MicroGamesTest {
 protected:
  // A level of letter A with the wheel in front; its mini-game has a locked item shown in 2D.
  void WheelLevel() {
    // The single sprite belongs to item 1, the locked one that the mega spin can give; the first
    // test checks this through ItemToChange.
    Levels({LevelIDs::Aa}, [](TestMiniGameManager& game) {
      game._gameType = MiniGameTypes::ToothRepair;
      game.RewardedObjectsShowIs2D = true;
      game.RewardedObjectSpritesHideable.Object = {"ToothCrown"};
    });
    StartUntil([this] { return Wheel() != nullptr && Wheel()->IsOpen(); }, "\"3Aa\"");
  }
  WheelOfFortuneManager* Wheel() const { return OnScreen<WheelOfFortuneManager>(); }
  // The free spin: the soft wheel grows, the player taps Spin, the prize is presented.
  int FreeSpin() {
    StepSeconds(0.6);
    const int before = GameDataManager::Score();
    Tap(Wheel()->_freeSpinButton);
    EXPECT_TRUE(StepUntil([this] { return Wheel()->CurrentIsRewarded(); })) << "the mega wheel never came";
    return GameDataManager::Score() - before;
  }
};

TEST_F(WheelOfFortuneTest, TheFreeSpinPaysItsSliceOnceAndTheMegaSpinGivesTheLockedItem) {
  WheelLevel();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the level's clock stands while the wheel is open";
  EXPECT_EQ(sessionsStarted, 0);
  EXPECT_EQ(Wheel()->ItemToChange(), 1);

  // Good until the wheel closes. The checks after that wait go through the fixture, the saved data
  // and the clock instead.
  WheelOfFortuneManager& wheel = *Wheel();
  const int paid = FreeSpin();
  const auto* soft = wheel._currentLevel->SoftWheel.Get();
  ASSERT_NE(soft->SelectedSlice(), nullptr);
  // The slice is not fixed by the test, so the payment is compared with the slice the wheel
  // reports rather than with a set number. Paying twice would give double that amount.
  EXPECT_EQ(paid, soft->SelectedSlice()->Money()) << "exactly the slice it stopped on";
  EXPECT_EQ(Sent("GD_Wheel_LastSpin_Completed"), 1);

  Tap(wheel._rewardedButton);
  EXPECT_EQ(Sent("UI_Button_Rewarded_SpinMega"), 1);
  EXPECT_EQ(LastAdAskedFor(), "ToothRepairSpinner");
  // Answers under the money balloon's placement while the wheel waits for its own. Half a second
  // is then stepped so that a spin started by mistake would be seen turning.
  AdAnswers("MoneyBubbleFloating3DRewardedPrimaryMoneyOverlayUI", AdResult::REWARD);
  StepSeconds(0.5);
  EXPECT_FALSE(wheel._currentLevel->RewardedWheel->IsRotating()) << "another placement's reward changes nothing";

  AdAnswers("ToothRepairSpinner", AdResult::REWARD);
  EXPECT_TRUE(wheel._currentLevel->RewardedWheel->IsRotating());
  // Taken after the ad's answer and before the mega wheel stops, so it already holds the free
  // spin's money and any coins from the mega spin would show as a difference.
  const int beforeMega = GameDataManager::Score();
  ASSERT_TRUE(StepUntil([this] { return Wheel() == nullptr; })) << "the wheel never closed";
  EXPECT_EQ(GameDataManager::Score(), beforeMega) << "slice 0 carries the item, not money";
  EXPECT_EQ(GameDataManager::GetRewardedItemData(MiniGameTypes::ToothRepair, 1), ItemStatus::Selected);
  EXPECT_EQ(GameDataManager::GetRewardedItemData(MiniGameTypes::ToothRepair, 0), ItemStatus::Unlock);
  EXPECT_EQ(Sent("GD_Wheel_LastSpin_Completed"), 1) << "not after the mega spin";
  EXPECT_EQ(ScreenCompletes("Spinner"), 1);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(StepUntil([this] { return sessionsStarted == 1; })) << "the level starts after the wheel";
}

TEST_F(WheelOfFortuneTest, NoThanksKeepsTheFreeSpinsMoneyAndStartsTheLevel) {
  WheelLevel();
  const int paid = FreeSpin();
  Tap(Wheel()->_noThanksButton);
  EXPECT_EQ(Sent("UI_Button_SpinMega_NoThanks"), 1);
  // Refusing must not ask for an ad, so the last placement asked for is still empty.
  EXPECT_TRUE(LastAdAskedFor().empty());
  ASSERT_TRUE(StepUntil([this] { return sessionsStarted == 1; }));
  EXPECT_EQ(Wheel(), nullptr);
  // The score starts at 0, so the total equals the free spin's pay, and the refusal neither adds
  // nor takes anything.
  EXPECT_EQ(GameDataManager::Score(), paid);
  EXPECT_EQ(GameDataManager::GetRewardedItemData(MiniGameTypes::ToothRepair, 1), ItemStatus::Lock);
}

TEST_F(WheelOfFortuneTest, WithoutAnAdTheOfferStaysAndSaysSo) {
  WheelLevel();
  FreeSpin();
  // Switched off after the free spin, so the mega offer is already on screen when its tap finds no
  // ad ready.
  ads->rewardedReady = false;
  Tap(Wheel()->_rewardedButton);
  EXPECT_EQ(toast->_feedbackText->text, "No video available!");
  EXPECT_TRUE(Wheel()->IsOpen());
  EXPECT_TRUE(Wheel()->_rewardedButton->IsInteractable() && Wheel()->_rewardedButton->enabled());
}

}  // namespace
}  // namespace clinic::testing
