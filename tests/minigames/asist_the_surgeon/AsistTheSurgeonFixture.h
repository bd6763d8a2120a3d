#pragma once
// The game's template started by the real host, vibration on, and frame
// helpers that step a scripted player and note when things happened.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/autoplay/AsistTheSurgeonPlayer.h"
#include "minigames/asist_the_surgeon/AsistTheSurgeonMiniGameManager.h"
#include "minigames/asist_the_surgeon/AsistTheSurgeonTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/sdk/haptics/Haptics.h"
#include "tests/support/HostedMiniGame.h"
#include "tests/support/RunUntil.h"
#include "tests/support/TestWorld.h"

namespace asist_test {

namespace Game = MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts;
using clinic::autoplay::AsistTheSurgeonPlayer;
using engine::sdk::HapticTypes;

class AsistTheSurgeonTest : public clinic::testing::TestWorld {
 protected:
  clinic::testing::HostedMiniGame host{world};
  Game::AsistTheSurgeonSettings settings;
  engine::GameObject* root = nullptr;
  Game::AsistTheSurgeonMiniGameManager* manager = nullptr;
  Game::Controller* controller = nullptr;
  double startedAt = 0;
  std::vector<bool> finishes;  // OnFinish, in order
  std::vector<double> finishTimes;
  std::vector<bool> closings;  // the base's closing sequence started
  std::vector<double> closingTimes;
  std::vector<double> popupTimes;  // the second chance was asked for
  std::vector<int> scored;
  std::vector<double> matchTimes;  // right answers
  std::vector<double> wrongTimes;

  double Now() const { return world.Time().time; }

  // The template started by the host as variant `miniGameLevelIndex`.
  void Start(int miniGameLevelIndex = 0) {
    manager =
        host.Start<Game::AsistTheSurgeonMiniGameManager>(MiniGameSystem::GameData::MiniGameTypes::AsistTheSurgeon,
                                                         Game::AsistTheSurgeonTemplate(settings), miniGameLevelIndex);
    ASSERT_NE(manager, nullptr);
    root = &manager->gameObject();
    controller = manager->_controller.Get();
    ASSERT_NE(controller, nullptr);
    controller->OnFinish.Add([this](bool success) {
      finishes.push_back(success);
      finishTimes.push_back(Now() - startedAt);
    });
    manager->ClosingMiniGameSequenceStarted.Add([this](bool success) {
      closings.push_back(success);
      closingTimes.push_back(Now() - startedAt);
    });
    manager->RewardedPopupOpening.Add([this] { popupTimes.push_back(Now() - startedAt); });
    manager->Scored.Add([this](int amount, const auto&) { scored.push_back(amount); });
    startedAt = Now();
    ObjectManager().OnBubbleMatched.Add(
        [this](int, bool right) { (right ? matchTimes : wrongTimes).push_back(Now() - startedAt); });
  }

  Game::ObjectManager& ObjectManager() { return *controller->_objectManager.Get(); }
  Game::BarController& Bar() { return *controller->_bar.Get(); }
  engine::Animator& Surgeon() { return *controller->_surgeonAnim.Get(); }

  // One frame: the player looks and touches, then the world steps.
  void Frame(clinic::autoplay::Player* player = nullptr) {
    if (player) player->Step(world);
    world.Step(FrameTime);
  }
  void Run(double seconds, clinic::autoplay::Player* player = nullptr) {
    clinic::testing::RunFor(
        world, [&] { Frame(player); }, seconds);
  }
  // Frames until the player is done; false when it takes longer than `maxSeconds`.
  bool PlayUntilDone(clinic::autoplay::Player& player, double maxSeconds = 40) {
    return clinic::testing::RunUntil(
        world, [&] { Frame(&player); }, [&] { return player.Done(); }, maxSeconds);
  }
  // Frames until the condition holds; the time since the start, or -1.
  double RunUntil(const std::function<bool()>& condition, double maxSeconds,
                  clinic::autoplay::Player* player = nullptr) {
    return clinic::testing::RunUntil(
               world, [&] { Frame(player); }, condition, maxSeconds)
               ? Now() - startedAt
               : -1;
  }

  // The game asked the base for the second chance (without the level flow's UI
  // manager the base only logs that it has nowhere to show the popup).
  bool SecondChanceAsked() const { return !popupTimes.empty() || log.Contains("second-chance popup"); }

  std::vector<HapticTypes> Haptics() { return world.Get<engine::sdk::Haptics>().Recorder().Patterns(); }
  int HapticCount(HapticTypes type) {
    int n = 0;
    for (HapticTypes t : Haptics()) n += t == type ? 1 : 0;
    return n;
  }
};

}  // namespace asist_test
