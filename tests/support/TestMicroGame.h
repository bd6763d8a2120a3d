#pragma once
// A micro game for tests only: a template root (inactive, as the game's are)
// carrying TestMicroGameManager, whose flags a test chooses and whose hooks
// report to the test.
#include <functional>
#include <string>
#include <utility>

#include "core/microgame/MicroGameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/World.h"

namespace clinic::testing {

class TestMicroGameManager : public MiniGameSystem::GameMechBehaviours::MicroGames::MicroGameManager {
 public:
  // Told of every hook: "BeforeActivated", "AfterActivated", "BeforeDeActivated", "AfterDeActivated".
  std::function<void(const std::string&)> onHook;
  // A closing request leaves it open, as an animated exit would until it ends.
  bool holdsClosing = false;
  int forcedClosings = 0;

  void ForceMicroGameClosing(bool rewardedWatched) override {
    ++forcedClosings;
    MicroGameManager::ForceMicroGameClosing(rewardedWatched);
  }

 protected:
  void OnJustBeforeMicroGameActivated() override { Report("BeforeActivated"); }
  void OnJustAfterMicroGameActivated() override { Report("AfterActivated"); }
  void OnJustBeforeMicroGameDeActivated() override { Report("BeforeDeActivated"); }
  void OnJustAfterMicroGameDeActivated() override { Report("AfterDeActivated"); }
  void HandleRewardedButtonEvent() override {}
  void HandleMoneyButtonEvent() override {}
  void HandleNoThanksButtonEvent() override {}
  void DoOnRewardedAdWatched() override {}
  void DoOnBoughtWithMoney() override {}
  void DoOnNoThanksClicked() override {}
  void OnHandleMicroGameClosing(bool rewardedWatched) override {
    if (!holdsClosing) MicroGameManager::OnHandleMicroGameClosing(rewardedWatched);
  }

 private:
  void Report(const std::string& hook) {
    if (onHook) onHook(hook);
  }
};

using TestMicroGameSetup = std::function<void(TestMicroGameManager&)>;

inline engine::Prefab TestMicroGamePrefab(std::string name, TestMicroGameSetup setup = {}) {
  return engine::Prefab{name, [name, setup](engine::World& world) -> engine::GameObject& {
                          engine::GameObject& root = world.CreateObject(name);
                          root.SetActive(false);
                          auto& manager = root.AddComponent<TestMicroGameManager>();
                          if (setup) setup(manager);
                          return root;
                        }};
}

}  // namespace clinic::testing
