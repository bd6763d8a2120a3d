#pragma once
// A main scene for the level-flow tests: the GameManager object with its manager
// children, test template lists by address, and a level list chosen by the test.
#include <memory>
#include <string>
#include <vector>

#include "core/config/GameConfig.h"
#include "core/feedback/SoundManager.h"
#include "core/gamedata/GameDataManager.h"
#include "core/managers/AssetsManager.h"
#include "core/managers/ConnectionCheckerManager.h"
#include "core/managers/GameManager.h"
#include "core/managers/LevelManager.h"
#include "core/managers/MicroGameSystemManager.h"
#include "core/managers/MicroGamesPrefabList.h"
#include "core/managers/MiniGameSystemManager.h"
#include "core/managers/MiniGamesPrefabList.h"
#include "core/managers/RateUsManager.h"
#include "core/managers/SessionData.h"
#include "core/managers/TutorialManager.h"
#include "core/ui/UIManager.h"
#include "platform/sdk/analytics/AnalyticsDestination.h"
#include "platform/sdk/attribution/AttributionSdk.h"
#include "platform/sdk/remoteconfig/RemoteConfigService.h"
#include "services/LocalServices.h"
#include "services/Orvelle.h"
#include "services/remoteconfig/RCManager.h"
#include "tests/services/analytics/AnalyticsTestSupport.h"
#include "tests/support/RecordingAdManager.h"
#include "tests/support/TestMiniGame.h"
#include "tests/support/TestWorld.h"

namespace clinic::testing {

namespace GD = MiniGameSystem::GameData;
namespace MGS = MiniGameSystem::Managers;

class LevelFlowTest : public TestWorld {
 public:
  static constexpr const char* MiniGamesList = "Test/MiniGamesPrefabList";
  static constexpr const char* MicroGamesList = "Test/MicroGamesPrefabList";

  LevelFlowTest() {
    // The app-events destination keeps the parameters as sent; analytics starts as the boot leaves it.
    Zembrio::Orvelle::Orvelle::AnalyticManager.SetDestination(Zembrio::Orvelle::AnalyticPlatform::AppEvents, analytics);
    services_test::StartAnalytics(world);
    ads = &InstallRecordingAdManager();
    miniGames->MiniGamePrefabs.resize(GD::MiniGameTypesCount);
    Assets().SetLoadMode(engine::LoadMode::Immediate());
  }

  // The template address of a kind, registering a playable test template there.
  void PlayableKind(GD::MiniGameTypes type) {
    const std::string address = "Test/" + std::string(GD::ToString(type));
    RegisterTestMiniGame(Assets(), address);
    miniGames->MiniGamePrefabs[static_cast<std::size_t>(type)] = address;
  }
  void KindWithTemplate(GD::MiniGameTypes type, engine::Prefab prefab) {
    const std::string address = "Test/" + std::string(GD::ToString(type));
    Assets().RegisterPrefab(address, std::move(prefab));
    miniGames->MiniGamePrefabs[static_cast<std::size_t>(type)] = address;
  }

  // The kind named by a level's game letter: "AHa" is played by the kind whose letter is "AH".
  static GD::MiniGameTypes KindOf(GD::LevelIDs id) {
    for (const auto& [type, name] : GD::EnumInfo<GD::MiniGameTypes>::Table().Entries())
      if (GD::GameLetterOf(type) == GD::GameLetterOf(id)) return type;
    ADD_FAILURE() << "no kind for " << GD::ToString(id);
    return GD::MiniGameTypes::BugTherapy;
  }
  // Adds a record for the level, played by its letter's kind.
  void Level(GD::LevelIDs id) {
    levels->Levels.emplace_back(std::string(GD::ToString(id)), id, KindOf(id), GD::VariantIndexOf(id));
  }
  // Records for every level of the order, each kind with a playable template.
  void PlayableLevels(const std::vector<GD::LevelIDs>& order) {
    for (GD::LevelIDs id : order) {
      Level(id);
      PlayableKind(KindOf(id));
    }
    GD::GameConfig::SetLevelOrder(order);
  }

  // ---- the services layer ----
  engine::sdk::RemoteConfigService& RemoteConfig() { return world.Get<engine::sdk::RemoteConfigService>(); }
  // The services' object: the start-up apply of the remote defaults, then the first fetch.
  void StartServices() { Zembrio::Orvelle::StartServices(world); }
  // Steps frames until the remote-configuration result is known.
  void WaitForFetchResult(int maxFrames = 600) {
    for (int i = 0; i < maxFrames && !Zembrio::Orvelle::RCManager::IsFetchingCompleted(); ++i) StepFrames();
    ASSERT_TRUE(Zembrio::Orvelle::RCManager::IsFetchingCompleted());
  }
  // A result as the services layer announces it, for tests not about remote configuration.
  static void FetchCompletes(bool result) { Zembrio::Orvelle::RCManager::FetchingCompleted.Raise(result); }

  // The attribution tokens sent so far.
  std::vector<std::string> Tokens() {
    std::vector<std::string> tokens;
    for (const auto& event : world.Get<engine::sdk::AttributionSdk>().Events()) tokens.push_back(event.token);
    return tokens;
  }

  void BuildMainScene() {
    Assets().RegisterAsset<MGS::MiniGamesPrefabList>(MiniGamesList, miniGames);
    Assets().RegisterAsset<MGS::MicroGamesPrefabList>(MicroGamesList, microGames);
    world.Construct([&] {
      engine::GameObject& root = world.CreateObject("GameManager");
      gameManager = &root.AddComponent<MGS::GameManager>();
      gameManager->MiniGamesPrefabListAssetReference = miniGamesListAddress;
      gameManager->MicroGamesPrefabListAssetReference = microGamesListAddress;
      gameManager->LevelManagerLevelList = levels;
      gameManager->SoundManagerSoundsList = std::make_shared<MGS::SoundManagerSoundsList>();
      auto child = [&](const char* name) -> engine::GameObject& { return world.CreateObject(name, &root.transform()); };
      child("AssetsManager").AddComponent<MGS::AssetsManager>();
      gameData = &child("GameDataManager").AddComponent<MGS::GameDataManager>();
      child("UIManager").AddComponent<MiniGameSystem::UI::UIManager>();
      child("MiniGameSystemManager").AddComponent<MGS::MiniGameSystemManager>();
      microGameHost = &child("MicroGameSystemManager").AddComponent<MGS::MicroGameSystemManager>();
      microGameHost->_microGameConditions = microGameConditions;
      child("TutorialManager").AddComponent<MGS::TutorialManager>();
      levelManager = &child("LevelManager").AddComponent<MGS::LevelManager>();
      child("RateUsManager").AddComponent<MGS::RateUsManager>();
      child("SoundManager").AddComponent<MGS::SoundManager>();
      child("ConnectionCheckerManager").AddComponent<MGS::ConnectionCheckerManager>();
    });
  }

  // The mini-game host's end of a level, as the host raises it.
  void FinishMiniGame(bool success = true) {
    MGS::MiniGameFinishArray finish;
    finish.IsSuccessful = success;
    MGS::MiniGameSystemManager::MiniGameFinished.Raise(Session().MiniGameType(), finish);
  }

  const MGS::LevelManager::SessionData& Session() const { return *MGS::LevelManager::Session(); }

  std::shared_ptr<engine::sdk::RecordingAnalyticsDestination> analytics =
      std::make_shared<engine::sdk::RecordingAnalyticsDestination>();
  RecordingAdManager* ads = nullptr;
  std::string miniGamesListAddress = MiniGamesList;
  std::string microGamesListAddress = MicroGamesList;
  std::shared_ptr<MGS::LevelDataList> levels = std::make_shared<MGS::LevelDataList>();
  std::shared_ptr<MGS::MiniGamesPrefabList> miniGames = std::make_shared<MGS::MiniGamesPrefabList>();
  // The micro-game templates by MicroGameTypes value, and the host's condition list.
  std::shared_ptr<MGS::MicroGamesPrefabList> microGames = std::make_shared<MGS::MicroGamesPrefabList>();
  std::vector<MGS::MicroGameSystemManager::MicroGameConditionWrapper> microGameConditions;
  MGS::MicroGameSystemManager* microGameHost = nullptr;
  MGS::GameManager* gameManager = nullptr;
  MGS::GameDataManager* gameData = nullptr;
  MGS::LevelManager* levelManager = nullptr;
};

}  // namespace clinic::testing
