#pragma once
// The host that runs one mini-game at a time, under the game manager: it
// instantiates the level's mini-game when the level manager announces it, wires
// and activates it, relays its money, key and restart reports, runs its closing
// sequence (analytics, deactivation, snapshot, disposal) and raises
// MiniGameFinished. It also keeps the scene's render settings and lays each
// mini-game's overrides over them.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config/FeedbackType.h"
#include "core/config/MicroGameTypes.h"
#include "core/config/MiniGameTypes.h"
#include "core/managers/MiniGameFinishArray.h"
#include "core/managers/MiniGamesPrefabList.h"
#include "core/minigame/ILightAndShadowSettingsOverridable.h"
#include "core/minigame/MiniGameManager.h"
#include "core/ui/OverlayTypes.h"
#include "platform/assets/AssetLoadHandle.h"
#include "platform/assets/AssetReference.h"
#include "platform/assets/PrefabAsset.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Statics.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/RawImage.h"

namespace MiniGameSystem::Managers {

class MiniGameSystemManager : public engine::Component {
 public:
  // The scene's render settings, captured once in Initialize; every override falls back to them.
  struct RenderSettingsDefaults {
    engine::MaterialPtr Skybox;
    engine::Weak<engine::Light> SunSource;
    bool UseSkyboxAsEnvironmentLightning = false;
    engine::Color AmbientColor{0.0f, 0.0f, 0.0f, 1.0f};
    std::string Cubemap;
    bool UseDefaultCubeMap = true;
    bool UseCustomShadowDistance = true;
    float ShadowDistance = 0.0f;
    bool UseFog = false;
    engine::Color FogColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::FogMode FogMode = engine::FogMode::ExponentialSquared;
    float FogStart = 0.0f;
    float FogEnd = 300.0f;
    float FogStrength = 0.01f;

    // From the scene's render settings as they are now; the host and the harnesses call it.
    void Capture();
    // The captured fog, back on the scene's render settings.
    void RestoreFog(engine::RenderSettings& settings) const;
  };

 private:
  struct StaticState {
    engine::Event<GameData::MiniGameTypes> MiniGameStarted;
    engine::Event<GameData::MiniGameTypes, const MiniGameFinishArray&> MiniGameFinished;
    engine::Event<> MiniGameStartedWithHideRestartOption;
    engine::Event<> MiniGameFinishedWithHideRestartOption;
    engine::Event<> MiniGameRestartedWithoutOwnRestartOption;
    engine::Event<> MiniGameRestartedWithHasOwnRestartOption;
    engine::Event<int, const GameData::FeedbackTypes&> MiniGameScored;
    engine::Event<int, const GameData::FeedbackTypes&> MiniGameSecondaryScored;
    engine::Event<engine::Vector3, engine::Quaternion> MiniGameInGameKeyCollected;
    engine::Weak<MiniGameManager> _currentMiniGameManager;
    RenderSettingsDefaults DefaultRenderSettings;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  // Game time between the last frame's snapshot and the disposal of a closed mini-game.
  static constexpr float SnapshotSeconds = 0.5f;
  // Game time before the transition camera goes off once the level-up screen opened.
  static constexpr float LevelUpCameraSeconds = 0.6f;
  static constexpr std::string_view LevelCompleteEvent = "GD_LevelComplete";

  static inline RenderSettingsDefaults& DefaultRenderSettings = statics->DefaultRenderSettings;

  // ---- static events; handlers run in the order added ----
  // After a mini-game's activation finished.
  static inline engine::Event<GameData::MiniGameTypes>& MiniGameStarted = statics->MiniGameStarted;
  // After the finished instance was destroyed, with the finish array.
  static inline engine::Event<GameData::MiniGameTypes, const MiniGameFinishArray&>& MiniGameFinished =
      statics->MiniGameFinished;
  // Right after MiniGameStarted / MiniGameFinished for a mini-game that hides the restart button.
  static inline engine::Event<>& MiniGameStartedWithHideRestartOption = statics->MiniGameStartedWithHideRestartOption;
  static inline engine::Event<>& MiniGameFinishedWithHideRestartOption = statics->MiniGameFinishedWithHideRestartOption;
  // A mini-game asked to restart; by whether it restarts itself.
  static inline engine::Event<>& MiniGameRestartedWithoutOwnRestartOption =
      statics->MiniGameRestartedWithoutOwnRestartOption;
  static inline engine::Event<>& MiniGameRestartedWithHasOwnRestartOption =
      statics->MiniGameRestartedWithHasOwnRestartOption;
  // Relays of the running mini-game's money and keys.
  static inline engine::Event<int, const GameData::FeedbackTypes&>& MiniGameScored = statics->MiniGameScored;
  static inline engine::Event<int, const GameData::FeedbackTypes&>& MiniGameSecondaryScored =
      statics->MiniGameSecondaryScored;
  static inline engine::Event<engine::Vector3, engine::Quaternion>& MiniGameInGameKeyCollected =
      statics->MiniGameInGameKeyCollected;

  // The running instance; none between mini-games.
  static MiniGameManager* CurrentMiniGameManager() { return statics->_currentMiniGameManager.Get(); }

  // ---- set with the scene ----
  engine::Weak<engine::Camera> _transitionCamera;
  engine::Weak<engine::Camera> _snapshotCamera;
  engine::Weak<engine::RawImage> _backgroundImage;

  // Called once by the game manager when the mini-game template list has loaded.
  void Initialize(const MiniGamesPrefabList& miniGamesPrefabList);

  // Instantiates the template under this manager and runs its activation.
  void StartMiniGame(GameData::MiniGameTypes type, int miniGameLevel, engine::PrefabAsset& miniGameTemplate,
                     bool restarted);
  // Renders the camera's last frame into the background; onComplete runs at once
  // when instant, else after SnapshotSeconds of game time.
  void Snapshot(engine::Camera* targetCamera, bool isInstant, std::function<void()> onComplete);
  static void OpenLightAndShadowSettingsOverridedPrefab(const ILightAndShadowSettingsOverridable& settingOverridable);

  // Ends the running mini-game without a finish, as a restart does (the callable
  // mode's return to the host world).
  void DisposeCurrentMiniGame() { DisposeMiniGame(false, false); }

  // Around a screen shown over the running mini-game (the chest room).
  void PauseMinigame(bool deactivateMinigame);
  void ResumeMinigame(bool activateMinigame);

  // Seconds of gameplay; either flag freezes the clock until the next activation.
  float GetGameplayTime(bool reset, bool stopNow);
  bool LastLevelSuccessCondition() const { return _lastLevelSuccessCondition; }
  bool IsGameplayClockFrozen() const { return _gamePlayTimeSentOnThisGameplay; }

  // The level order's micro-game numbers (N names MicroGameTypes N - 1; 0 and -1
  // none), one per play-list level, in play-list order.
  static std::vector<int> FrontMicroGameOrder();
  static std::vector<int> EndMicroGameOrder();

  const std::vector<engine::AssetReference>& MiniGameAssetReferences() const { return _minigameAssetReferenceList; }
  const std::shared_ptr<engine::RenderTexture>& RenderTexture() const { return _renderTexture; }

  void OnDestroy() override;

 private:
  friend class MiniGameSystem::MiniGameManager;

  // ---- level flow ----
  void OnLevelDataLoaded(bool restarted);
  void OnLevelRestarted();
  void OnLevelSessionStarted() {}
  engine::Routine StartLevelRoutine(bool restarted, std::shared_ptr<engine::AssetLoadHandle<engine::PrefabAsset>> load);
  void CancelPendingStart();

  // ---- the instance's events ----
  void OnRestartedInternally();
  void OnMiniGameFinished(bool isSuccessful, const FinishParameters& parameters);
  void OnBeforeActivatedFinished(bool isRestarted);
  void OnAfterActivatedFinished();
  void OnClosingMiniGameSequenceStarted(bool isSuccessful);
  void OnDelayedClosingMiniGameSequenceStarted();
  void OnBeforeDeactivateFinished(bool restarted);
  void OnAfterDeactivateFinished(bool isSuccessful);
  void OnRewardedPopupOpening();
  void OnScored(int amount, const GameData::FeedbackTypes& feedbackTypes);
  void OnSecondaryScored(int amount, const GameData::FeedbackTypes& feedbackTypes);
  void OnInGameKeyCollected(engine::Vector3 screenPosition, engine::Quaternion rotation);

  void ContinueActivation(bool isRestarted);
  void LinkInstance(MiniGameManager& instance, bool connect);
  void WireInstance(MiniGameManager& instance);
  void UnwireInstance(MiniGameManager& instance);
  void DisposeMiniGame(bool isFinished, bool isSuccesful);
  void SendLevelCompleteAnalytics(bool isSuccessful, const FinishParameters& parameters);
  static void SendLevelEndKey();
  void RestoreDefaultRenderSettings();
  void FreezeGameplayClock();
  void SetTransitionCameraOn(bool on);
  // The level order's front micro game of this level, when its condition lets it
  // open now: before the activation for a 3D one, inside it for a 2D one.
  std::optional<GameData::MicroGameTypes> FrontMicroGame(const MiniGameManager& instance, bool restarted,
                                                         bool insideActivation) const;
  // onClosed runs once it has closed, or at once when it cannot open.
  void OpenFrontMicroGame(MiniGameManager& instance, GameData::MicroGameTypes type, std::function<void()> onClosed);
  // Sets LevelUpSystemOnScreen; a level-up screen that cannot open clears it again.
  void OpenLevelUpSystem(MiniGameManager* miniGame);

  std::vector<engine::AssetReference> _minigameAssetReferenceList;
  std::shared_ptr<engine::RenderTexture> _renderTexture;
  std::vector<UI::OverlayTypes> _toBeClosedOverlaysList;
  float _gamePlayTime = 0.0f;
  double _gamePlayStartTime = 0.0;
  bool _gamePlayTimeSentOnThisGameplay = false;
  GameData::MiniGameTypes _miniGameType = GameData::MiniGameTypes::BugTherapy;
  int _miniGameLevelIndex = 0;
  bool _isSuccessful = false;
  bool _lastLevelSuccessCondition = false;
  bool _initialized = false;

  // A start waits at least a frame (and for the level-up screen); a restart or a
  // newer level cancels it.
  engine::RoutineHandle _pendingStart;
  // Bumped by every start and dispose, so a continuation left by a front micro game
  // or the delayed closing of an earlier instance does nothing.
  unsigned _runGeneration = 0;
};

}  // namespace MiniGameSystem::Managers
