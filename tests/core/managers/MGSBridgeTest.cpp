// The callable mode: a host world calls mini-games by kind and variant through
// the bridge, and play returns to it; and the level-end keys of the normal flow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gamedata/GameDataBase.h"
#include "core/managers/MGSBridge.h"
#include "core/managers/TikTokEventKeyHolder.h"
#include "platform/render/Light.h"
#include "services/ads/OV_AdUtility.h"
#include "tests/core/managers/LevelFlowFixture.h"

namespace clinic::testing {
namespace {

using GD::LevelIDs;
using GD::MiniGameTypes;
using MGS::MiniGameSystemManager;

// A host world that notes what the bridge asked of it.
class TestHostWorld : public MGS::CallableMGSMainWorld {
 public:
  // Kept in call order, so tests can check the sequence, or just the last call.
  std::vector<std::string> calls;
  void Enable() override { calls.push_back("Enable"); }
  void Disable() override { calls.push_back("Disable"); }
  void Initialize() override { calls.push_back("Initialize"); }
  void RefreshWorld() override { calls.push_back("RefreshWorld"); }
};

// The pointers below stay null until StartCallable() has run, so a test reads them only after
// that.
class MGSBridgeTest : public LevelFlowTest {
 protected:
  // The main scene with a bridge and its host world; the managers start at once.
  void StartCallable() {
    // Built first because the bridge is placed under the game manager's transform.
    BuildMainScene();
    world.Construct([&] {
      engine::GameObject& hostRoot = world.CreateObject("HostWorld");
      host = &hostRoot.AddComponent<TestHostWorld>();
      host->_camera = &world.CreateObject("HostCamera", &hostRoot.transform()).AddComponent<engine::Camera>();
      light = &world.CreateObject("HostLight").AddComponent<engine::Light>();
      host->_light = light;
      bridge = &world.CreateObject("MGSBridge", &gameManager->transform()).AddComponent<MGS::MGSBridge>();
      // Linked before the managers start, since the game starts in this host world.
      bridge->_callableMGSMainWorld = host;
    });
    // Comes last here, while the tests without a bridge call it before building the scene: the
    // bridge has to exist when the managers start, or the game would not be in the callable mode.
    FetchCompletes(false);
  }
  // Calls a kind's variant and steps past the host world's snapshot and the start frame.
  void Call(MiniGameTypes type, int variant) {
    bridge->LoadLevel(type, variant, false);
    // The host world stays up for 0.5 s before the mini-game takes over, so a shorter step would
    // find no mini-game yet.
    StepSeconds(0.6);
  }
  // Sa and Sb share this kind: variant 0 is Sa and variant 1 is Sb.
  MiniGameTypes KindOfSa() const { return KindOf(LevelIDs::Sa); }

  TestHostWorld* host = nullptr;
  engine::Light* light = nullptr;
  MGS::MGSBridge* bridge = nullptr;
};

TEST_F(MGSBridgeTest, TheGameStartsInTheHostWorldWithTheWholeLevelList) {
  PlayableLevels({LevelIDs::Sa});
  Level(LevelIDs::Ca);  // not in the order: kept in the callable mode
  StartCallable();
  StepFrames(3);

  EXPECT_TRUE(MGS::GameManager::IsCallableMGS());
  EXPECT_EQ(MGS::MGSBridge::Instance(), bridge);
  EXPECT_EQ(host->calls, (std::vector<std::string>{"Initialize", "Enable"}));
  // Both Sa and Ca are listed. The normal level sequence would drop Ca, because the order does not
  // name it.
  EXPECT_EQ(levelManager->Levels().size(), 2u);
  ASSERT_NE(MGS::LevelManager::Session(), nullptr);
  // A session object exists from the start in this mode, so a null check alone does not tell
  // whether a level is loaded.
  EXPECT_FALSE(MGS::LevelManager::HasSession()) << "no level has loaded";
  EXPECT_EQ(MiniGameSystemManager::CurrentMiniGameManager(), nullptr);
}

TEST_F(MGSBridgeTest, ACalledVariantPlaysAfterTheHostWorldsSnapshotAndSendsNoLevelAnalytics) {
  PlayableLevels({LevelIDs::Sa, LevelIDs::Sb});
  StartCallable();
  // Keys exist for the numbers a level-end lookup would use for index 0 or 1, so the empty token
  // list below means that no lookup took place, not that no key matched.
  gameManager->_tikTokEventKeyHolder =
      std::make_shared<MGS::TikTokEventKeyHolder>(MGS::TikTokEventKeyHolder{{{1, "key-one"}, {2, "key-two"}}});

  bridge->LoadLevel(KindOfSa(), 1, false);
  // At 0.4 s the snapshot is still pending; the next 0.2 s pass the 0.5 s mark.
  StepSeconds(0.4);
  EXPECT_TRUE(host->gameObject().activeSelf()) << "the host world's last frame is kept for 0.5 s first";
  StepSeconds(0.2);
  EXPECT_FALSE(host->gameObject().activeSelf());
  auto* game = dynamic_cast<TestMiniGameManager*>(MiniGameSystemManager::CurrentMiniGameManager());
  ASSERT_NE(game, nullptr);
  // The mini-game receives the variant number, not a place in the level list.
  EXPECT_EQ(game->activatedLevelIndex, 1);
  EXPECT_EQ(Session().CurrentLevelID(), LevelIDs::Sb);

  game->FinishMiniGame(true, 0.0f);
  StepSeconds(2.0);
  EXPECT_EQ(MiniGameSystemManager::CurrentMiniGameManager(), nullptr);
  EXPECT_EQ(analytics->Count("GD_LevelComplete"), 0);
  EXPECT_TRUE(Tokens().empty()) << "the level-end keys belong to the level sequence";

  // Cleared so that only what closing the popup causes is compared. The host is switched on again
  // and refreshed, without another Enable or Initialize.
  host->calls.clear();
  bridge->OnLevelEndPopupClosed();
  EXPECT_TRUE(host->gameObject().activeSelf());
  EXPECT_EQ(host->calls, (std::vector<std::string>{"RefreshWorld"}));
}

TEST_F(MGSBridgeTest, ReturningToTheHostWorldDisposesTheMiniGameAsTheHostDoes) {
  PlayableKind(KindOfSa());
  Level(LevelIDs::Sa);
  GD::GameConfig::SetLevelOrder({LevelIDs::Sa});
  // Replaces the kind's template with one that has a fail screen, which adds a rewarded-ad handler
  // that has to be gone after the return.
  miniGames->MiniGamePrefabs[static_cast<std::size_t>(KindOfSa())] = "Test/FailScreenGame";
  RegisterTestMiniGame(Assets(), "Test/FailScreenGame", [](TestMiniGameManager& m) { m.hasFailScreen = true; });
  StartCallable();
  // Counted before the call. The later check that the number went up makes sure there is a handler
  // to remove, so the final comparison cannot pass by accident.
  const std::size_t adHandlersBefore = Zembrio::Orvelle::OV_AdUtility::OnRewardedAdWatched.Count();
  Call(KindOfSa(), 0);
  // A weak reference does not keep the mini-game alive, so it turns empty once the object is
  // destroyed.
  engine::Weak<MiniGameSystem::MiniGameManager> game = MiniGameSystemManager::CurrentMiniGameManager();
  ASSERT_TRUE(game);
  ASSERT_GT(Zembrio::Orvelle::OV_AdUtility::OnRewardedAdWatched.Count(), adHandlersBefore);
  // Switched off by hand so that the return has to switch it on again for the check below to pass.
  light->gameObject().SetActive(false);

  bridge->ReturnToMainWorld(game.Get(), false);
  StepSeconds(0.4);
  EXPECT_TRUE(game) << "without a transition the snapshot still takes 0.5 s";
  EXPECT_FALSE(host->gameObject().activeSelf());
  StepSeconds(0.2);

  EXPECT_FALSE(game);
  EXPECT_EQ(MiniGameSystemManager::CurrentMiniGameManager(), nullptr);
  EXPECT_EQ(Zembrio::Orvelle::OV_AdUtility::OnRewardedAdWatched.Count(), adHandlersBefore);
  EXPECT_TRUE(host->gameObject().activeSelf());
  EXPECT_TRUE(light->gameObject().activeSelf());
  EXPECT_EQ(host->calls.back(), "RefreshWorld");
  EXPECT_EQ(analytics->Count("GD_LevelComplete"), 0);

  // The host can call again; the disposed run leaves nothing behind that answers.
  Call(KindOfSa(), 0);
  EXPECT_NE(MiniGameSystemManager::CurrentMiniGameManager(), nullptr);
}

TEST_F(MGSBridgeTest, ARestartReloadsTheCalledVariant) {
  PlayableLevels({LevelIDs::Sa, LevelIDs::Sb});
  // The bridge restarts the kind the running mini-game says it is.
  RegisterTestMiniGame(Assets(), "Test/" + std::string(GD::ToString(KindOfSa())),
                       [kind = KindOfSa()](TestMiniGameManager& m) { m._gameType = kind; });
  StartCallable();
  Call(KindOfSa(), 1);
  // Both handlers are added after the first call has loaded, so they note only the restart.
  int restarts = 0;
  MGS::LevelManager::LevelRestarted.Add([&] { ++restarts; });
  std::vector<bool> loads;
  MGS::LevelManager::LevelDataLoaded.Add([&](bool restarted) { loads.push_back(restarted); });

  bridge->RestartLevel(*MiniGameSystemManager::CurrentMiniGameManager(), 1);
  // A few frames are enough, because a restart stays in the mini-game and does not wait for a host
  // world snapshot.
  StepFrames(3);
  EXPECT_EQ(restarts, 1);
  // Exactly one load, flagged as a restart, so the restart does not also run as a fresh call.
  EXPECT_EQ(loads, (std::vector<bool>{true}));
  auto* game = dynamic_cast<TestMiniGameManager*>(MiniGameSystemManager::CurrentMiniGameManager());
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->activatedLevelIndex, 1);
}

struct FailedCallCase {
  const char* name;
  // The variant to call; the level records hold only Sa, which is variant 0.
  int variant;
  // The kind is passed in because a captureless function sees only the LevelFlowTest part of the
  // fixture, which has no KindOfSa().
  void (*arrange)(LevelFlowTest&, MiniGameTypes);
};

class FailedCallTest : public MGSBridgeTest, public ::testing::WithParamInterface<FailedCallCase> {};

TEST_P(FailedCallTest, LogsSendsTheExceptionEventAndReturnsToTheHostWorld) {
  PlayableLevels({LevelIDs::Sa});
  // Runs after the levels are made playable, because it breaks what that call set up, and before
  // the scene starts.
  GetParam().arrange(*this, KindOfSa());
  StartCallable();
  Call(KindOfSa(), GetParam().variant);
  // Gives a load that fails late time to report and to bring the host world back.
  StepFrames(3);

  // Here a failed template load sends the event too, unlike in the level sequence, where it only
  // logs an error.
  EXPECT_EQ(analytics->Count("ZB_MGS_NoMinigame_Exception"), 1);
  EXPECT_TRUE(log.Contains(engine::LogType::Exception, "NO COMPATIBLE MINI GAME, ABORTING!!"));
  EXPECT_TRUE(host->gameObject().activeSelf()) << "the call ends in the host world";
  EXPECT_EQ(host->calls.back(), "RefreshWorld");
  EXPECT_FALSE(MGS::LevelManager::HasSession());
  EXPECT_EQ(MiniGameSystemManager::CurrentMiniGameManager(), nullptr);
  EXPECT_EQ(log.Count("LevelManager: loading level"), 0) << "no level of the sequence is tried instead";
}

// The cases fail at successive steps: no record for variant 5, no address for the kind, a loaded
// template without a manager, and a load that fails. All of them have to end in the same state.
INSTANTIATE_TEST_SUITE_P(
    Calls, FailedCallTest,
    ::testing::Values(FailedCallCase{"NoRecordOfThatVariant", 5, [](LevelFlowTest&, MiniGameTypes) {}},
                      FailedCallCase{"NoTemplateAddress", 0,
                                     [](LevelFlowTest& t, MiniGameTypes kind) {
                                       t.miniGames->MiniGamePrefabs[static_cast<std::size_t>(kind)] = "";
                                     }},
                      FailedCallCase{"TemplateWithoutMiniGameManager", 0,
                                     [](LevelFlowTest& t, MiniGameTypes kind) {
                                       t.KindWithTemplate(kind, TemplateWithoutMiniGamePrefab());
                                     }},
                      FailedCallCase{"TemplateLoadFails", 0,
                                     [](LevelFlowTest& t, MiniGameTypes kind) {
                                       t.Assets().SetLoadMode("Test/" + std::string(GD::ToString(kind)),
                                                              engine::LoadMode::Fail(1));
                                     }}),
    [](const auto& info) { return std::string(info.param.name); });

// No level ends here, so the score can reach 42 only if each call stores its amount itself. The
// event carries the amount gained, 30 and then 12, and not the running total.
TEST_F(MGSBridgeTest, HostWorldMoneyIsSavedAtOnce) {
  PlayableLevels({LevelIDs::Sa});
  StartCallable();
  std::vector<int> gains;
  MGS::GameDataManager::RealScoreUpdated.Add([&](int amount, const GD::FeedbackTypes&) { gains.push_back(amount); });
  bridge->MiniGameRelatedScore(30);
  bridge->NonMiniGameRelatedScore(12);
  EXPECT_EQ(gains, (std::vector<int>{30, 12}));
  EXPECT_EQ(MGS::GameDataManager::Score(), 42);
}

TEST_F(MGSBridgeTest, CallsOutsideTheCallableModeDoNothing) {
  PlayableLevels({LevelIDs::Sa, LevelIDs::Sb});
  FetchCompletes(false);
  BuildMainScene();
  StepFrames(3);
  ASSERT_FALSE(MGS::GameManager::IsCallableMGS());
  const LevelIDs playing = Session().CurrentLevelID();
  // Sb is variant 1 of this kind and is playable, so if either call took effect the level would
  // change from Sa to Sb.
  levelManager->LoadLevelForCallableMGS(KindOfSa(), 1, false);
  levelManager->RestartLevelForCallableMGS(KindOfSa(), 1);
  StepFrames(3);
  EXPECT_EQ(Session().CurrentLevelID(), playing);
}

// ---- level-end attribution keys of the level sequence ----

struct KeyCase {
  // Counted from 0, while the holder's keys are numbered from 1: index 4 looks up number 5.
  int levelIndex;
  bool won;
  std::vector<std::string> sent;
};

class LevelEndKeyTest : public LevelFlowTest, public ::testing::WithParamInterface<KeyCase> {};

// With one level in the list every index plays Sa, so only the saved index decides which key is
// sent.
TEST_P(LevelEndKeyTest, APairGoesOutAtTheEndOfItsLevelWonOrLost) {
  PlayableLevels({LevelIDs::Sa});
  Prefs().SetInt(std::string(MiniGameSystem::GameData::GameDataBase::LEVELKEY), GetParam().levelIndex);
  FetchCompletes(false);
  BuildMainScene();
  // Number 5 is listed twice and only its first key goes out, so the order of entries matters when
  // numbers repeat.
  gameManager->_tikTokEventKeyHolder = std::make_shared<MGS::TikTokEventKeyHolder>(
      MGS::TikTokEventKeyHolder{{{5, "key-five"}, {5, "second-five"}, {6, "key-six"}}});
  StepFrames(3);
  MiniGameSystem::MiniGameManager* game = MiniGameSystemManager::CurrentMiniGameManager();
  ASSERT_NE(game, nullptr);
  game->FinishMiniGame(GetParam().won, 0.0f);
  StepSeconds(2.0);

  // The completion event is sent in every case, so an empty token list means that no key matched,
  // not that the level failed to end.
  ASSERT_EQ(analytics->Count("GD_LevelComplete"), 1);
  EXPECT_EQ(Tokens(), GetParam().sent);
}

// Index 4 sends the key for 5 whether won or lost, and index 5 the key for 6. Indexes 3 and 0 look
// up 4 and 1, which have no entry, so nothing is sent.
INSTANTIATE_TEST_SUITE_P(Levels, LevelEndKeyTest,
                         ::testing::Values(KeyCase{4, true, {"key-five"}}, KeyCase{4, false, {"key-five"}},
                                           KeyCase{5, true, {"key-six"}}, KeyCase{3, true, {}}, KeyCase{0, false, {}}));

// The holder is left unset, so the end of the level has to cope without one: the completion event
// still goes out and no token does.
TEST_F(LevelFlowTest, NoKeyHolderSendsNoKey) {
  PlayableLevels({LevelIDs::Sa});
  FetchCompletes(false);
  BuildMainScene();
  StepFrames(3);
  MiniGameSystemManager::CurrentMiniGameManager()->FinishMiniGame(true, 0.0f);
  StepSeconds(2.0);
  EXPECT_EQ(analytics->Count("GD_LevelComplete"), 1);
  EXPECT_TRUE(Tokens().empty());
}

}  // namespace
}  // namespace clinic::testing
