#pragma once
// The StretchER corridor started by the real host (vibration on), with what a
// test looks at: the stretcher's parts, the IV bag's weight and the times the
// second chance was asked for.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/autoplay/PlayerFinger.h"
#include "app/autoplay/StretchERPlayer.h"
#include "minigames/stretch_er/CorridorPieces.h"
#include "minigames/stretch_er/PlayerCollisionBehaviour.h"
#include "minigames/stretch_er/SerumController.h"
#include "minigames/stretch_er/StretchERMiniGameManager.h"
#include "minigames/stretch_er/StretchERTemplate.h"
#include "minigames/stretch_er/StretcherController.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/minigames/common/HostedGameFixture.h"

namespace stretch_er_test {

namespace Game = MiniGames::StretchER_Minigame::StretchERScripts;
namespace Names = MiniGames::StretchER_Minigame::StretchERNames;
using MiniGames::StretchER_Minigame::StretchERSettings;

class StretchERTest : public clinic::testing::HostedGameFixture<Game::StretchERMiniGameManager> {
 protected:
  StretchERSettings settings;
  Game::StretcherController* controller = nullptr;
  Game::SerumController* serum = nullptr;
  // The second chance was asked for (the hosted game has no popups: the base logs the call).
  static constexpr std::string_view SecondChanceAsked = "no UI manager to open the second-chance popup";

  void StartGame() {
    Start(MiniGameSystem::GameData::MiniGameTypes::StretchER,
          MiniGames::StretchER_Minigame::StretchERTemplate(settings));
    if (!manager) return;
    controller = &Find<Game::StretcherController>();
    serum = &Find<Game::SerumController>();
  }

  engine::GameObject& Object(std::string_view name) {
    engine::GameObject* found = clinic::autoplay::PlayerFinger::FindUnder(*root, name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  engine::Transform& Runner() { return Object(Names::Runner).transform(); }
  engine::Transform& LookAt() { return Object(Names::LookAt).transform(); }
  float StretcherZ() { return Object(Names::Stretcher).transform().position().z; }
  bool Plays(std::string_view object, std::string_view state) {
    const auto* animator = Object(object).GetComponent<engine::Animator>();
    return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
  }
  // A touch that starts the run, held.
  void TouchToStart() {
    Run(0.2);  // the game on screen
    Down(ScreenCentre());
    Frame();
  }
  // The run started by a touch and left to go straight on.
  void RunStraight() {
    TouchToStart();
    Up(ScreenCentre());
    Frame();
  }
};

}  // namespace stretch_er_test
