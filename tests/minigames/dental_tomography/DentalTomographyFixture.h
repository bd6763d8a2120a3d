#pragma once
// DentalTomography's template activated as the host does it (no level flow).
#include <gtest/gtest.h>

#include <vector>

#include "minigames/dental_tomography/DentalTomographyMiniGameManager.h"
#include "minigames/dental_tomography/DentalTomographyTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputSystem.h"
#include "tests/minigames/common/ActivatedGame.h"

namespace dental_test {

namespace Game = MiniGames::DentalTomography_Minigame::DentalTomographyScripts;
namespace Scene = Game::DentalTomographyScene;

class DentalTomographyTest : public minigame_test::ActivatedGameTest<Game::DentalTomographyMiniGameManager> {
 protected:
  Game::DentalTomographySettings settings;
  Game::Controller* controller = nullptr;
  std::vector<double> stages;

  void Start() {
    Activate(Game::DentalTomographyTemplate(settings));
    controller = manager->_controller.Get();
    controller->OnStageCompleted.Add([this] { stages.push_back(Now() - startedAt); });
  }
  Game::TomographyController& Head() { return *controller->_tomographyController.Get(); }
  // Plays the scanner stage with the scripted player; the time of the snap, or -1.
  template <typename Player>
  double SnapByPlayer(Player& player) {
    for (int i = 0; i < 60 * 20 && stages.empty(); ++i) {
      player.Step(world);
      StepFrames();
    }
    return stages.empty() ? -1 : stages.front();
  }
  // A drag of `frames` steps of `step` pixels, the finger kept down unless `lift`.
  void Drag(engine::Vector2 step, int frames, bool lift = true) {
    const engine::Vector2 from{540, 960};
    Touches().TouchDown(0, from);
    StepFrames();
    for (int i = 1; i <= frames; ++i) {
      Touches().TouchMove(0, from + step * static_cast<float>(i));
      StepFrames();
    }
    if (lift) {
      Touches().TouchUp(0, from + step * static_cast<float>(frames));
      StepFrames();
    }
  }
};

}  // namespace dental_test
