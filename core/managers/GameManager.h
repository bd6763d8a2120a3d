#pragma once
// The root object of the main scene. Its children carry the other managers; once
// the services layer has a remote-configuration result it initialises them in a
// fixed order, loads the template lists by address and starts the level flow. It
// gives static access to the managers and opens the level-complete popup.
#include <memory>

#include "core/feedback/SoundManagerSoundsList.h"
#include "core/managers/LevelDataList.h"
#include "core/managers/MicroGamesPrefabList.h"
#include "core/managers/MiniGameFinishArray.h"
#include "core/managers/MiniGamesPrefabList.h"
#include "core/managers/TikTokEventKeyHolder.h"
#include "platform/assets/AssetLoadHandle.h"
#include "platform/assets/AssetReference.h"
#include "platform/engine/Component.h"
#include "platform/engine/Statics.h"

namespace MiniGameSystem::UI {
class UIManager;
}

namespace MiniGameSystem::Managers {

class AssetsManager;
class ConnectionCheckerManager;
class GameDataManager;
class LevelManager;
class MGSBridge;
class MicroGameSystemManager;
class MiniGameSystemManager;
class RateUsManager;
class SoundManager;
class TutorialManager;

class GameManager : public engine::Component {
  struct StaticState {
    engine::Weak<GameManager> _instance;
    bool _initialized = false;
    bool _levelUpSystemOnScreen = false;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  static constexpr int TweenCapacity = 800;
  static constexpr int TargetFrameRate = 60;

  // ---- set with the scene ----
  engine::AssetReference MiniGamesPrefabListAssetReference;
  engine::AssetReference MicroGamesPrefabListAssetReference;
  std::shared_ptr<const Managers::LevelDataList> LevelManagerLevelList;
  std::shared_ptr<const Managers::SoundManagerSoundsList> SoundManagerSoundsList;
  // Level-end attribution keys; may be none.
  std::shared_ptr<const Managers::TikTokEventKeyHolder> _tikTokEventKeyHolder;

  // ---- statics ----
  static GameManager* Instance();
  // Every manager is initialised; set just before the level manager starts.
  static bool Initialized() { return statics->_initialized; }
  // The level-up micro game is on screen; the next mini-game waits while it is true.
  static bool LevelUpSystemOnScreen() { return statics->_levelUpSystemOnScreen; }
  static void SetLevelUpSystemOnScreen(bool value) { statics->_levelUpSystemOnScreen = value; }
  // An MGSBridge was found among the managers: mini-games are called from a host world.
  static bool IsCallableMGS() { return Instance() && Instance()->_isCallableMGS; }
  static const Managers::TikTokEventKeyHolder* TikTokEventKeyHolder() {
    return Instance() ? Instance()->_tikTokEventKeyHolder.get() : nullptr;
  }

  // The managers of the instance; none without one.
  static MiniGameSystem::UI::UIManager* UIManager();
  static Managers::LevelManager* LevelManager();
  static Managers::GameDataManager* GameDataManager();
  static Managers::AssetsManager* AssetsManager();
  static Managers::MiniGameSystemManager* MiniGameSystemManager();
  static Managers::MicroGameSystemManager* MicroGameSystemManager();
  static Managers::TutorialManager* TutorialManager();
  static Managers::SoundManager* SoundManager();
  static Managers::ConnectionCheckerManager* ConnectionCheckerManager();

  void Awake() override;

  // The one-shot handler of the remote-configuration result.
  void SetLevelOrderAndInitialize(bool fetchSuccessful);
  void InitializeManagers();
  void OnLevelSessionCompleted(const Managers::MiniGameFinishArray& parameters);
  void OnLevelSessionStarted() {}

 private:
  void OnMiniGameListLoaded(engine::AssetLoadHandle<Managers::MiniGamesPrefabList>& handle);
  void OnMicroGameListLoaded(engine::AssetLoadHandle<Managers::MicroGamesPrefabList>& handle);
  void RunRemainingInitializers();
  void FindCallableBridge();

  bool _startupStarted = false;
  bool _remainingInitializersRun = false;
  engine::Weak<Managers::AssetsManager> _assetsManager;
  engine::Weak<Managers::GameDataManager> _gameDataManager;
  engine::Weak<MiniGameSystem::UI::UIManager> _uiManager;
  engine::Weak<Managers::MiniGameSystemManager> _miniGameSystemManager;
  engine::Weak<Managers::MicroGameSystemManager> _microGameSystemManager;
  engine::Weak<Managers::TutorialManager> _tutorialManager;
  engine::Weak<Managers::LevelManager> _levelManager;
  engine::Weak<Managers::RateUsManager> _rateUsManager;
  engine::Weak<Managers::SoundManager> _soundManager;
  engine::Weak<Managers::ConnectionCheckerManager> _connectionCheckerManager;
  engine::Weak<Managers::MGSBridge> _mgsBridge;
  bool _isCallableMGS = false;
  std::shared_ptr<engine::AssetLoadHandle<Managers::MiniGamesPrefabList>> _miniGameLoadHandle;
  std::shared_ptr<engine::AssetLoadHandle<Managers::MicroGamesPrefabList>> _microGameLoadHandle;
  std::shared_ptr<const Managers::MiniGamesPrefabList> _miniGamesPrefabList;
  std::shared_ptr<const Managers::MicroGamesPrefabList> _microGamesPrefabList;
};

}  // namespace MiniGameSystem::Managers
