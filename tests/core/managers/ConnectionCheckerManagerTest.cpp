// The no-connection gate of a level load: offline, the popup covers the game
// while the mini-game starts behind it, and the interstitial is asked for only
// once connectivity returns.
#include <gtest/gtest.h>

#include "platform/sdk/network/NetworkReachability.h"
#include "tests/core/managers/LevelFlowFixture.h"

namespace clinic::testing {
namespace {

namespace UI = MiniGameSystem::UI;
using GD::GameConfig;
using GD::LevelIDs;
using MGS::ConnectionCheckerManager;

// Stands in for the no-connection popup: counts its openings and closings.
class NoConnectionPopupStub : public UI::PopupUI {
 public:
  // Carries the type of the popup it replaces; the online test expects the manager to return this
  // very object.
  NoConnectionPopupStub() { _type = UI::PopupTypes::NoConnectionPopup; }
  int opens = 0;
  int closes = 0;

 protected:
  // Counted in the "before" hooks, so an opening or closing shows as soon as it begins.
  void OnBeforeOpen(const std::any&) override { ++opens; }
  void OnAfterOpen(const std::any&) override {}
  void OnBeforeClose() override { ++closes; }
  void OnAfterClose() override {}
};

class ConnectionCheckerManagerTest : public LevelFlowTest {
 protected:
  // The order matters: levels are listed before the main scene is built, the popup needs the UI
  // manager as its parent, and the fetch result comes last because the level load follows it.
  // Network state and the gate setting have to be chosen before this call if the first load is to
  // see them.
  void Start() {
    PlayableLevels({LevelIDs::AHa, LevelIDs::Sa});
    BuildMainScene();
    auto* ui = gameManager->gameObject().GetComponentInChildren<UI::UIManager>();
    popup = &world.CreateObject("NoConnection", &ui->transform()).AddComponent<NoConnectionPopupStub>();
    // A failed fetch is enough to let the load go on.
    FetchCompletes(false);
    StepFrames(2);
  }
  engine::sdk::NetworkReachability& Network() { return world.Get<engine::sdk::NetworkReachability>(); }
  // Counts requests to the recording ad manager.
  std::size_t Interstitials() const { return ads->interstitialRequests.size(); }

  NoConnectionPopupStub* popup = nullptr;
};

// Goes through one whole wait: the popup opens once, no ad is requested for 2 s, then the network
// returns and the popup closes with a single request. The last second shows that the request is
// not repeated.
TEST_F(ConnectionCheckerManagerTest, OfflineAtLoadTheGameStartsBehindThePopupAndTheAdWaitsForTheNetwork) {
  Network().SetOnline(false);
  Start();
  EXPECT_EQ(popup->opens, 1);
  EXPECT_TRUE(popup->IsOpen());
  EXPECT_EQ(UI::UIManager::ActivePopupType(), std::nullopt) << "the UI manager's record is left alone";
  EXPECT_NE(MGS::MiniGameSystemManager::CurrentMiniGameManager(), nullptr) << "the mini-game starts all the same";

  StepSeconds(2.0);
  EXPECT_EQ(Interstitials(), 0u);
  EXPECT_EQ(popup->opens, 1) << "one popup however long the wait";

  // Mobile data counts as being connected, just as SetOnline(true) does in the other tests.
  Network().SetReachability(engine::sdk::InternetReachability::ReachableViaCarrierDataNetwork);
  StepFrames(2);
  EXPECT_EQ(popup->closes, 1);
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_EQ(Interstitials(), 1u);
  StepSeconds(1.0);
  EXPECT_EQ(Interstitials(), 1u);
}

// The network is left at its initial state, which counts as online.
TEST_F(ConnectionCheckerManagerTest, OnlineTheAdIsAskedForAtOnceAndThePopupNeverOpens) {
  Start();
  EXPECT_EQ(ConnectionCheckerManager::Instance()->NoConnectionPopup(), popup);
  EXPECT_EQ(popup->opens, 0);
  EXPECT_EQ(popup->closes, 0) << "closing a popup that never opened does nothing";
  EXPECT_EQ(Interstitials(), 1u);
}

// The query count shows that the gate is decided first: the network is not even asked, and the ad
// is requested although it is offline.
TEST_F(ConnectionCheckerManagerTest, WithTheGateOffNobodyLooksAtTheNetwork) {
  GameConfig::SetNoConnectionPopupActive(false);
  Network().SetOnline(false);
  Start();
  EXPECT_EQ(popup->opens, 0);
  EXPECT_EQ(Network().QueryCount(), 0);
  EXPECT_EQ(Interstitials(), 1u);
}

// The first load is online and makes request 1. The second is held offline at that count, and
// reaches 2 after the network is back, so an earlier pass does not carry over.
TEST_F(ConnectionCheckerManagerTest, EachLoadWhileOfflineWaitsAgain) {
  Start();
  Network().SetOnline(false);
  FinishMiniGame();
  levelManager->LoadNextLevel();
  StepFrames(3);
  EXPECT_EQ(popup->opens, 1);
  EXPECT_EQ(Interstitials(), 1u);
  Network().SetOnline(true);
  StepFrames(2);
  EXPECT_EQ(Interstitials(), 2u);
}

// Repeats the steps of Start() without creating a popup. The missing popup is logged, but the ad
// is still held until the network returns, so the wait does not depend on having something to
// show.
TEST_F(ConnectionCheckerManagerTest, WithoutAPopupTheWaitStillEnds) {
  PlayableLevels({LevelIDs::AHa});
  Network().SetOnline(false);
  BuildMainScene();
  FetchCompletes(false);
  StepFrames(3);
  EXPECT_EQ(Interstitials(), 0u);
  EXPECT_TRUE(log.Contains("no no-connection popup"));
  Network().SetOnline(true);
  StepFrames(2);
  EXPECT_EQ(Interstitials(), 1u);
}

}  // namespace
}  // namespace clinic::testing
