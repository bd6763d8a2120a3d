#pragma once
// A mini-game template for tests only: a root object carrying TestMiniGameManager.
// The game registers only real templates; tests register this one by address in
// their own world.
#include <string>
#include <utility>

#include "core/minigame/MiniGameManager.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/World.h"

namespace clinic::testing {

class TestMiniGameManager : public MiniGameSystem::MiniGameManager {};

// The template of a playable test mini-game.
inline engine::Prefab TestMiniGamePrefab(std::string name = "TestMiniGame") {
  return engine::Prefab{name, [name](engine::World& world) -> engine::GameObject& {
                          engine::GameObject& root = world.CreateObject(name);
                          root.AddComponent<TestMiniGameManager>();
                          world.CreateObject("Stage", &root.transform());
                          return root;
                        }};
}

// A template that loads but carries no MiniGameManager.
inline engine::Prefab TemplateWithoutMiniGamePrefab(std::string name = "NotAMiniGame") {
  return engine::Prefab{name, [name](engine::World& world) -> engine::GameObject& { return world.CreateObject(name); }};
}

inline void RegisterTestMiniGame(engine::AssetRegistry& assets, std::string address) {
  assets.RegisterPrefab(std::move(address), TestMiniGamePrefab());
}

}  // namespace clinic::testing
