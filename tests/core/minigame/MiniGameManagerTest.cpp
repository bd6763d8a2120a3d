// The mini-game base on its own, outside the main flow: no game manager, no UI
// manager, no game panel, as the stand-alone harnesses run it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/config/GameConfig.h"
#include "core/gamedata/GameDataManager.h"
#include "core/minigame/MiniGameManager.h"
#include "core/minigame/MiniGameScreens.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/sdk/analytics/AnalyticsDestination.h"
#include "services/Orvelle.h"
#include "services/ads/OV_AdUtility.h"
#include "tests/services/analytics/AnalyticsTestSupport.h"
#include "tests/support/RecordingAdManager.h"
#include "tests/support/TestMiniGame.h"
#include "tests/support/TestWorld.h"

namespace clinic::testing {
namespace {

namespace GD = MiniGameSystem::GameData;
using GD::FeedbackType;
using GD::FeedbackTypes;
using Zembrio::Orvelle::AdResult;

// Drives one mini-game component directly and records what it raises. Handlers added in the
// constructor append payouts to scores, the start of a closing to finishes and the end of its
// delay to closingAt, so a test calls the game, steps time where a delay matters and compares the
// lists. The parameterised fixture further down reuses these records to check how an ad result or
// a press on no thanks ends the run.
class MiniGameBaseTest : public TestWorld {
 public:
  MiniGameBaseTest() {
    // The recorder is in place before StartAnalytics, so it can receive whatever is sent from then
    // on.
    Zembrio::Orvelle::Orvelle::AnalyticManager.SetDestination(Zembrio::Orvelle::AnalyticPlatform::AppEvents, analytics);
    services_test::StartAnalytics(world);
    game = &world.CreateObject("Game").AddComponent<TestMiniGameManager>();
    game->_gameType = GD::MiniGameTypes::EyeTest;
    game->_gainScoreFeedbackTypes = {FeedbackType::TextFeedback, FeedbackType::EmojiFeedback};
    game->Scored.Add([this](int amount, const FeedbackTypes& feedback) { scores.push_back({amount, feedback}); });
    game->ClosingMiniGameSequenceStarted.Add([this](bool success) { finishes.push_back(success); });
    game->DelayedClosingMiniGameSequenceStarted.Add([this] { closingAt.push_back(engine::Time::unscaledTime()); });
    game->RestartedInternally.Add([this] { ++restarts; });
  }

  // The defaulted equality lets a whole list of payouts be compared at once: order, amounts and
  // feedback lists together.
  struct Score {
    int amount;
    FeedbackTypes feedback;
    bool operator==(const Score&) const = default;
  };

  std::shared_ptr<engine::sdk::RecordingAnalyticsDestination> analytics =
      std::make_shared<engine::sdk::RecordingAnalyticsDestination>();
  // Not owned here: the component belongs to the object created in the world.
  TestMiniGameManager* game = nullptr;
  std::vector<Score> scores;
  std::vector<bool> finishes;
  // Taken from the unscaled clock, so the distance to a start read from the same clock stays right
  // when the time scale is 0.
  std::vector<double> closingAt;
  int restarts = 0;
};

// GainScore is given an empty list and GainSecondaryScore none; both have to arrive with the two
// types set in the constructor. A list that is not empty replaces the default instead of adding to
// it, so the 7 comes with ParticleFeedback alone.
TEST_F(MiniGameBaseTest, AMissingOrEmptyFeedbackListMeansTheDefaultList) {
  const FeedbackTypes defaults{FeedbackType::TextFeedback, FeedbackType::EmojiFeedback};
  std::vector<Score> secondary;
  game->SecondaryScored.Add([&](int amount, const FeedbackTypes& feedback) {
    secondary.push_back({amount, feedback});
  });

  game->GainScore(5, {});
  game->GainScore(7, {FeedbackType::ParticleFeedback});
  game->GainSecondaryScore(3);

  EXPECT_EQ(scores, (std::vector<Score>{{5, defaults}, {7, {FeedbackType::ParticleFeedback}}}));
  EXPECT_EQ(secondary, (std::vector<Score>{{3, defaults}}));
}

// The payout is raised inside FinishMiniGame itself: no frame is stepped before the check, which
// is why closingAt is still empty. It carries ImageParticleFeedback, not the game's default list.
TEST_F(MiniGameBaseTest, AWinPaysTheEndGameScoreOnceBeforeTheDelay) {
  game->_endGameScore = 40;
  game->FinishMiniGame(true, 0.2f);
  ASSERT_EQ(scores, (std::vector<Score>{{40, {FeedbackType::ImageParticleFeedback}}}));
  EXPECT_TRUE(closingAt.empty());

  // The restart makes the run finishable again, so finishes grows to two entries while scores
  // stays at one.
  game->RestartMiniGame();
  game->FinishMiniGame(true, 0.2f);
  EXPECT_EQ(scores.size(), 1u) << "an instance pays the end-game score at most once";
  EXPECT_EQ(finishes, (std::vector<bool>{true, true}));
}

// Each half takes away one condition: first a win with no end-game score set, then a loss with 40
// set. The restart between them is needed because a finished run ignores a further finish, and the
// loss would then prove nothing.
TEST_F(MiniGameBaseTest, NothingIsPaidForAWinWithoutEndGameScoreOrForALoss) {
  game->FinishMiniGame(true, 0.2f);
  game->RestartMiniGame();
  game->_endGameScore = 40;
  game->FinishMiniGame(false, 0.2f);
  EXPECT_TRUE(scores.empty());
}

TEST_F(MiniGameBaseTest, WithoutAGamePanelTheFinishWaitsTheAskedDelayInUnscaledTime) {
  // At scale 0 a delay measured in game time would never run out and closingAt would stay empty.
  engine::Time::SetTimeScale(0.0f);
  const double start = engine::Time::unscaledTime();
  game->FinishMiniGame(true, 0.2f);
  game->FinishMiniGame(false, 0.0f);  // ignored: the run is finished already

  StepSeconds(1.0);
  ASSERT_EQ(closingAt.size(), 1u) << "the finish closes once, also while the game time stands";
  // The closing can only happen on a stepped frame, so the tolerance is counted in frames.
  EXPECT_NEAR(closingAt[0] - start, 0.2, 1.5 * FrameTime);
  EXPECT_EQ(finishes, (std::vector<bool>{true}));
  EXPECT_TRUE(game->IsFinishedSuccessfully());
}

// The first finish would close at 0.5 s. At 0.1 s a restart and a new finish overtake it, and the
// new delay of 1.0 s counts from there, so the single closing comes at 0.1 + 1.0 = 1.1 s and the
// result is that of the second finish.
TEST_F(MiniGameBaseTest, AFinishAfterARestartReplacesThePendingDelayedFinish) {
  const double start = engine::Time::unscaledTime();
  game->FinishMiniGame(false, 0.5f);
  StepSeconds(0.1);
  game->RestartMiniGame();
  game->FinishMiniGame(true, 1.0f);

  StepSeconds(2.0);
  ASSERT_EQ(closingAt.size(), 1u);
  // Two waits add up here, each ending on a frame, so the tolerance is wider than for a single
  // delay.
  EXPECT_NEAR(closingAt[0] - start, 1.1, 2.0 * FrameTime);
  EXPECT_TRUE(game->IsFinishedSuccessfully());
}

TEST_F(MiniGameBaseTest, OutsideTheMainFlowTheSecondChancePopupIsNotOpened) {
  int opening = 0;
  game->RewardedPopupOpening.Add([&] { ++opening; });
  game->OpenRewardedPopup();
  game->OpenRewardedPopup(3);
  EXPECT_EQ(opening, 0);
  // The log is searched after both calls, so this proves at least one warning, not one for each
  // call.
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "second-chance popup"));
}

// Without an initialised game manager a completed stage neither sends its event nor moves the
// index, even when it is reported twice.
TEST_F(MiniGameBaseTest, StagesAreNotCountedBeforeTheGameManagerIsInitialised) {
  game->StageCompleted(true);
  game->StageCompleted(true);
  EXPECT_EQ(analytics->Count("GD_StageComplete"), 0);
  EXPECT_EQ(game->StageIndex(), 0);
}

TEST_F(MiniGameBaseTest, CustomEventsGoOutWithTheProgressParameters) {
  // The letter is passed as a std::string because the check below reads it with
  // std::get<std::string>, which throws if the parameter holds another type.
  game->SendMiniGameCustomEvent("EyeTest_LetterRead", {{"Letter", std::string("E")}});
  const auto* event = analytics->Last("EyeTest_LetterRead");
  // Asserted, not expected: the next lines dereference the event and then the parameter, and the
  // test has to stop before a null pointer is used.
  ASSERT_NE(event, nullptr);
  ASSERT_NE(event->Find("Letter"), nullptr);
  EXPECT_EQ(std::get<std::string>(*event->Find("Letter")), "E");
}

// The placement asked for is the name of the kind in _gameType. No ad result follows in this test,
// so the run must be neither restarted nor finished.
TEST_F(MiniGameBaseTest, TheSecondChanceAdIsAskedForTheMiniGamesPlacement) {
  RecordingAdManager& ads = InstallRecordingAdManager();
  game->OnRewardedPressed();
  EXPECT_EQ(ads.rewardedRequests, (std::vector<std::string>{"EyeTest"}));
  EXPECT_EQ(restarts, 0);
  EXPECT_TRUE(finishes.empty()) << "asking for the ad decides nothing";
}

// ---- the second-chance decisions ----

enum class Outcome { Retried, Won, Lost, Nothing };

// One row of the table: the mode, what the player did and how the run must end. The placement in
// from is read only when there is an ad result; a no-thanks row leaves it empty.
struct DecisionCase {
  const char* name;
  bool skipMode;
  std::optional<AdResult> adResult;  // none: the player pressed no thanks
  const char* from;
  Outcome expected;
};

class SecondChanceDecisionTest : public MiniGameBaseTest, public ::testing::WithParamInterface<DecisionCase> {};

// In skip mode a reward wins the level, while no reward, an error or no thanks retries it. In
// retry mode a reward retries it, while a closed ad or no thanks loses it. A result for another
// placement changes nothing, whether it names a mini-game or a micro game.
TEST_P(SecondChanceDecisionTest, TheChoiceEndsOrRetriesTheLevel) {
  const DecisionCase& c = GetParam();
  GD::GameConfig::SetUseSkipFailScreen(c.skipMode);
  const double start = engine::Time::unscaledTime();

  if (c.adResult)
    game->OnRewardedAdWatched("test-rewarded", c.from, *c.adResult);
  else
    game->OnNoThanksPressed();
  // Long enough for the 0.01 s finish to close, and it gives a wrong finish the chance to show up
  // in the rows that expect none.
  StepFrames(2);

  switch (c.expected) {
    case Outcome::Retried:
      EXPECT_EQ(restarts, 1);
      EXPECT_TRUE(finishes.empty());
      break;
    case Outcome::Won:
    case Outcome::Lost:
      EXPECT_EQ(restarts, 0);
      ASSERT_EQ(finishes, (std::vector<bool>{c.expected == Outcome::Won}));
      // Has to hold before closingAt[0] is read below.
      ASSERT_EQ(closingAt.size(), 1u);
      EXPECT_LE(closingAt[0] - start, 0.01 + FrameTime) << "the decision finishes after 0.01 s";
      break;
    case Outcome::Nothing:
      EXPECT_EQ(restarts, 0);
      EXPECT_TRUE(finishes.empty());
      break;
  }
}

// The name of each row becomes part of the test's name, so GoogleTest needs it to be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Decisions, SecondChanceDecisionTest,
    ::testing::Values(DecisionCase{"SkipReward", true, AdResult::REWARD, "EyeTest", Outcome::Won},
                      DecisionCase{"SkipNoReward", true, AdResult::NONE, "EyeTest", Outcome::Retried},
                      DecisionCase{"SkipError", true, AdResult::ERROR, "EyeTest", Outcome::Retried},
                      DecisionCase{"SkipNoThanks", true, std::nullopt, "", Outcome::Retried},
                      DecisionCase{"RetryReward", false, AdResult::REWARD, "EyeTest", Outcome::Retried},
                      DecisionCase{"RetryClosed", false, AdResult::CLOSE, "EyeTest", Outcome::Lost},
                      DecisionCase{"RetryNoThanks", false, std::nullopt, "", Outcome::Lost},
                      DecisionCase{"OtherMiniGame", false, AdResult::REWARD, "EarWax", Outcome::Nothing},
                      DecisionCase{"MicroGamePlacement", true, AdResult::REWARD, "Spinner", Outcome::Nothing}),
    [](const ::testing::TestParamInfo<DecisionCase>& info) { return std::string(info.param.name); });

// ---- keys and rewarded objects ----

TEST_F(MiniGameBaseTest, ACollectedKeyIsPlacedOnScreenThroughTheMiniGameCamera) {
  auto& cameraObject = world.CreateObject("Camera", &game->transform());
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  game->camera = &camera;
  auto& key = world.CreateObject("Key");
  key.transform().SetPosition({0.0f, 0.0f, 10.0f});

  game->CollectKey(key.transform());  // nobody listens: nothing to do

  // Stays empty until the handler runs, which keeps "never raised" apart from "raised with a
  // position of zero".
  std::optional<engine::Vector3> seen;
  game->InGameKeyCollected.Add([&](engine::Vector3 screen, engine::Quaternion) { seen = screen; });
  game->CollectKey(key.transform());
  ASSERT_TRUE(seen);
  // Computed with the same camera, so the test shows that the key's world position goes through
  // this camera, not that the projection itself is right. Depth and rotation are left unchecked.
  const engine::Vector3 expected = camera.WorldToScreenPoint({0.0f, 0.0f, 10.0f});
  EXPECT_FLOAT_EQ(seen->x, expected.x);
  EXPECT_FLOAT_EQ(seen->y, expected.y);
}

TEST_F(MiniGameBaseTest, RewardedObjectsAreValidOnlyWhenShowableAndSomethingIsLeftToWin) {
  world.CreateObject("GameDataManager").AddComponent<MiniGameSystem::Managers::GameDataManager>().Initialize();
  using MiniGameSystem::Managers::GameDataManager;
  game->_gameType = GD::MiniGameTypes::ToothRepair;
  // Item 0 is selected and so counts as won; the locked item 1 is the one thing left to win. Once
  // it is unlocked further down, nothing is left and the answer turns to false although the
  // sprites are still there.
  GameDataManager::SetRewardedItemData(GD::MiniGameTypes::ToothRepair, 0, GD::ItemStatus::Selected);
  GameDataManager::SetRewardedItemData(GD::MiniGameTypes::ToothRepair, 1, GD::ItemStatus::Lock);
  EXPECT_TRUE(game->IsRewardedObjectsValid());

  // From here on the game claims to have objects to show, and in 2D that claim needs at least one
  // sprite. Without the flag, as above, the missing sprites did not matter.
  game->_hasRewardedObjects = true;
  game->RewardedObjectsShowIs2D = true;
  EXPECT_FALSE(game->IsRewardedObjectsValid()) << "2D objects to show but no sprites";
  game->RewardedObjectSpritesHideable.Object = {"ToothRepair_Brush"};
  EXPECT_TRUE(game->IsRewardedObjectsValid());

  GameDataManager::SetRewardedItemData(GD::MiniGameTypes::ToothRepair, 1, GD::ItemStatus::Unlock);
  EXPECT_FALSE(game->IsRewardedObjectsValid()) << "everything is won already";
  game->_gameType = GD::MiniGameTypes::EyeTest;
  EXPECT_FALSE(game->IsRewardedObjectsValid()) << "a kind without rewarded items";
}

}  // namespace
}  // namespace clinic::testing
