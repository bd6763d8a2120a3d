#pragma once
// One game's template activated by the host's own activation steps, without the
// level flow around it: the fixture the tools' tests share. It notes when the
// game asks to finish.
#include <gtest/gtest.h>

#include <vector>

#include "core/gamedata/GameDataManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/input/InputSystem.h"
#include "tests/support/TestWorld.h"

namespace minigame_test {

template <typename Manager>
class ActivatedGameTest : public clinic::testing::TestWorld {
 protected:
  engine::GameObject* root = nullptr;
  Manager* manager = nullptr;
  std::vector<double> finishes;  // since the activation
  double startedAt = 0;

  void SetUp() override {
    world.CreateObject("GameDataManager").AddComponent<MiniGameSystem::Managers::GameDataManager>().Initialize();
  }

  // Instantiates the template and runs the host's activation steps.
  void Activate(const engine::Prefab& prefab, int miniGameLevelIndex = 0) {
    root = &world.Instantiate(prefab);
    manager = root->GetComponent<Manager>();
    ASSERT_NE(manager, nullptr);
    manager->ClosingMiniGameSequenceStarted.Add([this](bool) { finishes.push_back(Now() - startedAt); });
    manager->BeforeActivationMiniGame(miniGameLevelIndex, false);
    root->SetActive(true);
    manager->AfterActivationMiniGame();
    startedAt = Now();
  }

  double Now() const { return world.Time().time; }
  engine::InputSystem& Touches() { return world.Get<engine::InputSystem>(); }
};

}  // namespace minigame_test
