// The level flow: play list, loading by address, skipping unplayable levels,
// the end of a level, the next level and its milestones, restarts.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/gamedata/GameDataBase.h"
#include "core/ui/GamePanelUI.h"
#include "tests/core/managers/LevelFlowFixture.h"

namespace clinic::testing {
namespace {

using GD::GameConfig;
using GD::LevelIDs;
using GD::MiniGameTypes;
using MiniGameSystem::GameData::GameDataBase;

// Tests arrange the level records, templates, order and saved preferences first and call Start()
// afterwards, because the first level is chosen and loaded from them while the scene starts.
class LevelManagerTest : public LevelFlowTest {
 protected:
  // Where templates load immediately, the first level is already in place when this returns, so
  // tests read Session() without stepping frames. Tests with delayed or failing loads step frames
  // afterwards.
  void Start() {
    FetchCompletes(false);
    BuildMainScene();
  }
  // Keeps the list's own order and its repeats, so a comparison checks order and count as well as
  // membership.
  std::vector<LevelIDs> PlayList() const {
    std::vector<LevelIDs> ids;
    for (const MGS::LevelData& level : levelManager->Levels()) ids.push_back(level.LevelID());
    return ids;
  }
  // The built-in order of 46 levels, every one playable.
  void BuiltInLevels() {
    // The parse comes first: LevelOrder() is read on the next line to decide which levels get a
    // record and a template.
    GameConfig::LevelOrderParse();
    PlayableLevels(GameConfig::LevelOrder());
  }
  // In the level sequence one such event goes out for each level skipped as unplayable, so the
  // count is also the number of skipped levels. A template whose load fails adds none.
  int NoMiniGameEvents() const { return analytics->Count("ZB_MGS_NoMinigame_Exception"); }
};

TEST_F(LevelManagerTest, PlayListFollowsTheLevelOrderAndDropsTheRest) {
  // All three levels get a record and a template, so the order alone can keep Ba out of the list.
  for (LevelIDs id : {LevelIDs::Sa, LevelIDs::AHa, LevelIDs::Ba}) {
    Level(id);
    PlayableKind(KindOf(id));
  }
  GameConfig::SetLevelOrder({LevelIDs::AHa, LevelIDs::Sa});
  Start();
  EXPECT_EQ(PlayList(), (std::vector<LevelIDs>{LevelIDs::AHa, LevelIDs::Sa}));

  std::vector<LevelIDs> played;
  // Three rounds over a list of two: indexes 0, 1 and 2 play places 0, 1 and 0, so the third round
  // shows the list wrapping around.
  for (int i = 0; i < 3; ++i) {
    played.push_back(Session().CurrentLevelID());
    FinishMiniGame();
    levelManager->LoadNextLevel();
  }
  EXPECT_EQ(played, (std::vector<LevelIDs>{LevelIDs::AHa, LevelIDs::Sa, LevelIDs::AHa})) << "Ba is never played";
}

// Ca is named in the order but has no record, so its place is dropped, while both places of Sa
// stay: three names give a list of two.
TEST_F(LevelManagerTest, AnOrderMayRepeatALevelAndNameOneWithoutARecord) {
  PlayableLevels({LevelIDs::Sa});
  GameConfig::SetLevelOrder({LevelIDs::Sa, LevelIDs::Ca, LevelIDs::Sa});
  Start();
  EXPECT_EQ(PlayList(), (std::vector<LevelIDs>{LevelIDs::Sa, LevelIDs::Sa}));
}

// Sa has a record but no place in the order, and Ca has a place but no record, so nothing is left
// to play.
TEST_F(LevelManagerTest, AnEmptyPlayListLoadsNothing) {
  PlayableLevels({LevelIDs::Sa});
  GameConfig::SetLevelOrder({LevelIDs::Ca});
  Start();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "No Levels Found!"));
  // Session() is checked separately because HasSession() is also false when a session object
  // exists but no level has loaded in it.
  EXPECT_EQ(MGS::LevelManager::Session(), nullptr);
  EXPECT_FALSE(MGS::LevelManager::HasSession());
}

// The index and the place in the list are separate values: 47 modulo 46 levels is place 1, while
// the session goes on counting from 47.
TEST_F(LevelManagerTest, ASavedLevelPastTheEndPlaysItsPlaceInTheListButKeepsItsIndex) {
  BuiltInLevels();
  ASSERT_EQ(levels->Levels.size(), 46u);
  Prefs().SetInt(GameDataBase::LEVELKEY, 47);
  Start();
  EXPECT_EQ(Session().CurrentLevelIndex(), 47);
  EXPECT_EQ(Session().ModdedLevelIndex(), 1);
  EXPECT_EQ(Session().CurrentLevelID(), GameConfig::LevelOrder()[1]);
}

// A missing token means that finishing this level must send nothing.
struct MilestoneCase {
  // Counted from 0, so 19 is the twentieth level and the next one loaded has index 20.
  int completedIndex;
  std::optional<std::string> token;
};

class MilestoneTest : public LevelManagerTest, public ::testing::WithParamInterface<MilestoneCase> {};

TEST_P(MilestoneTest, IsSentBeforeTheNextLevelLoads) {
  BuiltInLevels();
  Prefs().SetInt(GameDataBase::LEVELKEY, GetParam().completedIndex);
  Start();
  // Notes how many tokens had been sent at each load. A token sent only after the load would leave
  // a 0 here where 1 is expected, although the final token list would look the same.
  std::vector<std::size_t> tokensAtNextLoad;
  // Added after Start(), so the load of the first level is not noted and exactly one entry is
  // expected.
  MGS::LevelManager::LevelDataLoaded.Add([&](bool) { tokensAtNextLoad.push_back(Tokens().size()); });

  // The level is lost on purpose: a milestone counts levels finished, not levels won.
  FinishMiniGame(false);
  levelManager->LoadNextLevel();

  EXPECT_EQ(Session().CurrentLevelIndex(), GetParam().completedIndex + 1);
  const std::vector<std::string> expected =
      GetParam().token ? std::vector<std::string>{*GetParam().token} : std::vector<std::string>{};
  EXPECT_EQ(Tokens(), expected);
  EXPECT_EQ(tokensAtNextLoad, std::vector<std::size_t>{expected.size()});
}

// Indexes 18 and 20 check both sides of the milestone at 19. Index 65 is place 19 of the 46 levels
// (65 - 46), yet sends nothing, so milestones go by the running index and not by the place in the
// list.
INSTANTIATE_TEST_SUITE_P(NextLevels, MilestoneTest,
                         ::testing::Values(MilestoneCase{19, "k2p9wd"}, MilestoneCase{29, "m8t4zr"},
                                           MilestoneCase{39, "v5hc7n"}, MilestoneCase{59, "q9xe3g"},
                                           MilestoneCase{18, std::nullopt}, MilestoneCase{20, std::nullopt},
                                           MilestoneCase{65, std::nullopt}),
                         [](const auto& info) { return "AfterIndex" + std::to_string(info.param.completedIndex); });

// ---- levels whose template cannot be played ----

struct UnplayableCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything and reach the
  // fixture only through the argument.
  void (*breakAHa)(LevelFlowTest&);
};

// The helpers are public and static because the captureless lambdas of the case table, and
// TopLevelTest, which does not derive from this class, call them.
class UnplayableLevelTest : public LevelManagerTest, public ::testing::WithParamInterface<UnplayableCase> {
 public:
  // Load modes are set per address, so this has to spell the address the kind's template is loaded
  // from, or the mode would not apply to it.
  static std::string AddressOf(LevelIDs id) { return "Test/" + std::string(GD::ToString(KindOf(id))); }
  // A kind's numeric value is its index in MiniGamePrefabs.
  static std::size_t KindIndexOf(LevelIDs id) { return static_cast<std::size_t>(KindOf(id)); }
};

// AHa is at index 0 and is broken by the case; Sa at index 1 stays playable and has to take over
// without any call from the test.
TEST_P(UnplayableLevelTest, IsReportedAndTheNextLevelLoads) {
  PlayableLevels({LevelIDs::AHa, LevelIDs::Sa});
  GetParam().breakAHa(*this);
  Start();
  // Needed by the case that loads on the next frame; the others have already moved on to Sa inside
  // Start().
  StepFrames(3);

  // Asserted rather than expected, because the event is dereferenced below and exists only if one
  // was sent.
  ASSERT_EQ(NoMiniGameEvents(), 1);
  const auto* sent = analytics->Last("ZB_MGS_NoMinigame_Exception");
  ASSERT_TRUE(sent->Find("LevelIndex") && sent->Find("LevelTag"));
  EXPECT_EQ(*sent->Find("LevelIndex"), engine::sdk::AnalyticsParameterValue(0));
  EXPECT_EQ(*sent->Find("LevelTag"), engine::sdk::AnalyticsParameterValue(std::string("AHa")));
  EXPECT_EQ(sent->parameters.size(), 2u) << "no progress tracing";
  EXPECT_TRUE(log.Contains(engine::LogType::Exception, "NO COMPATIBLE MINI GAME, ABORTING!!"));
  ASSERT_TRUE(MGS::LevelManager::HasSession());
  // Skipping moves the session's index on too, from 0 to 1, not just the level that is played.
  EXPECT_EQ(Session().CurrentLevelIndex(), 1);
  EXPECT_EQ(Session().CurrentLevelID(), LevelIDs::Sa);
}

// AHa's kind has the higher value of the two, so a shorter list leaves only it out.
INSTANTIATE_TEST_SUITE_P(
    Templates, UnplayableLevelTest,
    ::testing::Values(
        UnplayableCase{"InvalidAddress",
                       [](LevelFlowTest& t) {
                         t.miniGames->MiniGamePrefabs[UnplayableLevelTest::KindIndexOf(LevelIDs::AHa)] = "";
                       }},
        UnplayableCase{"KindPastTheEndOfTheList",
                       [](LevelFlowTest& t) {
                         // The new size equals AHa's index, so the last valid index is one below
                         // it and the lookup has to check the range.
                         t.miniGames->MiniGamePrefabs.resize(UnplayableLevelTest::KindIndexOf(LevelIDs::AHa));
                       }},
        UnplayableCase{"TemplateWithoutMiniGameManager",
                       [](LevelFlowTest& t) {
                         // The address is valid and the load succeeds; the level turns out to be
                         // unplayable only when the loaded template is examined.
                         t.KindWithTemplate(LevelFlowTest::KindOf(LevelIDs::AHa), TemplateWithoutMiniGamePrefab());
                       }},
        UnplayableCase{"TemplateWithoutMiniGameManagerLoadedLater",
                       [](LevelFlowTest& t) {
                         t.KindWithTemplate(LevelFlowTest::KindOf(LevelIDs::AHa), TemplateWithoutMiniGamePrefab());
                         // The same template, but the load completes a frame later, so the skip
                         // starts from the completion after the LoadLevel call has returned.
                         t.Assets().SetLoadMode(UnplayableLevelTest::AddressOf(LevelIDs::AHa),
                                                engine::LoadMode::NextFrame());
                       }}),
    [](const auto& info) { return std::string(info.param.name); });

// 2147483647 is odd, so modulo 2 it gives place 1, and adding one to it would overflow an int.
constexpr int TopIndex = std::numeric_limits<int>::max();  // the second place of a list of two

struct TopLevelCase {
  const char* name;
  bool saPlayable;
  // The session's index once a playable level has loaded, which differs from the saved one when
  // the top place was skipped.
  int firstIndex;
  LevelIDs first;
  // The level index stored after that level is won.
  int saved;
};

class TopLevelTest : public LevelManagerTest, public ::testing::WithParamInterface<TopLevelCase> {};

// A saved level at the largest int held there and, when that place of the list
// could not be played, logged that none of the levels was playable.
TEST_P(TopLevelTest, MovesOnThroughTheListAndStaysPositive) {
  const TopLevelCase& c = GetParam();
  PlayableLevels({LevelIDs::AHa, LevelIDs::Sa});
  if (!c.saPlayable) miniGames->MiniGamePrefabs[UnplayableLevelTest::KindIndexOf(LevelIDs::Sa)] = "";
  Prefs().SetInt(GameDataBase::LEVELKEY, TopIndex);
  Start();
  StepFrames(3);
  ASSERT_TRUE(MGS::LevelManager::HasSession());
  EXPECT_EQ(Session().CurrentLevelIndex(), c.firstIndex);
  EXPECT_EQ(Session().CurrentLevelID(), c.first);

  FinishMiniGame(true);
  EXPECT_EQ(Prefs().GetInt(GameDataBase::LEVELKEY), c.saved);
  levelManager->LoadNextLevel();
  StepFrames(3);
  EXPECT_EQ(Session().CurrentLevelID(), LevelIDs::AHa) << "the place after Sa";
  EXPECT_GT(Session().CurrentLevelIndex(), 0);
  EXPECT_FALSE(log.Contains("none of the"));
}

// From the top index there is no next int, so the flow steps to TopIndex - 1, which is even and
// therefore AHa's place. With Sa playable, Sa is won at the top and TopIndex - 1 is saved. With Sa
// unplayable, AHa plays at TopIndex - 1, its win saves TopIndex, and the next load skips Sa and
// lands on AHa again.
INSTANTIATE_TEST_SUITE_P(
    SavedLevels, TopLevelTest,
    ::testing::Values(TopLevelCase{"EveryLevelPlayable", true, TopIndex, LevelIDs::Sa, TopIndex - 1},
                      TopLevelCase{"TopPlaceUnplayable", false, TopIndex - 1, LevelIDs::AHa, TopIndex}),
    [](const auto& info) { return std::string(info.param.name); });

// A failed load is handled apart from an unplayable template: an error is logged, no event goes
// out and the sequence stops. AHa is playable and second in the list, so it would load if the
// failure were treated as a skip.
TEST_F(LevelManagerTest, AFailedTemplateLoadLeavesTheLevelUnloaded) {
  PlayableLevels({LevelIDs::Sa, LevelIDs::AHa});
  Assets().SetLoadMode("Test/" + std::string(GD::ToString(KindOf(LevelIDs::Sa))), engine::LoadMode::Fail(1));
  Start();
  StepFrames(3);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Loading asset from reference was not succeded!"));
  EXPECT_FALSE(MGS::LevelManager::HasSession());
  EXPECT_EQ(NoMiniGameEvents(), 0);
  EXPECT_EQ(log.Count("LevelManager: loading level"), 1) << "the next level is not tried";
}

// No level of the list has a playable template: one pass over the list, one error, and
// each hand-over to the next level runs at the same stack depth.
class NoPlayableLevelTest : public LevelManagerTest, public ::testing::WithParamInterface<engine::LoadMode> {};

TEST_P(NoPlayableLevelTest, StopsAfterOnePassWithOneError) {
  BuiltInLevels();
  const std::vector<LevelIDs> order = GameConfig::LevelOrder();
  for (std::size_t i = 0; i < order.size(); ++i) {
    const MiniGameTypes kind = KindOf(order[i]);
    // Alternates the two kinds of failure, one found before a load and one found after it, so the
    // pass has to hand over between both paths.
    if (i % 2 == 0)
      miniGames->MiniGamePrefabs[static_cast<std::size_t>(kind)] = "";
    else
      KindWithTemplate(kind, TemplateWithoutMiniGamePrefab());
  }
  Assets().SetLoadMode(GetParam());
  std::vector<const void*> depths;
  // The handler refers to locals of this test, so it is unsubscribed from the shared log stream
  // before they go out of scope.
  const auto token = engine::LogStream::Default().Subscribe([&](const engine::LogEntry& entry) {
    // The address of this local stands for the stack depth at which the line was logged. If each
    // skipped level loaded the next one from inside its own call, the addresses would move from
    // level to level.
    int marker = 0;
    if (entry.message.starts_with("LevelManager: loading level")) depths.push_back(&marker);
  });
  Start();
  // Allows two frames per level and a few more, 97 for 46 levels, so a pass that wrongly started
  // over would have time to show up in the counts.
  StepFrames(static_cast<int>(order.size()) * 2 + 5);
  engine::LogStream::Default().Unsubscribe(token);

  // Exactly one event per level: fewer would mean the pass stopped early, more that it went round
  // again.
  EXPECT_EQ(NoMiniGameEvents(), static_cast<int>(levelManager->Levels().size()));
  EXPECT_EQ(log.Count("has a playable mini-game"), 1);
  EXPECT_FALSE(MGS::LevelManager::HasSession());
  ASSERT_FALSE(depths.empty());
  // With NextFrame, levels also load from the frame step instead of from Start(), so their depths
  // cannot be compared with the first.
  if (GetParam() == engine::LoadMode::Immediate()) {
    // Invalid addresses fail inside the call and templates without a mini-game inside their
    // completion: the whole pass runs within the first LoadLevel, each level no deeper than the first.
    EXPECT_EQ(depths.size(), levelManager->Levels().size());
    for (const void* depth : depths) EXPECT_EQ(depth, depths.front());
  }
}

INSTANTIATE_TEST_SUITE_P(Loads, NoPlayableLevelTest,
                         ::testing::Values(engine::LoadMode::Immediate(), engine::LoadMode::NextFrame()),
                         [](const auto& info) { return info.param.frames == 0 ? "Immediate" : "NextFrame"; });

// ---- restarts ----

TEST_F(LevelManagerTest, RestartsWhileTheFirstLevelLoadsAreIgnored) {
  PlayableLevels({LevelIDs::Sa});
  // Keeps the first load pending when Start() returns; the three frames stepped below let it
  // finish.
  Assets().SetLoadMode("Test/" + std::string(GD::ToString(KindOf(LevelIDs::Sa))), engine::LoadMode::AfterFrames(3));
  int restarts = 0;
  MGS::LevelManager::LevelRestarted.Add([&] { ++restarts; });
  Start();

  MiniGameSystem::UI::Panels::GamePanelUI::RestartLevelClicked.Raise();
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "a restart before any level has loaded is ignored"));
  StepFrames(3);
  ASSERT_TRUE(MGS::LevelManager::HasSession());
  EXPECT_EQ(restarts, 0);
  // The restart was dropped, not queued: no second load follows once the first one completes.
  EXPECT_EQ(log.Count("LevelManager: loading level"), 1);
}

TEST_F(LevelManagerTest, RestartsWhenNoLevelCouldLoadAreIgnored) {
  PlayableLevels({LevelIDs::Sa});
  // With an empty list every kind is out of range, so no level can load.
  miniGames->MiniGamePrefabs.clear();
  int restarts = 0;
  MGS::LevelManager::LevelRestarted.Add([&] { ++restarts; });
  Start();
  // The failed attempt logs a loading line as well, so the count is taken after Start() and must
  // not grow.
  const int loads = log.Count("LevelManager: loading level");

  // Four requests by four routes, the panel button, the two restart events and LoadNextLevel, and
  // each is expected to log its own warning.
  MiniGameSystem::UI::Panels::GamePanelUI::RestartLevelClicked.Raise();
  MGS::MiniGameSystemManager::MiniGameRestartedWithoutOwnRestartOption.Raise();
  MGS::MiniGameSystemManager::MiniGameRestartedWithHasOwnRestartOption.Raise();
  levelManager->LoadNextLevel();

  EXPECT_EQ(restarts, 0);
  EXPECT_EQ(log.Count("LevelManager: loading level"), loads);
  EXPECT_EQ(log.Count("before any level has loaded is ignored"), 4);
}

// The first two restart routes announce the restart and then reload the level. The third, for a
// mini-game with its own restart option, is only announced, so the journal ends with "restarted"
// and no load.
TEST_F(LevelManagerTest, ARestartReloadsTheSameLevelAsRestarted) {
  PlayableLevels({LevelIDs::Sa, LevelIDs::AHa});
  Prefs().SetInt(GameDataBase::LEVELKEY, 1);
  std::vector<std::string> journal;
  MGS::LevelManager::LevelRestarted.Add([&] { journal.push_back("restarted"); });
  // Added before Start() so that the first load, which is not a restart, is noted as well.
  MGS::LevelManager::LevelDataLoaded.Add([&](bool restarted) {
    journal.push_back(fmt::format("loaded {} {}", MGS::LevelManager::Session()->CurrentLevelIndex(), restarted));
  });
  Start();

  MiniGameSystem::UI::Panels::GamePanelUI::RestartLevelClicked.Raise();
  MGS::MiniGameSystemManager::MiniGameRestartedWithoutOwnRestartOption.Raise();
  MGS::MiniGameSystemManager::MiniGameRestartedWithHasOwnRestartOption.Raise();

  EXPECT_EQ(journal, (std::vector<std::string>{"loaded 1 false", "restarted", "loaded 1 true", "restarted",
                                               "loaded 1 true", "restarted"}));
  // One start and two reloads make three requests; the third restart loads nothing and so asks for
  // nothing.
  EXPECT_EQ(ads->interstitialRequests, std::vector<std::string>(3, "")) << "every load asks, restarts included";
}

// Each reload has to drop the previous run's subscriptions; if the two earlier runs still
// listened, a single finish would complete the level three times.
TEST_F(LevelManagerTest, ARestartedLevelEndsOnce) {
  PlayableLevels({LevelIDs::Sa});
  int completions = 0;
  Start();
  MGS::LevelManager::LevelSessionCompleted.Add([&](const MGS::MiniGameFinishArray&) { ++completions; });
  MiniGameSystem::UI::Panels::GamePanelUI::RestartLevelClicked.Raise();
  MiniGameSystem::UI::Panels::GamePanelUI::RestartLevelClicked.Raise();
  FinishMiniGame();
  EXPECT_EQ(completions, 1);
}

// ---- the end of a level ----

TEST_F(LevelManagerTest, TheLevelCompletePopupSeesTheValuesFromBeforeTheSave) {
  PlayableLevels({LevelIDs::Sa, LevelIDs::AHa});
  // Index 3 in a list of two is place 1, which is AHa.
  Prefs().SetInt(GameDataBase::LEVELKEY, 3);
  Prefs().SetInt(GameDataBase::SCOREKEY, 120);
  struct Seen {
    int level, score, played;
  };
  std::optional<Seen> atPopup;
  // The popup is caught through its log line, and the handler reads the stored values at that very
  // moment. If the line never comes, atPopup stays empty and the assertion below fails.
  const auto token = engine::LogStream::Default().Subscribe([&](const engine::LogEntry& entry) {
    if (entry.message.find("ChangeToPopup(LevelCompletePopup)") != std::string::npos)
      atPopup = Seen{MGS::GameDataManager::CurrentLevel(), MGS::GameDataManager::Score(),
                     engine::Preferences::GetInt("MiniGamePlayed_AH", 0)};
  });
  Start();
  ASSERT_EQ(Session().CurrentLevelID(), LevelIDs::AHa);
  // Points scored during play are held back until the level is saved: the popup still sees 120,
  // and the save makes it 150.
  MGS::MiniGameSystemManager::MiniGameScored.Raise(30, {});

  FinishMiniGame(false);
  engine::LogStream::Default().Unsubscribe(token);

  ASSERT_TRUE(atPopup);
  EXPECT_EQ(atPopup->level, 3);
  EXPECT_EQ(atPopup->score, 120);
  EXPECT_EQ(atPopup->played, 0);
  EXPECT_EQ(MGS::GameDataManager::CurrentLevel(), 4) << "a lost level advances too";
  EXPECT_EQ(MGS::GameDataManager::Score(), 150);
  EXPECT_EQ(engine::Preferences::GetInt("MiniGamePlayed_AH", 0), 1);
}

// The handler is added after Start(), so only the second load is noted, and its false shows that
// moving on is not flagged as a restart.
TEST_F(LevelManagerTest, LoadNextLevelLoadsTheFollowingIndex) {
  PlayableLevels({LevelIDs::Sa, LevelIDs::AHa});
  Start();
  std::vector<bool> loads;
  MGS::LevelManager::LevelDataLoaded.Add([&](bool restarted) { loads.push_back(restarted); });
  FinishMiniGame();
  levelManager->LoadNextLevel();
  EXPECT_EQ(Session().CurrentLevelIndex(), 1);
  EXPECT_EQ(Session().CurrentLevelID(), LevelIDs::AHa);
  EXPECT_EQ(loads, std::vector<bool>{false});
}

// The event is raised twice for one loaded level, and the second is not passed on.
TEST_F(LevelManagerTest, TheStartOfTheMiniGameIsRelayedOnce) {
  PlayableLevels({LevelIDs::Sa});
  Start();
  int starts = 0;
  MGS::LevelManager::LevelSessionStarted.Add([&] { ++starts; });
  MGS::MiniGameSystemManager::MiniGameStarted.Raise(KindOf(LevelIDs::Sa));
  MGS::MiniGameSystemManager::MiniGameStarted.Raise(KindOf(LevelIDs::Sa));
  EXPECT_EQ(starts, 1);
}

TEST_F(LevelManagerTest, TheServicesLayerReadsTheProgressByName) {
  PlayableLevels({LevelIDs::Sa, LevelIDs::AHa});
  Prefs().SetInt(GameDataBase::LEVELKEY, 3);
  // The lookup goes by string, so renaming the class or one of these properties compiles but
  // breaks the reader at run time.
  const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find("MiniGameSystem.Managers.LevelManager");
  ASSERT_NE(type, nullptr);
  auto read = [&](const char* name) { return type->FindProperty(name)->get(); };
  EXPECT_FALSE(std::any_cast<bool>(read("HasSession")));
  // Before a level has loaded the property gives an empty value rather than 0, which would look
  // like the first level.
  EXPECT_FALSE(read("CurrentLevelIndex").has_value());

  Start();

  EXPECT_TRUE(std::any_cast<bool>(read("HasSession")));
  // any_cast accepts only the exact type, so these lines also fix what readers get: an int index,
  // and the id as a string instead of the enum.
  EXPECT_EQ(std::any_cast<int>(read("CurrentLevelIndex")), 3);
  EXPECT_EQ(std::any_cast<std::string>(read("CurrentLevelID")), "AHa");
}

}  // namespace
}  // namespace clinic::testing
