/*
 * Sets up a scene holding a single mini-game or micro game and reports how its play ended.
 * RegisterHarnessScene resolves the asked name, finds the template and registers a builder; that
 * builder later places the game inactive and connects it to a Manipulator or a MicroGameHarness.
 * HarnessResult looks for whichever of the two is in the world, so it gives a meaningful answer
 * only after the scene has been loaded.
 */
#include "app/HarnessScene.h"

#include "app/PlayNames.h"

#include <memory>

#include "core/config/MicroGameTypes.h"
#include "core/config/MiniGameTypes.h"
#include "core/gamedata/GameDataManager.h"
#include "core/harness/CreativeSceneManipulator.h"
#include "core/harness/Manipulator.h"
#include "core/harness/MicroGameHarness.h"
#include "core/minigame/MiniGameManager.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/assets/PrefabAsset.h"
#include "platform/assets/SceneManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace clinic {

namespace GD = MiniGameSystem::GameData;
namespace Harness = MiniGameSystem::Harness;

namespace {

// The instance of a template, built inactive so that it wakes only when its harness activates it.
engine::GameObject& PlaceInactive(engine::PrefabAsset& asset) {
  engine::GameObject& root = asset.Instantiate();
  root.SetActive(false);
  return root;
}

void BuildMiniGameScene(engine::World& world, engine::PrefabAsset& asset, int variant) {
  world.Construct([&] {
    engine::GameObject& gameData = world.CreateObject("GameDataManager");
    auto& data = gameData.AddComponent<MiniGameSystem::Managers::GameDataManager>();
    // The MiniGameManager fetched from this instance is passed on without a null test.
    // RegisterHarnessScene has already refused a template whose prototype lacks one, so keep that
    // check if this wiring changes.
    engine::GameObject& root = PlaceInactive(asset);
    auto* miniGame = root.GetComponent<MiniGameSystem::MiniGameManager>();
    auto& creative = gameData.AddComponent<Harness::CreativeSceneManipulator>();
    creative._manager = miniGame;
    creative.GameDataManager = &data;
    auto& manipulator = world.CreateObject("Manipulator").AddComponent<Harness::Manipulator>();
    manipulator._manager = miniGame;
    manipulator._miniGameLevelIndex = variant;
  });
}

void BuildMicroGameScene(engine::World& world, engine::PrefabAsset& asset) {
  world.Construct([&] {
    engine::GameObject& gameData = world.CreateObject("GameDataManager");
    auto& data = gameData.AddComponent<MiniGameSystem::Managers::GameDataManager>();
    gameData.AddComponent<Harness::CreativeSceneManipulator>().GameDataManager = &data;
    engine::GameObject& root = PlaceInactive(asset);
    world.CreateObject("MicroGameHarness").AddComponent<Harness::MicroGameHarness>().MicroManagerObject = &root;
  });
}

}  // namespace

bool RegisterHarnessScene(engine::World& world, const std::string& asked, int variant) {
  auto& assets = world.Get<engine::AssetRegistry>();
  const std::optional<std::string> resolved = ResolvePlayName(asked);
  if (!resolved) {
    engine::Debug::LogErrorFormat("clinic: '{}' names no mini-game and no micro game; the names are: {}", asked,
                                  KnownPlayNames());
    return false;
  }
  const std::string& name = *resolved;
  // Mini-game kinds are tried first, and a name that does not parse as one is treated as a micro
  // game. A resolved BugTherapy that parses as a mini-game kind gives the address
  // MiniGames/BugTherapy.
  const bool isMiniGame = GD::TryParse<GD::MiniGameTypes>(name).has_value();
  const std::string address = (isMiniGame ? "MiniGames/" : "MicroGames/") + name;
  std::shared_ptr<engine::PrefabAsset> asset = assets.Find<engine::PrefabAsset>(address);
  if (!asset) {
    engine::Debug::LogErrorFormat("clinic: {} is not built; no template is registered at {}", name, address);
    return false;
  }
  if (isMiniGame && !asset->prototype().GetComponent<MiniGameSystem::MiniGameManager>()) {
    engine::Debug::LogErrorFormat("clinic: the template at {} has no MiniGameManager", address);
    return false;
  }
  // The builder runs after this function has returned, so it captures by value. Its shared pointer
  // to the asset keeps the template alive for as long as the scene stays registered.
  world.Get<engine::SceneManager>().RegisterScene(std::string(HarnessSceneName),
                                                  [asset, variant, isMiniGame](engine::World& w, engine::Scene&) {
                                                    if (isMiniGame)
                                                      BuildMiniGameScene(w, *asset, variant);
                                                    else
                                                      BuildMicroGameScene(w, *asset);
                                                  });
  engine::Debug::LogFormat("clinic: {} {} is played alone through the harness", name,
                           isMiniGame ? fmt::format("variant {}", variant) : std::string("(micro game)"));
  return true;
}

// The mini-game scene creates a Manipulator and the micro game scene a MicroGameHarness, so the
// type found tells which was played. With neither in the world the answer is "not played", whereas
// an empty optional means that play is still going on.
std::optional<std::string> HarnessResult(engine::World& world) {
  if (auto* manipulator = world.FindObjectOfType<Harness::Manipulator>()) {
    if (!manipulator->Done()) return std::nullopt;
    return std::string(manipulator->Won() ? "won" : "lost");
  }
  if (auto* micro = world.FindObjectOfType<Harness::MicroGameHarness>()) {
    if (!micro->Done()) return std::nullopt;
    // Played is tested before the way of closing, since a harness can be done without having
    // played anything. Otherwise the text is put together in parts, for example "closed, a
    // rewarded ad watched".
    if (!micro->Played()) return std::string("not played");
    std::string result = micro->ClosedByLevelEnd() ? "closed at the end of the stand-in level" : "closed";
    if (micro->RewardedWatched()) result += ", a rewarded ad watched";
    return result;
  }
  return std::string("not played");
}

}  // namespace clinic
