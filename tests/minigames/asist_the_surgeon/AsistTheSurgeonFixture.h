#pragma once
// The game's template activated as the host does it, vibration on, and frame
// helpers that step a scripted player and note when things happened.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/autoplay/AsistTheSurgeonPlayer.h"
#include "core/gamedata/GameDataManager.h"
#include "minigames/asist_the_surgeon/AsistTheSurgeonMiniGameManager.h"
#include "minigames/asist_the_surgeon/AsistTheSurgeonTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/sdk/haptics/Haptics.h"
#include "tests/support/TestWorld.h"

namespace asist_test {

namespace Game = MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts;
using clinic::autoplay::AsistTheSurgeonPlayer;
using engine::sdk::HapticTypes;

class AsistTheSurgeonTest : public clinic::testing::TestWorld {
 protected:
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

  void SetUp() override {
    auto& data = world.CreateObject("GameDataManager").AddComponent<MiniGameSystem::Managers::GameDataManager>();
    data.Initialize();
  }

  double Now() const { return world.Time().time; }

  // Instantiates the template and runs the activation steps of the host.
  void Start(int miniGameLevelIndex = 0) {
    root = &world.Instantiate(Game::AsistTheSurgeonTemplate(settings));
    manager = root->GetComponent<Game::AsistTheSurgeonMiniGameManager>();
    ASSERT_NE(manager, nullptr);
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
    manager->BeforeActivationMiniGame(miniGameLevelIndex, false);
    root->SetActive(true);
    manager->AfterActivationMiniGame();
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
    const double end = world.Time().unscaledTime + seconds - 1e-9;
    while (world.Time().unscaledTime < end) Frame(player);
  }
  // Frames until the player is done; false when it takes longer than `maxSeconds`.
  bool PlayUntilDone(clinic::autoplay::Player& player, double maxSeconds = 40) {
    const double end = world.Time().unscaledTime + maxSeconds;
    while (!player.Done() && world.Time().unscaledTime < end) Frame(&player);
    return player.Done();
  }
  // Frames until the condition holds; the time since the start, or -1.
  double RunUntil(const std::function<bool()>& condition, double maxSeconds,
                  clinic::autoplay::Player* player = nullptr) {
    const double end = world.Time().unscaledTime + maxSeconds;
    while (world.Time().unscaledTime < end) {
      if (condition()) return Now() - startedAt;
      Frame(player);
    }
    return condition() ? Now() - startedAt : -1;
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
