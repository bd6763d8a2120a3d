/*
 * Drives the EKG scene with simulated touches and gives tests its objects by electrode colour. A
 * test may change the settings first; Start() then activates the template and steps the world,
 * after which the lookups can be used. Drags work in screen pixels: world positions go through the
 * game's camera, and the finger is steered by where the electrode really shows.
 */
#pragma once
// EKGtest's template activated as the host does it (no level flow).
#include <gtest/gtest.h>

#include <vector>

#include "minigames/ekg_test/EKGTapTapBehaviour.h"
#include "minigames/ekg_test/EKGTestMinigameManager.h"
#include "minigames/ekg_test/EKGTestTemplate.h"
#include "minigames/ekg_test/ElectrodeBehaviour.h"
#include "minigames/ekg_test/ElectrodeStageManager.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "tests/minigames/common/ActivatedGame.h"

namespace ekg_test {

namespace Game = MiniGames::EKGtest_Minigame::EKGtestScripts;
namespace Scene = Game::EKGTestScene;
using Game::ElectrodeColor;

class EKGTestTest : public minigame_test::ActivatedGameTest<Game::EKGTestMinigameManager> {
 protected:
  Game::EKGTestSettings settings;

  void Start() {
    Activate(Game::EKGTestTemplate(settings));
    StepFrames();  // the scene starts
  }
  engine::GameObject& Electrode(ElectrodeColor color) { return *world.Find(Scene::ElectrodeName(color)); }
  engine::GameObject& Point(ElectrodeColor color) { return *world.Find(Scene::PointName(color)); }
  engine::Vector2 ScreenOf(const engine::GameObject& object) {
    const engine::Vector3 p = manager->MiniGameCamera()->WorldToScreenPoint(object.transform().position());
    return {p.x, p.y};
  }
  // Presses on `electrode`, moves the finger in `frames` even steps to where `to` shows on screen.
  void DragOnto(engine::GameObject& electrode, const engine::GameObject& to, int frames = 30, bool lift = true) {
    engine::Vector2 finger = ScreenOf(electrode);
    Touches().TouchDown(0, finger);
    StepFrames();
    for (int i = 0; i < frames; ++i) {
      // Moves by half the gap still left, at most 25 px on each axis: a gap of 200 px gives 25,
      // one of 30 gives 15. Measuring from the electrode corrects any offset between it and the
      // finger.
      const engine::Vector2 d = (ScreenOf(to) - ScreenOf(electrode)) * 0.5f;
      finger += engine::Vector2(engine::Clamp(d.x, -25.0f, 25.0f), engine::Clamp(d.y, -25.0f, 25.0f));
      Touches().TouchMove(0, finger);
      StepFrames();
    }
    // Without the lift, touch 0 stays down and the caller has to release it.
    if (lift) {
      Touches().TouchUp(0, finger);
      StepFrames();
    }
  }
};

}  // namespace ekg_test
