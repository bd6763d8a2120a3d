// The game manager's start-up: waiting for the remote-configuration result,
// the template lists, and the fixed order of initialisation.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <tuple>

#include "core/animation/AnimationController.h"
#include "platform/render/ScreenState.h"
#include "tests/core/managers/LevelFlowFixture.h"

namespace clinic::testing {
namespace {

using GD::LevelIDs;

// Gives three playable levels to a start-up whose fetch result, template lists and scene each test
// puts in its own order.
class StartupTest : public LevelFlowTest {
 protected:
  StartupTest() {
    // In the built-in order these come as AHa, Sa, Aa.
    for (LevelIDs id : {LevelIDs::Aa, LevelIDs::Sa, LevelIDs::AHa}) {
      // The levels are registered in the reverse of the built-in order, so a play list that merely
      // followed registration would fail the comparisons.
      Level(id);
      PlayableKind(KindOf(id));
    }
  }
  std::vector<LevelIDs> PlayList() const {
    std::vector<LevelIDs> ids;
    for (const MGS::LevelData& level : levelManager->Levels()) ids.push_back(level.LevelID());
    return ids;
  }
};

// The play list expected whenever no usable level order arrives, narrowed to the three registered
// levels.
const std::vector<LevelIDs> BuiltInPlayList{LevelIDs::AHa, LevelIDs::Sa, LevelIDs::Aa};

using engine::sdk::FetchAnswer;
using engine::sdk::FetchOutcome;
using engine::sdk::RemoteValues;

// One fetch result and the play list it must lead to. A case with neither a default nor a fetched
// order falls back to the built-in one.
struct ResultCase {
  const char* name;
  RemoteValues defaults;  // the values the services layer applies at start
  FetchOutcome outcome;
  RemoteValues fetched;
  std::vector<LevelIDs> playList;
};

// One unknown id rejects the whole fetched order: "Aa","Zz" gives the built-in list and not a list
// of Aa alone. A failed fetch still uses the default order, so "Sa","Aa" leaves AHa out.
const ResultCase ResultCases[] = {
    {"FetchedOrder", {}, FetchOutcome::Success, {{"LevelOrder", R"("Aa","Sa")"}}, {LevelIDs::Aa, LevelIDs::Sa}},
    {"FetchedWithoutOrder", {}, FetchOutcome::Success, {}, BuiltInPlayList},
    {"FetchedOrderNamingAnUnknownLevel", {}, FetchOutcome::Success, {{"LevelOrder", R"("Aa","Zz")"}}, BuiltInPlayList},
    {"FailedFetchKeepsTheDefaultOrder",
     {{"LevelOrder", R"("Sa","Aa")"}},
     FetchOutcome::Failure,
     {},
     {LevelIDs::Sa, LevelIDs::Aa}},
    {"FailedFetchWithoutOrder", {}, FetchOutcome::Failure, {}, BuiltInPlayList},
};

// The result comes before the main scene starts (the usual case) or after it.
class RemoteResultTest : public StartupTest, public ::testing::WithParamInterface<std::tuple<ResultCase, bool>> {};

TEST_P(RemoteResultTest, StartsTheManagersWithTheLevelOrderOfTheResult) {
  const auto& [c, early] = GetParam();
  // Set before the services start, because that is when the defaults are applied.
  RemoteConfig().SetDefaults(c.defaults);
  // An answer delayed by one second is still outstanding after the three frames stepped in the
  // late branch.
  const FetchAnswer answer{c.outcome, c.fetched, early ? 0.0 : 1.0};
  RemoteConfig().SetFetchSource([answer] { return answer; });  // retries after a failure get the same
  StartServices();

  if (early) {
    WaitForFetchResult();
    BuildMainScene();
  } else {
    BuildMainScene();
    // The frames give the managers a chance to start too soon, which the two checks below would
    // catch.
    StepFrames(3);
    EXPECT_FALSE(MGS::GameManager::Initialized()) << "waits for the result";
    EXPECT_FALSE(MGS::LevelManager::HasSession());
    WaitForFetchResult();
  }

  // Both orders of events have to end in the same state, so these checks are shared by the two
  // branches.
  EXPECT_TRUE(MGS::GameManager::Initialized());
  EXPECT_EQ(PlayList(), c.playList);
  ASSERT_TRUE(MGS::LevelManager::HasSession());
  EXPECT_EQ(Session().CurrentLevelID(), c.playList.front());
}

// Five results times two timings make ten tests. The suffix keeps the names unique, as in
// FetchedOrderBeforeTheScene and FetchedOrderAfterTheScene.
INSTANTIATE_TEST_SUITE_P(Results, RemoteResultTest,
                         ::testing::Combine(::testing::ValuesIn(ResultCases), ::testing::Bool()), [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "BeforeTheScene" : "AfterTheScene");
                         });

TEST_F(StartupTest, ALaterResultDoesNothing) {
  FetchCompletes(true);
  BuildMainScene();
  // The count of loads is taken as a baseline, because a repeated initialisation would load the
  // level again while leaving the play list the same.
  const int loads = log.Count("LevelManager: loading level");
  FetchCompletes(true);
  EXPECT_EQ(log.Count("LevelManager: loading level"), loads);
  EXPECT_EQ(PlayList(), BuiltInPlayList);
}

TEST_F(StartupTest, ManagersWaitForBothTemplateListsWhicheverComesLast) {
  // After three frames the first list has arrived and the second has not; after five both have.
  // Starting on the first list alone would fail the checks in between.
  Assets().SetLoadMode(MiniGamesList, engine::LoadMode::AfterFrames(2));
  Assets().SetLoadMode(MicroGamesList, engine::LoadMode::AfterFrames(4));
  FetchCompletes(true);
  BuildMainScene();
  StepFrames(3);
  EXPECT_FALSE(MGS::GameManager::Initialized()) << "the micro-game list is still loading";
  EXPECT_FALSE(MGS::LevelManager::HasSession());
  StepFrames(2);
  EXPECT_TRUE(MGS::GameManager::Initialized());
  EXPECT_TRUE(MGS::LevelManager::HasSession());
}

// A way to spoil one of the two lists and the error it must leave. The change is a function on the
// fixture, so one case can alter an address and another a load mode.
struct BadListCase {
  const char* name;
  std::function<void(LevelFlowTest&)> breakIt;
  const char* message;
};

class BadTemplateListTest : public StartupTest, public ::testing::WithParamInterface<BadListCase> {};

TEST_P(BadTemplateListTest, StopsTheStartUp) {
  // The list is spoiled before the scene is built, since the managers ask for both lists during
  // start-up.
  GetParam().breakIt(*this);
  FetchCompletes(true);
  BuildMainScene();
  StepFrames(2);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, GetParam().message));
  // A missing list must leave the managers uninitialised rather than half started, even though the
  // fetch itself succeeded.
  EXPECT_FALSE(MGS::GameManager::Initialized());
  EXPECT_FALSE(MGS::LevelManager::HasSession());
}

// An address counts as invalid when it is empty or, as with " padded", starts with a space. Those
// cases stop before any load, while the other two have a valid address and fail in loading.
INSTANTIATE_TEST_SUITE_P(
    Lists, BadTemplateListTest,
    ::testing::Values(BadListCase{"MiniGameListAddress", [](LevelFlowTest& t) { t.miniGamesListAddress = ""; },
                                  "Address of mini games list is not valid"},
                      BadListCase{"MicroGameListAddress", [](LevelFlowTest& t) { t.microGamesListAddress = " padded"; },
                                  "Address of micro games list is not valid"},
                      BadListCase{"MiniGameListLoad",
                                  [](LevelFlowTest& t) {
                                    t.Assets().SetLoadMode(LevelFlowTest::MiniGamesList, engine::LoadMode::Fail());
                                  },
                                  "Loading asset from reference was not succeded!"},
                      BadListCase{"MicroGameListLoad",
                                  [](LevelFlowTest& t) {
                                    t.Assets().SetLoadMode(LevelFlowTest::MicroGamesList, engine::LoadMode::Fail(1));
                                  },
                                  "Loading asset from reference was not succeded!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTest, GivesStaticAccessToItsManagersWhileItLives) {
  FetchCompletes(true);
  BuildMainScene();
  EXPECT_EQ(MGS::GameManager::Instance(), gameManager);
  EXPECT_EQ(MGS::GameManager::LevelManager(), levelManager);
  EXPECT_EQ(MGS::GameManager::GameDataManager(), gameData);
  EXPECT_NE(MGS::GameManager::UIManager(), nullptr);
  EXPECT_NE(MGS::AssetsManager::Instance(), nullptr);
  EXPECT_NE(AnimationController::Instance(), nullptr);
  EXPECT_EQ(engine::Screen::targetFrameRate(), 60);
  // The fixture's own manager pointers must not be used after this, so the checks below go only
  // through the static accessors.
  world.Destroy(&gameManager->gameObject());
  StepFrames();
  // The accessors have to turn null with the object's end, or later callers would get a pointer to
  // a destroyed manager.
  EXPECT_EQ(MGS::GameManager::Instance(), nullptr);
  EXPECT_EQ(MGS::GameManager::LevelManager(), nullptr);
  EXPECT_FALSE(MGS::LevelManager::HasSession());
}

}  // namespace
}  // namespace clinic::testing
