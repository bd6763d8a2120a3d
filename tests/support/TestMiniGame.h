#pragma once
// A mini-game template for tests only: a root object carrying TestMiniGameManager,
// whose flags a test chooses and whose hooks report to the test. The game
// registers only real templates; tests register this one by address in their
// own world.
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/minigame/MiniGameManager.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"

namespace clinic::testing {

class TestMiniGameManager : public MiniGameSystem::MiniGameManager {
 public:
  // ---- chosen by the test, usually in the template's set-up ----
  bool hasFailScreen = false;
  bool hideRestartButton = false;
  bool hasOwnKeyCollection = false;
  bool hasOwnRestartSystem = false;
  engine::Weak<engine::Camera> camera;
  // Told of every hook: "BeforeActivated 2", "AfterActivated", "BeforeDeActivated", "AfterDeActivated".
  std::function<void(const std::string&)> onHook;

  int activatedLevelIndex = -1;
  bool activeAtBeforeActivated = true;
  bool activeAtAfterActivated = false;

  engine::Camera* MiniGameCamera() override { return camera.Get(); }
  engine::Canvas* MiniGameCanvas() override { return nullptr; }
  bool HasFailScreen() override { return hasFailScreen; }
  bool HideRestartButton() override { return hideRestartButton; }
  bool HasOwnKeyCollectionImplementation() override { return hasOwnKeyCollection; }
  bool HasOwnRestartSystem() override { return hasOwnRestartSystem; }

  // What a mini-game's own code calls.
  using MiniGameManager::SendMiniGameCustomEvent;
  using MiniGameManager::StageCompleted;

 protected:
  void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override {
    activatedLevelIndex = minigameLevelIndex;
    activeAtBeforeActivated = gameObject().activeInHierarchy();
    Report("BeforeActivated " + std::to_string(minigameLevelIndex));
  }
  void OnJustAfterMiniGameActivated() override {
    activeAtAfterActivated = gameObject().activeInHierarchy();
    Report("AfterActivated");
  }
  void OnJustBeforeMiniGameDeActivated() override { Report("BeforeDeActivated"); }
  void OnJustAfterMiniGameDeActivated() override { Report("AfterDeActivated"); }

 private:
  void Report(const std::string& hook) {
    if (onHook) onHook(hook);
  }
};

using TestMiniGameSetup = std::function<void(TestMiniGameManager&)>;

// The template of a playable test mini-game; setup runs on every instance built.
inline engine::Prefab TestMiniGamePrefab(std::string name = "TestMiniGame", TestMiniGameSetup setup = {}) {
  return engine::Prefab{name, [name, setup](engine::World& world) -> engine::GameObject& {
                          engine::GameObject& root = world.CreateObject(name);
                          auto& manager = root.AddComponent<TestMiniGameManager>();
                          world.CreateObject("Stage", &root.transform());
                          if (setup) setup(manager);
                          return root;
                        }};
}

// A template that loads but carries no MiniGameManager.
inline engine::Prefab TemplateWithoutMiniGamePrefab(std::string name = "NotAMiniGame") {
  return engine::Prefab{name, [name](engine::World& world) -> engine::GameObject& { return world.CreateObject(name); }};
}

inline void RegisterTestMiniGame(engine::AssetRegistry& assets, std::string address, TestMiniGameSetup setup = {}) {
  assets.RegisterPrefab(std::move(address), TestMiniGamePrefab("TestMiniGame", std::move(setup)));
}

}  // namespace clinic::testing
