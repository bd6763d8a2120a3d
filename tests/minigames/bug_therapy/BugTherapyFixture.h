#pragma once
// A world with the game's template instantiated and activated as the host does
// it (vibration on), the game's reports noted with their times, and frames
// stepped with the scripted player looking and touching before each one.
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "app/autoplay/BugTherapyPlayer.h"
#include "core/gamedata/GameDataManager.h"
#include "minigames/bug_therapy/BugBehaviour.h"
#include "minigames/bug_therapy/BugSprayController.h"
#include "minigames/bug_therapy/BugTherapyGameplayManager.h"
#include "minigames/bug_therapy/BugTherapyLevelManager.h"
#include "minigames/bug_therapy/BugTherapyMinigameManager.h"
#include "minigames/bug_therapy/BugTherapyTemplate.h"
#include "minigames/bug_therapy/PickerController.h"
#include "minigames/bug_therapy/PlasterController.h"
#include "minigames/bug_therapy/RemovableTape.h"
#include "minigames/bug_therapy/WoundBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "tests/support/TestWorld.h"

namespace bug_test {

namespace BT = MiniGames::BugTherapy_Minigame;
namespace Game = BT::BugTherapyScripts;
using Player = clinic::autoplay::BugTherapyPlayer;
using Phase = Player::Phase;

class BugTherapyTest : public clinic::testing::TestWorld {
 protected:
  BT::BugTherapySettings settings;
  engine::GameObject* root = nullptr;
  Game::BugTherapyMinigameManager* manager = nullptr;
  double startedAt = 0;
  std::vector<int> scored;
  std::vector<double> closingTimes;  // the finish was asked for (unscaled time since the start)
  std::vector<double> delayedTimes;  // the finish delay ran out

  void SetUp() override {
    world.CreateObject("GameDataManager").AddComponent<MiniGameSystem::Managers::GameDataManager>().Initialize();
  }

  double Now() const { return world.Time().unscaledTime - startedAt; }

  // Instantiates the template and runs the host's activation steps.
  void Start(int miniGameLevelIndex = 0) {
    root = &world.Instantiate(BT::BugTherapyTemplate(settings));
    manager = root->GetComponent<Game::BugTherapyMinigameManager>();
    ASSERT_NE(manager, nullptr);
    scored.clear();
    closingTimes.clear();
    delayedTimes.clear();
    manager->Scored.Add([this](int amount, const auto&) { scored.push_back(amount); });
    manager->ClosingMiniGameSequenceStarted.Add([this](bool) { closingTimes.push_back(Now()); });
    manager->DelayedClosingMiniGameSequenceStarted.Add([this] { delayedTimes.push_back(Now()); });
    manager->BeforeActivationMiniGame(miniGameLevelIndex, false);
    root->SetActive(true);
    manager->AfterActivationMiniGame();
    startedAt = world.Time().unscaledTime;
  }

  // The host's disposal of the instance (a restart reloads the level this way).
  void Discard() {
    world.Destroy(root);
    world.Step(FrameTime);
    root = nullptr;
    manager = nullptr;
  }

  Game::BugTherapyGameplayManager& Gameplay() {
    return *root->GetComponentInChildren<Game::BugTherapyGameplayManager>(true);
  }
  Game::BugTherapyLevelManager& Levels() { return *manager->_levelManager.Get(); }
  Game::BugBehaviour& Bug() {
    auto& levels = Levels();
    return *levels._levelData[static_cast<std::size_t>(levels.InstalledLevel())].BugBehaviour.Get();
  }
  Game::WoundBehaviour& Wound() { return *root->GetComponentInChildren<Game::WoundBehaviour>(true); }
  Game::BugSprayController& Spray() { return *root->GetComponentInChildren<Game::BugSprayController>(true); }
  Game::PickerController& Picker() { return *root->GetComponentInChildren<Game::PickerController>(true); }
  Game::PlasterController& Plaster() { return *root->GetComponentInChildren<Game::PlasterController>(true); }
  Game::RemovableTape& Tape() { return *root->GetComponentInChildren<Game::RemovableTape>(true); }
  Game::BugTherapyUIManager& Icons() { return *Gameplay()._uiManager.Get(); }

  void Frame(clinic::autoplay::Player* player = nullptr) {
    if (player) player->Step(world);
    world.Step(FrameTime);
  }
  void Run(double seconds, clinic::autoplay::Player* player = nullptr) {
    const double end = world.Time().unscaledTime + seconds - 1e-9;
    while (world.Time().unscaledTime < end) Frame(player);
  }
  // Frames until the condition holds: true, or false after `maxSeconds`.
  bool RunUntil(const std::function<bool()>& condition, double maxSeconds, clinic::autoplay::Player* player = nullptr) {
    const double end = world.Time().unscaledTime + maxSeconds;
    while (!condition()) {
      if (world.Time().unscaledTime >= end) return false;
      Frame(player);
    }
    return true;
  }
  bool PlayUntilPhase(Player& player, Phase phase, double maxSeconds = 40) {
    return RunUntil([&] { return player.CurrentPhase() == phase; }, maxSeconds, &player);
  }
  bool PlayUntilDone(Player& player, double maxSeconds = 60) {
    return RunUntil([&] { return player.Done(); }, maxSeconds, &player);
  }
  int Total(const std::vector<int>& amounts) const {
    int sum = 0;
    for (int a : amounts) sum += a;
    return sum;
  }
};

}  // namespace bug_test
