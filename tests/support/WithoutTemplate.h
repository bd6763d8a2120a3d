#pragma once
// Stands for a build without one mini-game, after the app has booted: its template is not
// registered and the main scene's list of templates has no address for its kind, so its
// levels take the missing-mini-game path.
#include <cstddef>

#include "app/MainScene.h"
#include "core/config/MiniGameTypes.h"
#include "core/managers/MiniGamesPrefabList.h"
#include "minigames/common/MiniGameTemplate.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/engine/World.h"

namespace clinic::testing {

inline void WithoutTemplate(engine::World& world, MiniGameSystem::GameData::MiniGameTypes type) {
  auto& assets = world.Get<engine::AssetRegistry>();
  assets.Unregister(MiniGames::Common::MiniGameTemplateAddress(type));
  auto list = assets.Find<MiniGameSystem::Managers::MiniGamesPrefabList>(DefaultMainSceneData().miniGamesListAddress);
  const auto index = static_cast<std::size_t>(type);
  if (list && index < list->MiniGamePrefabs.size()) list->MiniGamePrefabs[index] = {};
}

}  // namespace clinic::testing
