/*
 * Hosts the BugTherapy game for the tests and records what it reports. Start builds an instance
 * through the host and hooks three event recorders to its manager, and Discard destroys that
 * instance so that Start can run again. In between, Frame lets the scripted player act and then
 * steps the world, and Run, RunUntil and the two PlayUntil helpers are built on it. The accessors
 * go through root and manager on each call, so they follow a restart but work only while an
 * instance exists.
 */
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
#include "tests/support/HostedMiniGame.h"
#include "tests/support/RunUntil.h"
#include "tests/support/TestWorld.h"

namespace bug_test {

namespace BT = MiniGames::BugTherapy_Minigame;
namespace GD = MiniGameSystem::GameData;
namespace Game = BT::BugTherapyScripts;
using Player = clinic::autoplay::BugTherapyPlayer;
using Phase = Player::Phase;

class BugTherapyTest : public clinic::testing::TestWorld {
 protected:
  // The inherited world is built before this member, so it already exists when the host is bound
  // to it.
  clinic::testing::HostedMiniGame host{world};
  BT::BugTherapySettings settings;
  engine::GameObject* root = nullptr;
  Game::BugTherapyMinigameManager* manager = nullptr;
  // Unscaled time at the end of Start; Now() counts from here, so the recorded times compare
  // between runs whatever the world's clock says.
  double startedAt = 0;
  std::vector<int> scored;
  std::vector<double> closingTimes;  // the finish was asked for (unscaled time since the start)
  std::vector<double> delayedTimes;  // the finish delay ran out

  double Now() const { return world.Time().unscaledTime - startedAt; }

  // The template started by the host as variant `miniGameLevelIndex`.
  void Start(int miniGameLevelIndex = 0) {
    // The settings are handed over here, so a test that needs other values sets them before it
    // calls Start.
    manager = host.Start<Game::BugTherapyMinigameManager>(GD::MiniGameTypes::BugTherapy,
                                                          BT::BugTherapyTemplate(settings), miniGameLevelIndex);
    // The lines below dereference the manager, so a failed start leaves the method here.
    ASSERT_NE(manager, nullptr);
    root = &manager->gameObject();
    // The recorders are emptied for a second Start: after a run dropped at {50}, a full new run
    // reads {50, 50} and not {50, 50, 50}.
    scored.clear();
    closingTimes.clear();
    delayedTimes.clear();
    // The hooks go on once the host has returned the manager, so the lists hold only what is
    // raised after the start itself.
    manager->Scored.Add([this](int amount, const auto&) { scored.push_back(amount); });
    manager->ClosingMiniGameSequenceStarted.Add([this](bool) { closingTimes.push_back(Now()); });
    manager->DelayedClosingMiniGameSequenceStarted.Add([this] { delayedTimes.push_back(Now()); });
    startedAt = world.Time().unscaledTime;
  }

  // The host's disposal of the instance (a restart reloads the level this way).
  void Discard() {
    world.Destroy(root);
    world.Step(FrameTime);
    // Both are raw pointers into the destroyed instance; the accessors must stay unused until
    // Start sets them again.
    root = nullptr;
    manager = nullptr;
  }

  Game::BugTherapyGameplayManager& Gameplay() {
    return *root->GetComponentInChildren<Game::BugTherapyGameplayManager>(true);
  }
  Game::BugTherapyLevelManager& Levels() { return *manager->_levelManager.Get(); }
  // The bug is taken from the installed entry, not from the index given to Start: index 4 in the
  // table of three installs entry 1, and this returns the bug of entry 1.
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
    // The player goes first so that its touches are in place when the world steps. Without a
    // player the frame passes with no new touch, and a finger that is down stays down.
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
  bool PlayUntilPhase(Player& player, Phase phase, double maxSeconds = 40) {
    return RunUntil([&] { return player.CurrentPhase() == phase; }, maxSeconds, &player);
  }
  bool PlayUntilDone(Player& player, double maxSeconds = 60) {
    return RunUntil([&] { return player.Done(); }, maxSeconds, &player);
  }
  // Adds up the amounts: {50, 50} gives 100 and an empty list gives 0.
  int Total(const std::vector<int>& amounts) const {
    int sum = 0;
    for (int a : amounts) sum += a;
    return sum;
  }
};

}  // namespace bug_test
