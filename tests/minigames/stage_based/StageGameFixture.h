#pragma once
// A world with one stage game's template started by the real host (vibration
// on), its reports noted in order with their times, and
// frames stepped with a scripted player looking and touching before each one.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/autoplay/Player.h"
#include "core/config/MiniGameTypes.h"
#include "core/minigame/MiniGameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "tests/support/HostedMiniGame.h"
#include "tests/support/RunUntil.h"
#include "tests/support/TestWorld.h"

namespace stage_test {

class StageGameTest : public clinic::testing::TestWorld {
 protected:
  engine::GameObject* root = nullptr;
  MiniGameSystem::MiniGameManager* manager = nullptr;
  double startedAt = 0;
  std::vector<int> scored;
  std::vector<double> finishTimes;   // the finish was asked for (since the start)
  std::vector<double> closingTimes;  // the finish delay ran out

  clinic::testing::HostedMiniGame hosted{world};

  double Now() const { return world.Time().unscaledTime - startedAt; }

  // The host loads the template and starts it as the level flow does.
  void Start(MiniGameSystem::GameData::MiniGameTypes type, engine::Prefab prefab, int miniGameLevelIndex = 0) {
    startedAt = world.Time().unscaledTime;
    manager = hosted.Start<MiniGameSystem::MiniGameManager>(type, std::move(prefab), miniGameLevelIndex);
    ASSERT_NE(manager, nullptr);
    root = &manager->gameObject();
    scored.clear();
    finishTimes.clear();
    closingTimes.clear();
    manager->Scored.Add([this](int amount, const auto&) { scored.push_back(amount); });
    manager->ClosingMiniGameSequenceStarted.Add([this](bool) { finishTimes.push_back(Now()); });
    manager->DelayedClosingMiniGameSequenceStarted.Add([this] { closingTimes.push_back(Now()); });
  }

  template <class T>
  T& Find() {
    T* component = root->GetComponentInChildren<T>(true);
    EXPECT_NE(component, nullptr);
    return *component;
  }

  void Frame(clinic::autoplay::Player* player = nullptr) {
    if (player) player->Step(world);
    world.Step(FrameTime);
  }
  void Run(double seconds, clinic::autoplay::Player* player = nullptr) {
    clinic::testing::RunFor(
        world, [&] { Frame(player); }, seconds);
  }
  // Frames until the condition holds: true, or false after `maxSeconds`.
  bool RunUntil(const std::function<bool()>& condition, double maxSeconds, clinic::autoplay::Player* player = nullptr) {
    return clinic::testing::RunUntil(
        world, [&] { Frame(player); }, condition, maxSeconds);
  }
  bool PlayUntilDone(clinic::autoplay::Player& player, double maxSeconds = 90) {
    return RunUntil([&] { return player.Done(); }, maxSeconds, &player);
  }

  // Touches of a test's own finger (the players use finger 0).
  void Down(engine::Vector2 at, int finger = 1) { world.Get<engine::InputSystem>().TouchDown(finger, at); }
  void Move(engine::Vector2 at, int finger = 1) { world.Get<engine::InputSystem>().TouchMove(finger, at); }
  void Up(engine::Vector2 at, int finger = 1) { world.Get<engine::InputSystem>().TouchUp(finger, at); }
};

}  // namespace stage_test
