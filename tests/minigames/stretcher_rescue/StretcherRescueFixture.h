/*
 * Starts the StretcherRescue room in the shared hosted-game fixture and gives the tests named
 * access to its objects. A test first changes the settings if it needs another layout, then calls
 * StartGame, which builds the room's template from them. After that it looks objects up by name
 * under the root, taps them, and compares positions and the reports noted by the base fixture.
 */
#pragma once
// The StretcherRescue room started by the real host (vibration on), with the
// stretchers a test taps and the reports it notes.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/autoplay/PlayerFinger.h"
#include "app/autoplay/StretcherRescuePlayer.h"
#include "minigames/stretcher_rescue/StretcherBehaviour.h"
#include "minigames/stretcher_rescue/StretcherGameplayManager.h"
#include "minigames/stretcher_rescue/StretcherMinigameManager.h"
#include "minigames/stretcher_rescue/StretcherRescueTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/PhysicsRaycaster.h"
#include "tests/minigames/common/HostedGameFixture.h"

namespace stretcher_rescue_test {

namespace Game = MiniGames::StretcherRescue_Minigame::StretcherRescueScripts;
namespace Names = MiniGames::StretcherRescue_Minigame::StretcherRescueNames;
using MiniGames::StretcherRescue_Minigame::StretcherRescueSettings;
using MiniGames::StretcherRescue_Minigame::StretcherRescueStretcherSettings;

class StretcherRescueTest : public clinic::testing::HostedGameFixture<Game::StretcherMinigameManager> {
 protected:
  // Changes count only before StartGame, where the template is made from these values.
  StretcherRescueSettings settings;
  void StartGame() {
    Start(MiniGameSystem::GameData::MiniGameTypes::StretcherRescue,
          MiniGames::StretcherRescue_Minigame::StretcherRescueTemplate(settings));
  }

  engine::GameObject& Object(std::string_view name) {
    engine::GameObject* found = clinic::autoplay::PlayerFinger::FindUnder(*root, name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  engine::Vector3 At(std::string_view name) { return Object(name).transform().position(); }
  // Taps are switched off through the camera's raycaster, so its enabled flag tells whether a
  // stretcher can be tapped now.
  bool InputOn() { return manager->MiniGameCamera()->GetComponent<engine::PhysicsRaycaster>()->enabled(); }
};

}  // namespace stretcher_rescue_test
