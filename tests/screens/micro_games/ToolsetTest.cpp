// The toolset on a level: the tools shown by their saved status, the free tool,
// the one bought with money, and the panel's close at the mini-game's end. Every
// mini-game with rewarded items has two, so the open condition (three) never
// holds: the panel is opened by the host directly here.
#include <gtest/gtest.h>

#include "core/config/GameConfig.h"
#include "core/gamedata/GameDataManager.h"
#include "platform/prefs/Preferences.h"
#include "screens/micro_games/toolset/ToolsetMicroGame.h"
#include "tests/screens/micro_games/MicroGamesFixture.h"

namespace clinic::testing {
namespace {

using engine::Preferences;
using GD::ItemStatus;
using GD::LevelIDs;
using GD::MicroGameTypes;
using GD::MiniGameTypes;
using MGS::GameDataManager;
using MiniGameSystem::GameMechBehaviours::MetaGames::Toolset::ToolsetMicroGame;

// The tests sit on both sides of this value: one coin less must buy nothing, and exactly this much
// must be enough.
constexpr int Price = 300;

class ToolsetTest : public MicroGamesTest {
 protected:
  ToolsetTest() { Address(MicroGameTypes::Toolset, Templates::ToolsetAddress); }
  // Money and the mini-game's items are in place before the start. The panel is then asked for on
  // the running mini-game, so the wait for the first session has to come before Game() is handed
  // to the host. Returns with the panel open and ready for taps.
  void ToolsetOpens(int money) {
    Preferences::SetInt(GameDataBase::SCOREKEY, money);
    Levels({LevelIDs::Aa}, [](TestMiniGameManager& game) {
      game._gameType = MiniGameTypes::ToothRepair;
      game.RewardedObjectsShowIs2D = true;
      game.RewardedObjectSpritesHideable.Object = {"PlainDrill", "GoldDrill"};
      game.ObjectPrizeForRewardedObjectPopupWithMoney = Price;
    });
    StartUntil([this] { return sessionsStarted == 1; });
    microGameHost->OpenMicroGame(Game(), MicroGameTypes::Toolset);
    ASSERT_TRUE(StepUntil([this] { return Tools() && Tools()->IsOpen(); }));
  }
  ToolsetMicroGame* Tools() const { return OnScreen<ToolsetMicroGame>(); }
  static ItemStatus Item(int i) { return GameDataManager::GetRewardedItemData(MiniGameTypes::ToothRepair, i); }
  // The frame is told by its colour alone. The index is not checked, so the tool must be one the
  // panel has.
  bool Framed(int tool) const { return Tools()->_selectedFrameRenderers[tool]->color == Tools()->_selectedColor; }
  // Looks at the object's own switch, not at its parents, since the panel turns locks and tags on
  // and off one by one.
  static bool Shown(const engine::Weak<engine::GameObject>& o) { return o && o->activeSelf(); }
};

TEST_F(ToolsetTest, ShowsTheToolsByTheirSavedStatusAndThePrice) {
  // One coin short, 299 against 300, which tests the edge of the price check. The locked price tag
  // has to show and the available one has to stay hidden.
  ToolsetOpens(Price - 1);
  ToolsetMicroGame& tools = *Tools();
  EXPECT_EQ(tools._rewardedObjectImages[0]->sprite, "PlainDrill");
  EXPECT_EQ(tools._rewardedObjectImages[1]->sprite, "GoldDrill");
  EXPECT_TRUE(Framed(0));
  EXPECT_FALSE(Framed(1));
  EXPECT_TRUE(Shown(tools._locks[1]) && Shown(tools._tags[1]));
  EXPECT_FALSE(Shown(tools._locks[2])) << "a tool past the game's items keeps the template's view";
  EXPECT_EQ(tools._coinItemPriceAvailable->text, "300");
  EXPECT_TRUE(Shown(tools._priceTagLocked) && !Shown(tools._priceTagAvailable));
  EXPECT_TRUE(tools._animator->WasTriggerSet("Open"));

  Tap(tools._toolsetBuyMoneyButton);
  // The tap is reported even though the purchase is refused.
  EXPECT_EQ(Sent("UI_Button_ToolBox_Buy"), 1);
  EXPECT_EQ(GameDataManager::Score(), Price - 1) << "not enough money: nothing happens";
  EXPECT_EQ(Item(1), ItemStatus::Lock);
}

TEST_F(ToolsetTest, BuyingWithExactlyThePriceSelectsTheToolAndLaterChoicesAreFree) {
  // Exactly 300 against a price of 300: the comparison must include equality, and the score ends
  // at 0.
  ToolsetOpens(Price);
  ToolsetMicroGame& tools = *Tools();
  EXPECT_TRUE(Shown(tools._priceTagAvailable));
  Tap(tools._toolsetBuyMoneyButton);
  EXPECT_EQ(GameDataManager::Score(), 0);
  EXPECT_EQ(Item(1), ItemStatus::Selected);
  EXPECT_EQ(Item(0), ItemStatus::Unlock);
  EXPECT_TRUE(Framed(1) && !Framed(0));
  EXPECT_FALSE(Shown(tools._locks[1]));
  EXPECT_TRUE(tools._animator->WasTriggerSet("BuyPaid"));
  EXPECT_TRUE(Shown(tools._priceTagLocked)) << "after the money event";
  EXPECT_TRUE(tools.IsOpen() && !tools.IsClosing()) << "a purchase keeps the panel";

  // Despite its name, this button picks the free tool 0 and keeps the panel open. Tool 1 falls
  // back to Unlock, not to Lock, so it stays owned.
  Tap(tools._toolsetNoThanksButton);
  EXPECT_EQ(Item(0), ItemStatus::Selected);
  EXPECT_EQ(Item(1), ItemStatus::Unlock);
  // On an owned tool the buy button merely selects it. The score is already 0, so a second
  // purchase could not succeed, and the event count stays at 1.
  Tap(tools._toolsetBuyMoneyButton);
  EXPECT_EQ(Item(1), ItemStatus::Selected);
  EXPECT_EQ(Sent("UI_Button_ToolBox_Buy"), 1) << "tool 1 is bought once";
  // Reads the saved value directly, to show that the choice is stored and not just held by the
  // panel.
  EXPECT_EQ(Preferences::GetInt("ToothRepair_RewardedItem_1"), static_cast<int>(ItemStatus::Selected));
}

TEST_F(ToolsetTest, TheMiniGamesEndClosesThePanelWithItsAnimation) {
  ToolsetOpens(0);
  // A weak reference, because the panel is expected to be destroyed during FinishLevel; a plain
  // pointer could not tell.
  engine::Weak<ToolsetMicroGame> tools(Tools());
  FinishLevel(true);
  // If the panel is already gone its animator cannot be read, so the trigger is checked only while
  // it still exists.
  EXPECT_TRUE(!tools || tools->_animator->WasTriggerSet("Close"));
  EXPECT_FALSE(tools) << "closed and destroyed before the level-end popup";
  EXPECT_EQ(ScreenCompletes("Toolset"), 1);
}

TEST_F(ToolsetTest, WithTwoItemsPerGameTheToolsetNeverOpensByItsCondition) {
  GD::GameConfig::SetToolsetUsingGames({"A"});
  // The conditions are loaded and letter A is allowed before the start, so the letter is not what
  // keeps the toolset away; the item count is. The ten frames after the session's start leave time
  // for a late opening.
  microGameConditions = Templates::MainSceneMicroGameConditions();
  Levels({LevelIDs::Aa}, [](TestMiniGameManager& game) { game._gameType = MiniGameTypes::ToothRepair; });
  StartUntil([this] { return sessionsStarted == 1; });
  StepFrames(10);
  EXPECT_EQ(Tools(), nullptr);
}

}  // namespace
}  // namespace clinic::testing
