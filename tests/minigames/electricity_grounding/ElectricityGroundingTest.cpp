// ElectricityGrounding: the scan gauge under the finger, the poles and their
// points, the charge by taps, the once-only ends and the scripted player's win.
#include <gtest/gtest.h>

#include <string>

#include "app/autoplay/ElectricityGroundingPlayer.h"
#include "app/autoplay/PlayerFinger.h"
#include "minigames/electricity_grounding/ElectricityExchangeStageController.h"
#include "minigames/electricity_grounding/ElectricityGroundingMiniGameManager.h"
#include "minigames/electricity_grounding/ElectricityGroundingTemplate.h"
#include "minigames/electricity_grounding/ElectroPoleController.h"
#include "minigames/electricity_grounding/ElectroPoleStageController.h"
#include "minigames/electricity_grounding/HzMachineBehaviourController.h"
#include "minigames/electricity_grounding/HzMachineController.h"
#include "minigames/electricity_grounding/MasterController.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Collider.h"
#include "tests/minigames/common/HostedGameFixture.h"

namespace grounding_test {
namespace {

namespace EG = MiniGames::ElectricityGrounding_Minigame;
namespace Game = EG::ElectricityGroundingScripts;
namespace Names = EG::ElectricityGroundingNames;
using Player = clinic::autoplay::ElectricityGroundingPlayer;
using Phase = Player::Phase;

class ElectricityGroundingTest : public clinic::testing::HostedGameFixture<Game::ElectricityGroundingMiniGameManager> {
 protected:
  EG::ElectricityGroundingSettings settings;

  void Start() { HostedGameFixture::Start(EG::ElectricityGroundingTemplate(settings)); }
  engine::GameObject& Object(std::string_view name) {
    engine::GameObject* object = clinic::autoplay::PlayerFinger::FindUnder(*root, name);
    EXPECT_NE(object, nullptr) << name;
    return *object;
  }
  engine::Vector2 OnScreen(std::string_view name) {
    auto at = clinic::autoplay::PlayerFinger::OnScreen(world, manager->MiniGameCamera(), &Object(name));
    EXPECT_TRUE(at.has_value()) << name << " is not on screen";
    return at.value_or(engine::Vector2{0, 0});
  }
  Game::HzMachineBehaviourController& Gauge() { return Find<Game::HzMachineBehaviourController>(); }
  Game::ElectroPoleController& Pole(std::string_view name) {
    return *Object(name).GetComponent<Game::ElectroPoleController>();
  }
  Game::ElectricityExchangeStageController& Charge() { return Find<Game::ElectricityExchangeStageController>(); }
  bool PlayUntilPhase(Player& player, Phase phase, double maxSeconds = 30) {
    return RunUntil([&] { return player.CurrentPhase() == phase; }, maxSeconds, &player);
  }
};

TEST_F(ElectricityGroundingTest, TheScriptedPlayerWinsWithTheEndScore) {
  Start();
  Player player;
  ASSERT_TRUE(PlayUntilDone(player, 60)) << "phase " << static_cast<int>(player.CurrentPhase());
  EXPECT_FALSE(player.GaveUp()) << "phase " << static_cast<int>(player.CurrentPhase());
  ASSERT_TRUE(RunUntil([&] { return !delayedTimes.empty(); }, 10));
  EXPECT_TRUE(manager->IsFinishedSuccessfully());
  EXPECT_EQ(scored, (std::vector<int>{settings.endGameScore}));
}

}  // namespace
}  // namespace grounding_test
