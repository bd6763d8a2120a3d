// The level-up screen around the levels: the gender choice before the first one,
// the won level's experience after every gap-th one, the reveal of a degree, the
// rewarded experience and the closing by no thanks or claim, all through taps.
#include <gtest/gtest.h>

#include "core/config/GameConfig.h"
#include "core/managers/GameManager.h"
#include "platform/engine/Time.h"
#include "platform/prefs/Preferences.h"
#include "screens/micro_games/level_up/FirstSettingsMenuController.h"
#include "screens/micro_games/level_up/LevelUpSystemMicroGameManager.h"
#include "screens/micro_games/level_up/LevelUpUiController.h"
#include "tests/screens/micro_games/MicroGamesFixture.h"

namespace clinic::testing {
namespace {

using engine::Preferences;
using GD::GameConfig;
using GD::LevelIDs;
using Zembrio::Orvelle::AdResult;
namespace LevelUp = MiniGameSystem::GameMechBehaviours::MetaGames::LevelUpSystem;

// Takes the level-up screen through its visits. Saved preferences decide the start: a new player
// meets the gender choice before the first level, while ReturningPlayer goes straight to it.
// EndLevel then brings the screen up over the finished level, UntilOffered waits for the buttons,
// and an ad, claim or no-thanks leads to Closed and the next level.
class LevelUpSystemTest : public MicroGamesTest {
 protected:
  LevelUpSystemTest() {
    Address(GD::MicroGameTypes::LevelUpSystem, Templates::LevelUpSystemAddress);
    GameConfig::SetLevelUpSystemEnabled(true);
    // A gap of 1 brings the screen after every level, so one finished level is enough for a test.
    GameConfig::SetLevelUpSystemGap(1);
  }

  // A player who chose a gender before and is past the first level, where the
  // screen would open before the level; it then opens after each level.
  void ReturningPlayer(int xp) {
    Preferences::SetInt(GameDataBase::LEVELKEY, 1);
    Preferences::SetInt("LevelUpSystemSettingsApplied", 1);
    Preferences::SetInt("_LevelUpSystemXp", xp);
  }
  void StartLevels() {
    Levels({LevelIDs::Aa, LevelIDs::Ab});
    // Stops at whichever comes first, the screen or the level. The test then checks which of the
    // two it was.
    StartUntil([this] { return Screen() != nullptr || sessionsStarted == 1; });
  }
  // Plays the level to its end and waits for the screen to open over it.
  void EndLevel(bool won) {
    ASSERT_NE(Game(), nullptr);
    Game()->FinishMiniGame(won, 0.0f);
    ASSERT_TRUE(StepUntil([this] { return Screen() != nullptr && Screen()->IsOpen(); })) << "no level-up screen";
    // The next level is asked for while the screen is open, so the tests can see that it is held
    // back until the screen closes.
    levelManager->LoadNextLevel();
  }
  // The opening sequence has run and the decision buttons are shown.
  void UntilOffered() {
    ASSERT_TRUE(StepUntil([this] { return Usable(Screen()->_noThanksButton.Get()); })) << "never offered";
  }

  LevelUp::LevelUpSystemMicroGameManager* Screen() const { return OnScreen<LevelUp::LevelUpSystemMicroGameManager>(); }
  LevelUp::Controller& Controller() const { return *Screen()->_controller; }
  LevelUp::FirstSettingsMenuController& Menu() const { return *Controller()._firstSettingsMenuController; }
  // A button that is visible but still locked doesn't count, nor does a missing one, so waiting on
  // this means that a tap will work.
  static bool Usable(const engine::Button* b) { return b && b->IsActiveAndEnabled() && b->IsInteractable(); }
  static int Xp() { return Preferences::GetInt("_LevelUpSystemXp"); }
  bool Closed() {
    return StepUntil([this] { return Screen() == nullptr; });
  }
  bool ClaimShown() {
    return StepUntil([this] { return Usable(Controller()._claimButton.Get()); }, 5.0);
  }
  void WatchAd(AdResult result) {
    Tap(Screen()->_rewardedButton);
    // The placement is checked before the answer is sent, since an answer under another name would
    // not be meant for this screen.
    ASSERT_EQ(LastAdAskedFor(), "LevelUpSystem");
    AdAnswers("LevelUpSystem", result);
  }
};

// Needs no scene: the data component stands alone in its own world and works directly on the
// preferences.
TEST(LevelUpSystemDataControllerTest, ReadsWritesAndClampsTheSavedValues) {
  engine::World world;
  engine::GameObject& object = world.CreateObject("Data");
  auto& data = object.AddComponent<LevelUp::LevelUpSystemDataController>();
  EXPECT_EQ(data.Xp_Get(), 0);
  EXPECT_EQ(data.Gender_Get(), 0);
  EXPECT_FALSE(data.IsSettingsApplied());
  // The test has written nothing yet, so both keys were stored with their defaults by the
  // component itself.
  EXPECT_TRUE(Preferences::HasKey("_LevelUpSystemXp") && Preferences::HasKey("LevelUpSystemGender"));
  EXPECT_FLOAT_EQ(data.RewardedPercent(), 0.2f);

  struct Case {
    int xp, degree;
    float percent;
  };
  // A degree takes 1000 experience: 999 is still degree 0 at 99.9 percent, 1000 starts degree 1 at
  // zero, and 2500 is degree 2, half way on.
  for (const Case c : {Case{999, 0, 0.999f}, Case{1000, 1, 0.0f}, Case{2500, 2, 0.5f}}) {
    Preferences::SetInt("_LevelUpSystemXp", c.xp);
    EXPECT_EQ(data.Level_Get(), c.degree) << c.xp;
    EXPECT_FLOAT_EQ(data.GetCurrentLevelPercent(), c.percent) << c.xp;
  }
  // The gender is kept within 0 and 1: 5 is stored as 1, and -1 as 0.
  for (const auto& [given, stored] : {std::pair{5, 1}, {-1, 0}, {1, 1}}) {
    data.Gender_Set(given);
    EXPECT_EQ(data.Gender_Get(), stored) << given;
  }
}

TEST_F(LevelUpSystemTest, TheFirstLevelWaitsForTheGenderChoiceWhichAddsNoExperience) {
  StartLevels();
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(sessionsStarted, 0);
  EXPECT_EQ(Sent("GenderSelectScreenStarted"), 1);
  // Game time stands still during the choice, yet the Done button must still grow in and the
  // screen must still close.
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);

  Tap(Menu()._femaleGenderButton);
  Tap(Menu()._femaleGenderButton);  // the same choice again changes nothing
  Tap(Menu()._maleGenderButton);
  Tap(Menu()._femaleGenderButton);
  EXPECT_TRUE(Menu()._femaleButtonStroke->activeSelf() && !Menu()._maleButtonStroke->activeSelf());
  // Four taps give two cheers for this character: the first choice and the return from the other
  // one. The repeated tap adds none.
  EXPECT_EQ(Menu()._firstSceneGenderCharacters[1]->CountCalls(engine::AnimatorCallKind::SetTrigger, "Happy"), 2);
  ASSERT_TRUE(StepUntil([this] { return Usable(Menu()._doneButton.Get()); }, 3.0)) << "Done never grew in";
  Tap(Menu()._doneButton);

  ASSERT_TRUE(StepUntil([this] { return sessionsStarted == 1; })) << "the level never started";
  EXPECT_EQ(Screen(), nullptr);
  EXPECT_EQ(Sent("UI_Button_GenderSelect_Done"), 1);
  EXPECT_EQ(*Parameter("UI_Button_GenderSelect_Done", "SelectedGender"),
            engine::sdk::AnalyticsParameterValue(std::string("Female")));
  EXPECT_EQ(Preferences::GetInt("LevelUpSystemGender"), 1);
  EXPECT_EQ(Preferences::GetInt("LevelUpSystemSettingsApplied"), 1);
  // No level was won before this visit, so closing it must not credit the experience of one.
  EXPECT_EQ(Xp(), 0);
  EXPECT_EQ(ScreenCompletes("LevelUpSystem"), 1);
  EXPECT_FALSE(MGS::GameManager::LevelUpSystemOnScreen());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(LevelUpSystemTest, AWonLevelAddsItsExperienceAndTheNextLevelWaitsUntilNoThanks) {
  ReturningPlayer(0);
  StartLevels();
  ASSERT_EQ(sessionsStarted, 1) << "a player who chose before goes straight to the level";
  EndLevel(true);
  // A win is worth 200, which is a fifth of the 1000 for a degree: hence +20% and a fill of 0.2.
  // The level text counts from 1, so degree 0 reads as 1.
  EXPECT_EQ(Xp(), 200);
  EXPECT_EQ(Sent("LevelUpScreenStarted"), 1);
  UntilOffered();
  const LevelUp::UiController& ui = *Controller()._uiController;
  EXPECT_EQ(ui._levelText->text, "1");
  EXPECT_EQ(ui._percentText->text, "+20%");
  EXPECT_FLOAT_EQ(ui._barCurrent->fillAmount(), 0.2f);
  EXPECT_EQ(sessionsStarted, 1) << "the next level waits for the screen";

  Tap(Screen()->_noThanksButton);
  EXPECT_EQ(Sent("UI_Button_Claim_NoThanks"), 1);
  ASSERT_TRUE(Closed());
  EXPECT_TRUE(StepUntil([this] { return sessionsStarted == 2; }));
  EXPECT_EQ(ScreenCompletes("LevelUpSystem"), 1);
  // 200 is short of 1000, so no new degree may be reported.
  EXPECT_EQ(Sent("GD_DoctorDegree_Increased"), 0);
}

TEST_F(LevelUpSystemTest, ALostLevelAddsNothingButStillShowsTheBars) {
  ReturningPlayer(300);
  StartLevels();
  EndLevel(false);
  UntilOffered();
  EXPECT_EQ(Xp(), 300);
  // 300 of 1000 fills the bar to 0.3, the same as before the lost level.
  EXPECT_FLOAT_EQ(Controller()._uiController->_barCurrent->fillAmount(), 0.3f);
}

TEST_F(LevelUpSystemTest, AnAdThatReachesNoDegreeStillLeavesAWayToClose) {
  ReturningPlayer(0);
  StartLevels();
  EndLevel(true);
  UntilOffered();
  WatchAd(AdResult::REWARD);
  EXPECT_EQ(Sent("UI_Button_Claim_Rew"), 1);
  // The win gives 200 and the ad another 0.2 * 1000 = 200. At 400 there is no degree to reveal, so
  // the claim button has to appear without a reveal.
  EXPECT_EQ(Xp(), 400);
  ASSERT_TRUE(ClaimShown()) << "neither button is left";
  Tap(Controller()._claimButton);
  ASSERT_TRUE(Closed());
  EXPECT_TRUE(StepUntil([this] { return sessionsStarted == 2; }));
}

TEST_F(LevelUpSystemTest, AFailedAdLeavesTheOfferUsable) {
  ReturningPlayer(0);
  StartLevels();
  EndLevel(true);
  UntilOffered();
  WatchAd(AdResult::ERROR);
  StepFrames(2);
  EXPECT_TRUE(Screen()->IsOpen());
  // The 200 from the win stays, and the failed ad adds nothing to it.
  EXPECT_EQ(Xp(), 200);
  EXPECT_TRUE(Usable(Screen()->_rewardedButton.Get()) && Usable(Screen()->_noThanksButton.Get()));
}

TEST_F(LevelUpSystemTest, AnAdThatReachesADegreeRevealsTheNewDegreesDoctor) {
  // 600 and the win's 200 make 800, still degree 0. The ad's 200 then reaches exactly 1000, so the
  // ad and not the win causes the reveal.
  ReturningPlayer(600);
  Preferences::SetInt("LevelUpSystemGender", 1);
  StartLevels();
  EndLevel(true);
  UntilOffered();
  EXPECT_EQ(Controller().CharacterIndexForModifiedTransformAnim(), 0);
  WatchAd(AdResult::REWARD);
  EXPECT_EQ(Xp(), 1000);
  EXPECT_EQ(*Parameter("GD_DoctorDegree_Increased", "CompletedDoctorDegree"), engine::sdk::AnalyticsParameterValue(1));
  ASSERT_TRUE(ClaimShown());
  // Degree 1 selects the character at index 1, and the saved gender 1 selects its woman model. The
  // reference must not be used after the screen closes.
  LevelUp::Character& revealed = *Controller()._characters[1];
  ASSERT_TRUE(StepUntil([&] { return revealed._woman->gameObject().activeSelf(); }, 3.0))
      << "the doctor of degree 1 is revealed";
  EXPECT_FALSE(Controller()._hiddenCharacters[0]->_woman->gameObject().activeSelf());
  EXPECT_FALSE(revealed._man->gameObject().activeSelf()) << "the chosen look";
  Tap(Controller()._claimButton);
  ASSERT_TRUE(Closed());
}

TEST_F(LevelUpSystemTest, RevealingTheLastDegreeFinishesTheSystemForGood) {
  // The win alone brings 3800 to 4000, which is degree 4, so the reveal starts without an ad.
  ReturningPlayer(3800);  // the fifth and last doctor is at 4000
  StartLevels();
  EndLevel(true);
  ASSERT_TRUE(StepUntil([this] { return Sent("GD_DoctorDegree_Increased") == 1; }, 3.0));
  EXPECT_EQ(*Parameter("GD_DoctorDegree_Increased", "CompletedDoctorDegree"), engine::sdk::AnalyticsParameterValue(4));
  // The claim is due 1 + 2 = 3 seconds after the degree event, so at 2.5 seconds it must still be
  // unusable.
  StepSeconds(2.5);  // the transformation starts 1 s after
  EXPECT_FALSE(Usable(Controller()._claimButton.Get())) << "the claim comes 2 s into the transformation";
  ASSERT_TRUE(ClaimShown());
  EXPECT_EQ(Preferences::GetInt("LevelUpSystemFinished"), 1);
  Tap(Controller()._claimButton);
  ASSERT_TRUE(Closed());
  ASSERT_TRUE(StepUntil([this] { return sessionsStarted == 2; }));

  // EndLevel would fail here because it waits for the screen, so the level is finished directly
  // and three seconds are left for a screen that must not come.
  Game()->FinishMiniGame(true, 0.0f);
  StepSeconds(3.0);
  EXPECT_EQ(Screen(), nullptr) << "never again";
  EXPECT_EQ(Sent("LevelUpScreenStarted"), 1);
}

}  // namespace
}  // namespace clinic::testing
