/*
 * Prepares the data of the main scene, registers the prefab lists it refers to and builds its tree
 * of managers. DefaultMainSceneData derives levels, sounds and template addresses from the enum
 * tables, so a new enum value reaches them without an edit here. RegisterMainScene then publishes
 * the prefab lists and registers a builder, which runs BuildMainScene when the scene is loaded.
 * The GameManager receives the addresses of the two prefab lists, but shared pointers to the
 * levels, sounds and event keys.
 */
#include "app/MainScene.h"

#include <string>
#include <utility>

#include "app/UiAssembly.h"
#include "core/config/LevelIDs.h"
#include "core/config/MicroGameTypes.h"
#include "core/config/MiniGameTypes.h"
#include "core/feedback/SoundManager.h"
#include "core/feedback/SoundTypes.h"
#include "core/gamedata/GameDataManager.h"
#include "core/managers/AssetsManager.h"
#include "core/managers/ConnectionCheckerManager.h"
#include "core/managers/GameManager.h"
#include "core/managers/LevelManager.h"
#include "core/managers/LevelManagerLevelList.h"
#include "core/managers/MicroGameSystemManager.h"
#include "core/managers/MicroGamesPrefabList.h"
#include "core/managers/MiniGameSystemManager.h"
#include "core/managers/MiniGamesPrefabList.h"
#include "core/managers/RateUsManager.h"
#include "core/managers/TutorialManager.h"
#include "core/ui/UIManager.h"
#include "minigames/common/MiniGameTemplate.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/assets/SceneManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "screens/micro_games/MicroGameTemplates.h"

namespace clinic {

namespace GD = MiniGameSystem::GameData;
namespace MGS = MiniGameSystem::Managers;

namespace {

// Keeps one reference per address, in the same order. An unregistered address is replaced by an
// empty one instead of being dropped, so later entries do not shift: with the second of three
// missing, the third is still at index 2.
std::vector<engine::AssetReference> RegisteredOnly(const engine::AssetRegistry& assets,
                                                   const std::vector<std::string>& addresses) {
  std::vector<engine::AssetReference> references;
  references.reserve(addresses.size());
  for (const std::string& address : addresses)
    references.emplace_back(assets.IsRegistered(address) ? address : std::string());
  return references;
}

template <typename T>
T& AddManager(engine::World& world, engine::GameObject& root, std::string_view name) {
  return world.CreateObject(name, &root.transform()).AddComponent<T>();
}

// Attribution keys sent at the end of these level numbers (counted from 1), won or lost.
const MGS::TikTokEventKeyHolder& LevelEndKeys() {
  static const MGS::TikTokEventKeyHolder keys{
      {{1, "t1n6ka"}, {3, "t3v5qe"}, {5, "t5h2zr"}, {9, "t9j4sb"}, {10, "t0p7xd"}, {20, "t2w9fm"}}};
  return keys;
}

// Positions of the character's unlock order that have a picture.
constexpr int CharacterPiecePictures = 8;

}  // namespace

MGS::LevelDataList BuildLevelDataList() {
  MGS::LevelDataList list;
  for (const auto& [id, name] : GD::EnumInfo<GD::LevelIDs>::Table().Entries()) {
    // A level belongs to the first mini-game kind, in table order, whose letter equals its own.
    // The break keeps it to one entry, and a level whose letter matches no kind is left out, so a
    // position in the list need not equal the position in the LevelIDs table.
    const std::string letter = GD::GameLetterOf(id);
    for (const auto& [type, typeName] : GD::EnumInfo<GD::MiniGameTypes>::Table().Entries()) {
      if (GD::GameLetterOf(type) != letter) continue;
      list.Levels.emplace_back(std::string(name), id, type, GD::VariantIndexOf(id));
      break;
    }
  }
  return list;
}

MainSceneData DefaultMainSceneData() {
  MainSceneData data;
  data.levels = std::make_shared<const MGS::LevelDataList>(BuildLevelDataList());
  // Clips are appended in table order, so the index match holds only while the SoundTypes values
  // run from 0 upwards in that order without gaps.
  auto sounds = std::make_shared<MGS::SoundManagerSoundsList>();
  // Clip i of the list is the sound of SoundTypes value i.
  for (const auto& [type, name] : GD::EnumInfo<GD::SoundTypes>::Table().Entries())
    sounds->AudioClips.push_back(engine::sdk::AudioClip{std::string(name), 1.0f});
  data.sounds = std::move(sounds);
  data.tikTokKeys = std::make_shared<const MGS::TikTokEventKeyHolder>(LevelEndKeys());
  for (const auto& [type, name] : GD::EnumInfo<GD::MiniGameTypes>::Table().Entries())
    data.miniGameTemplateAddresses.push_back(MiniGames::Common::MiniGameTemplateAddress(type));
  for (const auto& [type, name] : GD::EnumInfo<GD::MicroGameTypes>::Table().Entries())
    data.microGameTemplateAddresses.push_back("MicroGames/" + std::string(name));
  // Positions count from 0, so the names run from CharacterPiece_0 to CharacterPiece_7.
  for (int position = 0; position < CharacterPiecePictures; ++position)
    data.characterPieceSprites.push_back("CharacterPiece_" + std::to_string(position));
  return data;
}

void RegisterMainSceneAssets(engine::World& world, const MainSceneData& data) {
  auto& assets = world.Get<engine::AssetRegistry>();
  // The micro games' templates come with the main scene's lists, which keep only registered addresses.
  MiniGameSystem::UI::Templates::RegisterMicroGameTemplates(assets);
  auto miniGames = std::make_shared<MGS::MiniGamesPrefabList>();
  // Registration is looked up once, at this moment. The mini-game templates must therefore be in
  // the registry before this call, as one added later would keep its empty reference in the list.
  miniGames->MiniGamePrefabs = RegisteredOnly(assets, data.miniGameTemplateAddresses);
  assets.RegisterAsset<MGS::MiniGamesPrefabList>(data.miniGamesListAddress, std::move(miniGames));
  auto microGames = std::make_shared<MGS::MicroGamesPrefabList>();
  microGames->MicroGamePrefabs = RegisteredOnly(assets, data.microGameTemplateAddresses);
  assets.RegisterAsset<MGS::MicroGamesPrefabList>(data.microGamesListAddress, std::move(microGames));
}

void BuildMainScene(engine::World& world, const MainSceneData& data) {
  world.Construct([&] {
    // The managers below are created as children of this object, in the order written. The
    // GameManager component comes first and has its references filled in before any of them is
    // added.
    engine::GameObject& root = world.CreateObject("GameManager");
    auto& gameManager = root.AddComponent<MGS::GameManager>();
    gameManager.MiniGamesPrefabListAssetReference = data.miniGamesListAddress;
    gameManager.MicroGamesPrefabListAssetReference = data.microGamesListAddress;
    gameManager.LevelManagerLevelList = data.levels;
    gameManager.SoundManagerSoundsList = data.sounds;
    gameManager._tikTokEventKeyHolder = data.tikTokKeys;

    AddManager<MGS::AssetsManager>(world, root, "AssetsManager");
    AddManager<MGS::GameDataManager>(world, root, "GameDataManager").RewardedObjectSpritesHideable.Object =
        data.characterPieceSprites;
    AssembleUi(world, AddManager<MiniGameSystem::UI::UIManager>(world, root, "UIManager"));
    AddManager<MGS::MiniGameSystemManager>(world, root, "MiniGameSystemManager");
    AddManager<MGS::MicroGameSystemManager>(world, root, "MicroGameSystemManager")._microGameConditions =
        MiniGameSystem::UI::Templates::MainSceneMicroGameConditions();
    AddManager<MGS::TutorialManager>(world, root, "TutorialManager");
    auto& levelManager = AddManager<MGS::LevelManager>(world, root, "LevelManager");
    // This component sits on the LevelManager's own object rather than on a child. It is separate
    // from the GameManager field of the same name, which holds the level data.
    levelManager.gameObject().AddComponent<MGS::LevelManagerLevelList>();
    AddManager<MGS::RateUsManager>(world, root, "RateUsManager");
    AddManager<MGS::SoundManager>(world, root, "SoundManager");
    AddManager<MGS::ConnectionCheckerManager>(world, root, "ConnectionCheckerManager");
  });
}

void RegisterMainScene(engine::World& world, MainSceneData data) {
  // The assets are registered while data is still whole, because the next statement moves it into
  // the scene builder. The builder then owns it and can use it after this function has returned.
  RegisterMainSceneAssets(world, data);
  world.Get<engine::SceneManager>().RegisterScene(
      std::string(MainSceneName),
      [data = std::move(data)](engine::World& w, engine::Scene&) { BuildMainScene(w, data); });
}

}  // namespace clinic
