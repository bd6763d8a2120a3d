#pragma once
// EKGtest's template activated as the host does it (no level flow).
#include <gtest/gtest.h>

#include <vector>

#include "core/gamedata/GameDataManager.h"
#include "minigames/ekg_test/EKGTapTapBehaviour.h"
#include "minigames/ekg_test/EKGTestMinigameManager.h"
#include "minigames/ekg_test/EKGTestTemplate.h"
#include "minigames/ekg_test/ElectrodeBehaviour.h"
#include "minigames/ekg_test/ElectrodeStageManager.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "tests/support/TestWorld.h"

namespace ekg_test {

namespace Game = MiniGames::EKGtest_Minigame::EKGtestScripts;
namespace Scene = Game::EKGTestScene;
using Game::ElectrodeColor;

class EKGTestTest : public clinic::testing::TestWorld {
 protected:
  Game::EKGTestSettings settings;
  engine::GameObject* root = nullptr;
  Game::EKGTestMinigameManager* manager = nullptr;
  std::vector<double> finishes;
  double startedAt = 0;

  void SetUp() override {
    world.CreateObject("GameDataManager").AddComponent<MiniGameSystem::Managers::GameDataManager>().Initialize();
  }
  void Start() {
    root = &world.Instantiate(Game::EKGTestTemplate(settings));
    manager = root->GetComponent<Game::EKGTestMinigameManager>();
    ASSERT_NE(manager, nullptr);
    manager->BeforeActivationMiniGame(0, false);
    root->SetActive(true);
    manager->AfterActivationMiniGame();
    startedAt = Now();
    manager->ClosingMiniGameSequenceStarted.Add([this](bool) { finishes.push_back(Now() - startedAt); });
    StepFrames();  // the scene starts
  }
  double Now() const { return world.Time().time; }
  engine::InputSystem& Touches() { return world.Get<engine::InputSystem>(); }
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
      const engine::Vector2 d = (ScreenOf(to) - ScreenOf(electrode)) * 0.5f;
      finger += engine::Vector2(engine::Clamp(d.x, -25.0f, 25.0f), engine::Clamp(d.y, -25.0f, 25.0f));
      Touches().TouchMove(0, finger);
      StepFrames();
    }
    if (lift) {
      Touches().TouchUp(0, finger);
      StepFrames();
    }
  }
};

}  // namespace ekg_test
