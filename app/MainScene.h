#pragma once
// The main scene, built by code: the GameManager object with its manager
// children, and the configuration assets that come with the scene (the level
// list, the template lists by address, the sound list).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/feedback/SoundManagerSoundsList.h"
#include "core/managers/LevelDataList.h"
#include "core/managers/TikTokEventKeyHolder.h"

namespace engine {
class AssetRegistry;
class World;
}  // namespace engine

namespace clinic {

inline constexpr std::string_view MainSceneName = "MainScene";

struct MainSceneData {
  std::shared_ptr<const MiniGameSystem::Managers::LevelDataList> levels;
  std::shared_ptr<const MiniGameSystem::Managers::SoundManagerSoundsList> sounds;
  std::shared_ptr<const MiniGameSystem::Managers::TikTokEventKeyHolder> tikTokKeys;
  std::string miniGamesListAddress = "Configuration/MiniGamesPrefabList";
  std::string microGamesListAddress = "Configuration/MicroGamesPrefabList";
  // Where each kind's template is registered, by MiniGameTypes and MicroGameTypes value.
  std::vector<std::string> miniGameTemplateAddresses;
  std::vector<std::string> microGameTemplateAddresses;
  // The customizable character's pieces, one picture per position of its unlock order.
  std::vector<std::string> characterPieceSprites;
};

// The game's data: one level per LevelIDs value whose game letter names a mini-game
// kind, "MiniGames/<kind>" and "MicroGames/<kind>" template addresses, the sounds,
// the attribution keys of the first levels, the character pieces' pictures.
MainSceneData DefaultMainSceneData();

// One record per LevelIDs value whose game letter names a MiniGameTypes value:
// the kind from the letter, the variant index from the variant letter (a = 0).
MiniGameSystem::Managers::LevelDataList BuildLevelDataList();

// Registers the two template lists. A list holds the address of a kind only when a
// template is registered there, so a kind not built yet is an invalid address (the
// level is skipped) rather than a failed load (the level flow would stop).
void RegisterMainSceneAssets(engine::World& world, const MainSceneData& data);

// Builds the GameManager object and its managers into the active scene; their
// creation callbacks run once the whole tree stands.
void BuildMainScene(engine::World& world, const MainSceneData& data);

// Registers the assets and the scene with the world's SceneManager under MainSceneName.
void RegisterMainScene(engine::World& world, MainSceneData data);

}  // namespace clinic
