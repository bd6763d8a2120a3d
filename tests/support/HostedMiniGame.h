#pragma once
// A mini-game run by the real host: its template is registered at its kind's
// address, loaded as the level flow loads it, and started by the mini-game
// system manager, whose activation steps (before-activation, activation,
// after-activation) are the ones the game meets in play.
#include <string>

#include <gtest/gtest.h>

#include "core/config/MiniGameTypes.h"
#include "core/gamedata/GameDataManager.h"
#include "core/managers/MiniGameSystemManager.h"
#include "core/minigame/MiniGameManager.h"
#include "minigames/common/MiniGameTemplate.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/assets/PrefabAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/World.h"

namespace clinic::testing {

class HostedMiniGame {
 public:
  explicit HostedMiniGame(engine::World& world) : _world(world) {
    world.CreateObject("GameDataManager").AddComponent<MiniGameSystem::Managers::GameDataManager>().Initialize();
    _host =
        &world.CreateObject("MiniGameSystemManager").AddComponent<MiniGameSystem::Managers::MiniGameSystemManager>();
  }

  // Starts the template as variant `levelIndex`; the running manager, or none (with a test failure).
  template <typename Manager>
  Manager* Start(MiniGameSystem::GameData::MiniGameTypes type, engine::Prefab prefab, int levelIndex) {
    auto& assets = _world.Get<engine::AssetRegistry>();
    MiniGames::Common::RegisterMiniGameTemplate(assets, type, std::move(prefab));
    assets.SetLoadMode(engine::LoadMode::Immediate());
    auto load = assets.LoadAssetAsync<engine::PrefabAsset>(MiniGames::Common::MiniGameTemplateAddress(type));
    if (!load->IsDone() || !load->Result()) {
      ADD_FAILURE() << "the template of " << MiniGameSystem::GameData::ToString(type) << " did not load";
      return nullptr;
    }
    _template = load->Result();
    _host->StartMiniGame(type, levelIndex, *_template, false);
    auto* manager = dynamic_cast<Manager*>(MiniGameSystem::Managers::MiniGameSystemManager::CurrentMiniGameManager());
    EXPECT_NE(manager, nullptr) << "the host runs no " << MiniGameSystem::GameData::ToString(type);
    return manager;
  }

  MiniGameSystem::Managers::MiniGameSystemManager& Host() { return *_host; }

 private:
  engine::World& _world;
  MiniGameSystem::Managers::MiniGameSystemManager* _host = nullptr;
  std::shared_ptr<engine::PrefabAsset> _template;
};

}  // namespace clinic::testing
