/*
 * Carries one mini-game from the loaded level to its disposal. A level announcement starts a
 * coroutine that waits for the template, StartMiniGame builds and wires the instance, and from
 * there the instance's own events drive each next step: activation, closing, snapshot and
 * disposal. Steps that wait on micro games, the snapshot or the delayed closing carry the value of
 * _runGeneration and do nothing once it has moved on. The activation and closing handlers find the
 * instance through CurrentMiniGameManager, so it must be set before activation begins and is
 * cleared before the finish is raised. Initialize has to run first, since it captures the render
 * settings that overrides fall back to.
 */
#include "core/managers/MiniGameSystemManager.h"

#include <algorithm>

#include "core/config/GameConfig.h"
#include "core/managers/GameManager.h"
#include "core/managers/LevelManager.h"
#include "core/managers/MicroGameSystemManager.h"
#include "core/managers/SessionData.h"
#include "core/managers/TikTokEventKeyHolder.h"
#include "core/managers/TutorialManager.h"
#include "core/microgame/MicroGameManager.h"
#include "core/minigame/MiniGameScreens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Saturating.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/ScreenState.h"
#include "platform/tween/Tween.h"
#include "services/Orvelle.h"
#include "services/ads/OV_AdUtility.h"
#include "services/analytics/OV_AnalyticsUtility.h"

namespace MiniGameSystem::Managers {

using GameData::GameConfig;
using GameData::MicroGameTypes;
using GameData::MiniGameTypes;

namespace {

// The services layer finds the start event by name to learn that the main scene runs.
[[maybe_unused]] const bool typeRegistered = [] {
  engine::TypeRegistry::Instance()
      .Register("MiniGameSystem.Managers.MiniGameSystemManager")
      .Event("MiniGameStarted", MiniGameSystemManager::MiniGameStarted);
  // Nothing reads the value; initialising the constant is what makes the registration run.
  return true;
}();

// The layer the screens are drawn on; the snapshot leaves it out.
constexpr int UILayer = 5;

// Can be null. The callers here test it and then go on without micro games.
MicroGameSystemManager* MicroGames() { return GameManager::MicroGameSystemManager(); }

// The entries of an order that belong to the play list: the play list keeps only
// the level-order entries that have a level record, so the micro-game orders
// written beside the level order must skip the same entries to stay in line.
std::vector<int> AlignedWithPlayList(const std::vector<int>& order) {
  const LevelManager* levels = GameManager::LevelManager();
  // Without a level manager there is no play list to compare with, so the order comes back
  // unfiltered.
  if (!levels) return order;
  const std::vector<GameData::LevelIDs> levelOrder = GameConfig::LevelOrder();
  const std::vector<LevelData>& playList = levels->Levels();
  std::vector<int> aligned;
  aligned.reserve(playList.size());
  std::size_t next = 0;
  // Walks both lists in step, which needs the play list to keep the level order's sequence. With
  // level order A, B, C, play list A, C and order 3, 5, 0, A matches and takes 3, B is passed over
  // with its 5, and C takes 0, giving 3, 0.
  for (std::size_t i = 0; i < levelOrder.size() && next < playList.size(); ++i) {
    if (levelOrder[i] != playList[next].LevelID()) continue;
    // An order shorter than the level order is filled up with -1, which FrontMicroGame reads as no
    // micro game.
    aligned.push_back(i < order.size() ? order[i] : -1);
    ++next;
  }
  return aligned;
}

}  // namespace

// ---- start-up ----

void MiniGameSystemManager::Initialize(const MiniGamesPrefabList& miniGamesPrefabList) {
  // Running the rest again would subscribe the level handlers a second time and could capture a
  // mini-game's overrides as the scene's defaults.
  if (_initialized) {
    engine::Debug::LogWarning("MiniGameSystemManager: initialised twice; the second call is ignored");
    return;
  }
  _initialized = true;
  // Indexed later by the numeric value of MiniGameTypes, so the asset's list has to keep the order
  // of that enum.
  _minigameAssetReferenceList = miniGamesPrefabList.MiniGamePrefabs;

  _renderTexture = std::make_shared<engine::RenderTexture>();
  _renderTexture->name = "MiniGameSnapshot";
  _renderTexture->width = engine::Screen::width();
  _renderTexture->height = engine::Screen::height();
  _renderTexture->depth = 16;
  _renderTexture->format = "ARGB32";
  _renderTexture->filterMode = engine::FilterMode::Point;
  // The background finds the texture by name while the camera takes the object itself, so the name
  // has to be set before this line for both to mean the same texture.
  if (engine::RawImage* background = _backgroundImage.Get()) background->texture = _renderTexture->name;
  if (engine::Camera* snapshot = _snapshotCamera.Get()) snapshot->targetTexture = _renderTexture;

  // Captured before the level events are connected, so no level can yet have started a mini-game
  // through them and changed the scene's settings.
  DefaultRenderSettings.Capture();

  LevelManager::LevelDataLoaded.Add(this, &MiniGameSystemManager::OnLevelDataLoaded);
  LevelManager::LevelRestarted.Add(this, &MiniGameSystemManager::OnLevelRestarted);
  LevelManager::LevelSessionStarted.Add(this, &MiniGameSystemManager::OnLevelSessionStarted);
}

void MiniGameSystemManager::RenderSettingsDefaults::Capture() {
  const engine::RenderSettings& settings = engine::RenderSettings::Current();
  Skybox = settings.skybox;
  SunSource = settings.sun;
  UseSkyboxAsEnvironmentLightning = settings.ambientMode == engine::AmbientMode::Skybox;
  AmbientColor = settings.ambientLight;
  Cubemap = settings.customReflection;
  // This flag and the next are fixed values, not read from the scene.
  UseDefaultCubeMap = true;
  UseCustomShadowDistance = true;
  ShadowDistance = engine::QualitySettings::shadowDistance();
  UseFog = settings.fog;
  FogColor = settings.fogColor;
  FogMode = settings.fogMode;
  FogStart = settings.fogStartDistance;
  FogEnd = settings.fogEndDistance;
  FogStrength = settings.fogDensity;
}

// Writes the fog fields only. Both callers follow it with UpdateEnvironment once their other
// settings are in place.
void MiniGameSystemManager::RenderSettingsDefaults::RestoreFog(engine::RenderSettings& settings) const {
  settings.fog = UseFog;
  settings.fogMode = FogMode;
  settings.fogColor = FogColor;
  settings.fogStartDistance = FogStart;
  settings.fogEndDistance = FogEnd;
  settings.fogDensity = FogStrength;
}

void MiniGameSystemManager::OnDestroy() {
  // The level manager's events are static and not bound to this component's life, so the three
  // handlers added in Initialize are taken off here.
  LevelManager::LevelDataLoaded.Remove(this, &MiniGameSystemManager::OnLevelDataLoaded);
  LevelManager::LevelRestarted.Remove(this, &MiniGameSystemManager::OnLevelRestarted);
  LevelManager::LevelSessionStarted.Remove(this, &MiniGameSystemManager::OnLevelSessionStarted);
}

// ---- start of a level ----

void MiniGameSystemManager::OnLevelDataLoaded(bool restarted) {
  // A newer level supersedes a start still waiting.
  CancelPendingStart();
  const LevelManager::SessionData* session = LevelManager::Session();
  if (!session) return;

  // At level index 0 the level-up screen comes before the mini-game. OpenLevelUpSystem raises the
  // on-screen flag, and the routine started below waits until it is down again.
  if (session->CurrentLevelIndex() == 0 && GameConfig::LevelUpSystemEnabled())
    OpenLevelUpSystem(CurrentMiniGameManager());

  // The level manager keeps only the template's component; the template itself is
  // asked of the asset system again (the load is done already, or nearly).
  const auto kind = static_cast<std::size_t>(session->MiniGameType());
  // The cast to an unsigned type turns a negative value into a huge one, so this one comparison
  // refuses values off either end of the list.
  if (kind >= _minigameAssetReferenceList.size() || !_minigameAssetReferenceList[kind].RuntimeKeyIsValid()) {
    engine::Debug::LogErrorFormat("MiniGameSystemManager: no template address for {}; the mini-game cannot start",
                                  GameData::ToString(session->MiniGameType()));
    return;
  }
  auto load = _minigameAssetReferenceList[kind].LoadAssetAsync<engine::PrefabAsset>();
  // The handle is kept so that CancelPendingStart can stop the wait. The load moves into the
  // coroutine, which holds it until the template has been used.
  _pendingStart = StartCoroutine(StartLevelRoutine(restarted, std::move(load)));
}

engine::Routine MiniGameSystemManager::StartLevelRoutine(
    bool restarted, std::shared_ptr<engine::AssetLoadHandle<engine::PrefabAsset>> load) {
  // Always at least one frame after the level was announced.
  do {
    // The yield comes before the first look at the flag. A level-up screen opened later in the
    // same frame as the announcement therefore still holds this start back.
    co_await engine::NextFrame{};
  } while (GameManager::LevelUpSystemOnScreen());
  while (!load->IsDone()) co_await engine::NextFrame{};
  // A failed load ends the routine here: no instance is created and StartMiniGame is not called.
  if (load->Status() != engine::AsyncOperationStatus::Succeeded || !load->Result()) {
    engine::Debug::LogError("Loading asset from reference was not succeded!");
    co_return;
  }
  // Frames have passed since OnLevelDataLoaded looked at the session, so it is fetched and tested
  // again rather than carried across the waits.
  const LevelManager::SessionData* session = LevelManager::Session();
  if (!session) co_return;
  StartMiniGame(session->MiniGameType(), session->MiniGameLevelIndex(), *load->Result(), restarted);
}

void MiniGameSystemManager::CancelPendingStart() {
  if (_pendingStart.IsRunning()) StopCoroutine(_pendingStart);
  _pendingStart = {};
}

std::vector<int> MiniGameSystemManager::FrontMicroGameOrder() {
  return AlignedWithPlayList(GameConfig::FrontMicroGameOrder());
}

std::vector<int> MiniGameSystemManager::EndMicroGameOrder() {
  return AlignedWithPlayList(GameConfig::EndMicroGameOrder());
}

std::optional<MicroGameTypes> MiniGameSystemManager::FrontMicroGame(const MiniGameManager& instance, bool restarted,
                                                                    bool insideActivation) const {
  // Asked twice in a start: by StartMiniGame with insideActivation false while the root is
  // inactive, and by OnBeforeActivatedFinished with true once it is active. The flag picks which
  // of the two checks decides. An empty result tells the caller to go straight on.
  const LevelManager::SessionData* session = LevelManager::Session();
  MicroGameSystemManager* micro = MicroGames();
  if (!session || !micro) return std::nullopt;
  const std::vector<int> order = FrontMicroGameOrder();
  // The modded index counts play-list entries, which is why the order is aligned with the play
  // list before it is indexed.
  const int index = session->ModdedLevelIndex();
  if (index < 0 || index >= static_cast<int>(order.size())) return std::nullopt;
  // 0 and the parser's -1 both mean no micro game.
  const int entry = order[static_cast<std::size_t>(index)];
  // The upper bound keeps the cast below inside the enum. If the count were 10, entry 10 would
  // give value 9 and entry 11 would be refused.
  if (entry <= 0 || entry > GameData::MicroGameTypesCount) return std::nullopt;
  const auto type = static_cast<MicroGameTypes>(entry - 1);
  const auto context = MicroGameSystemManager::ContextOf(&instance, restarted);
  const bool opens = insideActivation ? micro->CheckMicroGameShouldOpenInsideOfMinigamesActivation(type, context)
                                      : micro->CheckMicroGameShouldOpenOutsideOfMinigamesActivation(type, context);
  return opens ? std::optional(type) : std::nullopt;
}

void MiniGameSystemManager::OpenFrontMicroGame(MiniGameManager& instance, MicroGameTypes type,
                                               std::function<void()> onClosed) {
  MicroGameSystemManager* micro = MicroGames();
  if (!micro) {
    // With no micro-game manager the continuation runs at once, inside this call, so callers must
    // have finished their own setup before they call.
    if (onClosed) onClosed();
    return;
  }
  // Copied now and compared when the micro game closes. If the run is number 4 and a restart
  // disposes it, the counter becomes 5, and the late callback still holding 4 does nothing.
  const unsigned generation = _runGeneration;
  engine::Weak<MiniGameSystemManager> self(this);
  // Only a continuation of this run goes on: a restart or a newer level made it stale.
  auto continueRun = [self, generation, onClosed = std::move(onClosed)] {
    MiniGameSystemManager* host = self.Get();
    if (host && host->_runGeneration == generation && onClosed) onClosed();
  };
  // Whatever happens to the micro game, the level goes on.
  MicroGameCallbacks callbacks;
  // A 3D micro game shows its own scene in place of the transition camera's.
  callbacks.started = [self, generation](GameMechBehaviours::MicroGames::MicroGameManager& started) {
    MiniGameSystemManager* host = self.Get();
    if (host && host->_runGeneration == generation && !started.Is2DGame) host->SetTransitionCameraOn(false);
  };
  // The result is ignored: a won and a lost micro game both let the level continue.
  callbacks.finished = [continueRun](bool) { continueRun(); };
  callbacks.failed = [continueRun, type] {
    engine::Debug::LogWarningFormat("MiniGameSystemManager: the front micro game {} could not open; the level starts",
                                    GameData::ToString(type));
    continueRun();
  };
  micro->InstantiateMicroGame(&instance, type, std::move(callbacks));
}

void MiniGameSystemManager::OpenLevelUpSystem(MiniGameManager* miniGame) {
  MicroGameSystemManager* micro = MicroGames();
  if (!micro) return;
  // Raised before the open call, because a failure reported during that call must find the flag
  // already up in order to clear it. In the other order the flag would stay up and
  // StartLevelRoutine would wait on it.
  GameManager::SetLevelUpSystemOnScreen(true);
  MicroGameCallbacks callbacks;
  // The next mini-game waits for the flag; one that never opens must not hold it.
  callbacks.failed = [] { GameManager::SetLevelUpSystemOnScreen(false); };
  micro->OpenMicroGame(miniGame, MicroGameTypes::LevelUpSystem, std::move(callbacks));
}

void MiniGameSystemManager::StartMiniGame(MiniGameTypes type, int miniGameLevel, engine::PrefabAsset& miniGameTemplate,
                                          bool restarted) {
  if (CurrentMiniGameManager()) {
    // A reload of a mini-game that restarts by itself: the old run gives way without a finish.
    engine::Debug::LogFormat("MiniGameSystemManager: the running {} gives way to the new start",
                             GameData::ToString(CurrentMiniGameManager()->GameType()));
    DisposeMiniGame(false, false);
  }
  // DisposeMiniGame returns early without counting when nothing is running, so every start counts
  // here by itself.
  ++_runGeneration;
  _miniGameType = type;
  _miniGameLevelIndex = miniGameLevel;

  // Built inactive: the mini-game wakes when the host activates it.
  engine::GameObject& staging = world().CreateObject("MiniGameStaging", &transform());
  staging.SetActive(false);
  engine::GameObject& root = miniGameTemplate.Instantiate(&staging.transform(), true);
  // The inactive staging parent keeps the copy asleep only while it hangs there. The root needs
  // its own inactive state before it moves under this host, or the move could wake it.
  root.SetActive(false);
  root.transform().SetParent(&transform(), true);
  // Destroyed only after the root has moved out, since destroying the parent earlier would take
  // the new mini-game with it.
  world().Destroy(&staging);

  MiniGameManager* instance = root.GetComponent<MiniGameManager>();
  // The component must sit on the template's root. Without it the copy is destroyed and no current
  // instance is set.
  if (!instance) {
    engine::Debug::LogErrorFormat("MiniGameSystemManager: template '{}' has no MiniGameManager on its root",
                                  miniGameTemplate.name());
    world().Destroy(&root);
    return;
  }
  // Set and wired before activation begins, because the activation handlers look the instance up
  // through CurrentMiniGameManager and return when there is none.
  statics->_currentMiniGameManager = instance;
  WireInstance(*instance);
  engine::Debug::LogFormat("MiniGameSystemManager: {} variant {} instantiated{}", GameData::ToString(type),
                           miniGameLevel, restarted ? " (restarted)" : "");

  if (const auto front = FrontMicroGame(*instance, restarted, false)) {
    // The lambda may hold a plain this: OpenFrontMicroGame runs it either at once or through
    // continueRun, which first looks the host up by its weak handle. The root stays inactive until
    // the micro game has closed.
    OpenFrontMicroGame(*instance, *front, [this] {
      // The restarted flag is false on this path.
      if (MiniGameManager* current = CurrentMiniGameManager())
        current->BeforeActivationMiniGame(_miniGameLevelIndex, false);
    });
    return;
  }
  instance->BeforeActivationMiniGame(_miniGameLevelIndex, restarted);
}

// One list of the instance's events and their handlers, walked to connect or to disconnect.
void MiniGameSystemManager::LinkInstance(MiniGameManager& instance, bool connect) {
  // Generic because the events carry different arguments. A new event belongs in the list below,
  // so that its handler is also taken off when the instance is disposed.
  auto link = [this, connect](auto& event, auto handler) {
    if (connect)
      event.Add(this, handler);
    else
      event.Remove(this, handler);
  };
  link(instance.RestartedInternally, &MiniGameSystemManager::OnRestartedInternally);
  link(instance.ClosingMiniGameSequenceFinished, &MiniGameSystemManager::OnMiniGameFinished);
  link(instance.BeforeActivatedFinished, &MiniGameSystemManager::OnBeforeActivatedFinished);
  link(instance.AfterActivatedFinished, &MiniGameSystemManager::OnAfterActivatedFinished);
  link(instance.ClosingMiniGameSequenceStarted, &MiniGameSystemManager::OnClosingMiniGameSequenceStarted);
  link(instance.DelayedClosingMiniGameSequenceStarted, &MiniGameSystemManager::OnDelayedClosingMiniGameSequenceStarted);
  link(instance.BeforeDeactivateFinished, &MiniGameSystemManager::OnBeforeDeactivateFinished);
  link(instance.AfterDeactivateFinished, &MiniGameSystemManager::OnAfterDeactivateFinished);
  link(instance.RewardedPopupOpening, &MiniGameSystemManager::OnRewardedPopupOpening);
  link(instance.Scored, &MiniGameSystemManager::OnScored);
  link(instance.SecondaryScored, &MiniGameSystemManager::OnSecondaryScored);
  link(instance.InGameKeyCollected, &MiniGameSystemManager::OnInGameKeyCollected);
}

void MiniGameSystemManager::WireInstance(MiniGameManager& instance) { LinkInstance(instance, true); }

void MiniGameSystemManager::UnwireInstance(MiniGameManager& instance) {
  LinkInstance(instance, false);
  // These three are connected in ContinueActivation, not in LinkInstance, and their receiver is
  // the mini-game itself. The same HasFailScreen test guards both places and has to stay the same
  // in both.
  if (instance.HasFailScreen()) {
    Zembrio::Orvelle::OV_AdUtility::OnRewardedAdWatched.Remove(&instance, &MiniGameManager::OnRewardedAdWatched);
    MiniGameScreens::WatchRewardedButtonClicked.Remove(&instance, &MiniGameManager::OnRewardedPressed);
    MiniGameScreens::NoThanksClicked.Remove(&instance, &MiniGameManager::OnNoThanksPressed);
  }
}

// ---- activation ----

void MiniGameSystemManager::OnBeforeActivatedFinished(bool isRestarted) {
  MiniGameManager* instance = CurrentMiniGameManager();
  if (!instance) return;
  // The root that StartMiniGame left inactive is switched on before the second question about a
  // front micro game, so one that opens inside the activation finds the mini-game active.
  instance->gameObject().SetActive(true);

  if (const auto front = FrontMicroGame(*instance, isRestarted, true)) {
    OpenFrontMicroGame(*instance, *front, [this, isRestarted] { ContinueActivation(isRestarted); });
    return;
  }
  ContinueActivation(isRestarted);
}

void MiniGameSystemManager::ContinueActivation(bool isRestarted) {
  // Held weakly because the calls below can run handlers that dispose the instance; the handle
  // then turns empty instead of dangling.
  engine::Weak<MiniGameManager> instance = CurrentMiniGameManager();
  if (!instance) return;
  if (MicroGameSystemManager* micro = MicroGames()) micro->OpenStayingOpenMicroGames(*instance, isRestarted);
  if (const LevelManager::SessionData* session = LevelManager::Session()) {
    if (session->IsPrimaryMoneyBubbledLevel())
      MiniGameScreens::OpenOverlay(UI::OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
    if (session->IsSecondaryMoneyBubbledLevel())
      MiniGameScreens::OpenOverlay(UI::OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI);
  }
  // The clock is unfrozen and started before AfterActivationMiniGame, so handlers that run inside
  // that call already measure against this activation and not the previous one.
  _gamePlayTimeSentOnThisGameplay = false;
  _gamePlayTime = 0.0f;
  _gamePlayStartTime = engine::Time::time();

  instance->AfterActivationMiniGame();
  // The start handlers may have restarted the level already.
  if (!instance || instance.Get() != CurrentMiniGameManager()) return;
  // Connected only after the check above. Had the instance been disposed during
  // AfterActivationMiniGame, UnwireInstance would have run already and nothing would take these
  // handlers off again.
  if (instance->HasFailScreen()) {
    Zembrio::Orvelle::OV_AdUtility::OnRewardedAdWatched.Add(instance.Get(), &MiniGameManager::OnRewardedAdWatched);
    MiniGameScreens::WatchRewardedButtonClicked.Add(instance.Get(), &MiniGameManager::OnRewardedPressed);
    MiniGameScreens::NoThanksClicked.Add(instance.Get(), &MiniGameManager::OnNoThanksPressed);
  }
}

void MiniGameSystemManager::OnAfterActivatedFinished() {
  MiniGameManager* instance = CurrentMiniGameManager();
  if (!instance) return;
  SetTransitionCameraOn(false);
  // Read before the event is raised, because a MiniGameStarted handler may dispose the instance
  // and leave the pointer unusable for the second event.
  const bool hideRestart = instance->HideRestartButton();
  MiniGameStarted.Raise(_miniGameType);
  if (hideRestart) MiniGameStartedWithHideRestartOption.Raise();
}

// ---- relays ----

void MiniGameSystemManager::OnScored(int amount, const GameData::FeedbackTypes& feedbackTypes) {
  MiniGameScored.Raise(amount, feedbackTypes);
}

void MiniGameSystemManager::OnSecondaryScored(int amount, const GameData::FeedbackTypes& feedbackTypes) {
  MiniGameSecondaryScored.Raise(amount, feedbackTypes);
}

void MiniGameSystemManager::OnInGameKeyCollected(engine::Vector3 screenPosition, engine::Quaternion rotation) {
  MiniGameInGameKeyCollected.Raise(screenPosition, rotation);
}

void MiniGameSystemManager::OnRestartedInternally() {
  // Only reports the request; nothing is disposed here. An instance without its own restart goes
  // when the level manager raises LevelRestarted and OnLevelRestarted runs.
  MiniGameManager* instance = CurrentMiniGameManager();
  if (!instance) return;
  if (instance->HasOwnRestartSystem())
    MiniGameRestartedWithHasOwnRestartOption.Raise();
  else
    MiniGameRestartedWithoutOwnRestartOption.Raise();
}

void MiniGameSystemManager::OnRewardedPopupOpening() {
  // Stores the time reached so far without freezing the clock, so play can go on after the popup.
  // A clock already frozen keeps its value.
  if (!_gamePlayTimeSentOnThisGameplay) _gamePlayTime = static_cast<float>(engine::Time::time() - _gamePlayStartTime);
}

// ---- closing sequence ----

void MiniGameSystemManager::OnClosingMiniGameSequenceStarted(bool isSuccessful) {
  // Stored as soon as the closing begins, well before OnAfterDeactivateFinished sets
  // _isSuccessful, so LastLevelSuccessCondition answers during the whole closing sequence.
  _lastLevelSuccessCondition = isSuccessful;
  if (MicroGameSystemManager* micro = MicroGames()) micro->CloseMicroGamesOnMiniGameFinish();
}

void MiniGameSystemManager::OnDelayedClosingMiniGameSequenceStarted() {
  const unsigned generation = _runGeneration;
  engine::Weak<MiniGameSystemManager> self(this);
  // Guarded by the generation: if the mini-game is disposed while micro games are still closing,
  // the late event must not make a newer instance vanish.
  auto vanish = [self, generation] {
    MiniGameSystemManager* host = self.Get();
    if (!host || host->_runGeneration != generation) return;
    if (MiniGameManager* instance = CurrentMiniGameManager()) instance->VanishMinigame();
  };
  MicroGameSystemManager* micro = MicroGames();
  if (!micro) {
    vanish();
    return;
  }
  // The handler has to remove itself, but its token exists only once Add has returned. The shared
  // holder lets the lambda capture it first and read it when the event comes, so the handler
  // serves a single closing.
  auto token = std::make_shared<engine::EventToken>();
  *token = MicroGameSystemManager::AllMicroGamesFinished.Add(this, [token, vanish] {
    MicroGameSystemManager::AllMicroGamesFinished.Remove(*token);
    vanish();
  });
  // Called after the subscription, because the event may be raised during this very call and would
  // otherwise be missed.
  micro->CloseMicroGamesOnMiniGameDelayedFinish();
}

void MiniGameSystemManager::OnMiniGameFinished(bool isSuccessful, const FinishParameters& parameters) {
  // Frozen first, so the duration sent below is the final one and later steps of the closing do
  // not lengthen it.
  FreezeGameplayClock();
  // In callable mode neither the level-complete event nor the level's key is sent, but the
  // deactivation below goes ahead all the same.
  if (!GameManager::IsCallableMGS()) SendLevelCompleteAnalytics(isSuccessful, parameters);
  if (MiniGameManager* instance = CurrentMiniGameManager()) instance->BeforeDeactivateMiniGame();
}

void MiniGameSystemManager::SendLevelCompleteAnalytics(bool isSuccessful, const FinishParameters& parameters) {
  // The built-in values go in first because emplace keeps a key that is already there: a passed
  // IsSuccess is dropped, while a key with a new name is added.
  Zembrio::Orvelle::AnalyticsParameters values{
      {"ScreenName", std::string("Game")}, {"IsSuccess", isSuccessful}, {"m_LevelDuration", _gamePlayTime}};
  // A mini-game's own keys never replace these three.
  if (parameters)
    for (const auto& [key, value] : *parameters) values.emplace(key, value);
  Zembrio::Orvelle::OV_AnalyticsUtility::SendEventWithParameters(std::string(LevelCompleteEvent), std::move(values),
                                                                 true);
  SendLevelEndKey();
}

void MiniGameSystemManager::SendLevelEndKey() {
  const TikTokEventKeyHolder* holder = GameManager::TikTokEventKeyHolder();
  // Without a holder or a session no key is sent, and a level that has no pair sends none either.
  // Level index 0 asks for pair 1; the saturating add keeps the largest index from overflowing.
  if (!holder || !LevelManager::HasSession()) return;
  // Pairs count levels from 1.
  if (const TikTokEventKeyPair* pair =
          holder->PairOfLevel(engine::SaturatingAdd(LevelManager::Session()->CurrentLevelIndex(), 1)))
    Zembrio::Orvelle::Orvelle::AppTrackingManager.TrackEvent(pair->Key, {}, false);
}

void MiniGameSystemManager::OnBeforeDeactivateFinished(bool /*restarted*/) {
  // Both money overlays are closed whether or not ContinueActivation opened them, and ahead of the
  // instance check, so they go even when no instance is left.
  MiniGameScreens::CloseOverlay(UI::OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
  MiniGameScreens::CloseOverlay(UI::OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI);
  MiniGameManager* instance = CurrentMiniGameManager();
  if (!instance) return;
  const unsigned generation = _runGeneration;
  engine::Weak<MiniGameSystemManager> self(this);
  // Taken while the instance and its camera still exist. Not being instant, it holds the rest of
  // the closing back for SnapshotSeconds, and a restart in that time makes the callback stale.
  Snapshot(instance->MiniGameCamera(), false, [self, generation] {
    MiniGameSystemManager* host = self.Get();
    if (!host || host->_runGeneration != generation) return;
    // Switched on before AfterDeactivateMinigame, because the disposal that follows destroys the
    // instance.
    host->SetTransitionCameraOn(true);
    if (MiniGameManager* current = CurrentMiniGameManager()) current->AfterDeactivateMinigame();
  });
}

void MiniGameSystemManager::OnAfterDeactivateFinished(bool isSuccessful) {
  _isSuccessful = isSuccessful;
  MiniGameManager* instance = CurrentMiniGameManager();
  if (!instance) return;
  MicroGameSystemManager* micro = MicroGames();
  // Decided before the disposal, since the context is built from the instance that DisposeMiniGame
  // destroys.
  const bool levelUpDue =
      micro && micro->CheckMicroGameShouldOpenOutsideOfMinigamesActivation(
                   MicroGameTypes::LevelUpSystem, MicroGameSystemManager::ContextOf(instance, false));
  DisposeMiniGame(true, _isSuccessful);
  if (!levelUpDue) return;
  // The mini-game is gone by now, hence the null. If a MiniGameFinished handler has already
  // announced the next level, its start still waits, because StartLevelRoutine yields a frame
  // before it reads the flag set here.
  OpenLevelUpSystem(nullptr);
  engine::Weak<MiniGameSystemManager> self(this);
  engine::Tween::DelayedCall(gameObject(), LevelUpCameraSeconds, [self] {
    if (MiniGameSystemManager* host = self.Get()) host->SetTransitionCameraOn(false);
  });
}

void MiniGameSystemManager::DisposeMiniGame(bool isFinished, bool isSuccesful) {
  MiniGameManager* instance = CurrentMiniGameManager();
  if (!instance) return;
  // Unwired before anything else, so events the instance raises while it is being torn down no
  // longer reach this host.
  UnwireInstance(*instance);
  RestoreDefaultRenderSettings();

  // Everything the finish needs is copied out here, because the instance must not be read after
  // the Destroy call below.
  const MiniGameTypes type = instance->GameType();
  const bool hideRestart = instance->HideRestartButton();
  MiniGameFinishArray finish;
  finish.IsSuccessful = isSuccesful;
  finish.Reserved = false;
  finish.AttributeLevels = instance->AttributeLevels();
  finish.EndGameScore = instance->EndGameScore();
  finish.GainScoreFeedbackTypes = instance->GainScoreFeedbackTypes();

  world().Destroy(&instance->gameObject());
  // Cleared before MiniGameFinished is raised, so its handlers see no running mini-game and a
  // start made from one of them does not try to dispose this instance again.
  statics->_currentMiniGameManager.Reset();
  // Continuations left by this run (front micro game, delayed closing, snapshot) now do nothing.
  ++_runGeneration;

  // A restart or a replaced run ends here without any event. The success argument goes only into
  // the finish array, so it has no effect on this path.
  if (!isFinished) return;
  MiniGameFinished.Raise(type, finish);
  if (hideRestart) MiniGameFinishedWithHideRestartOption.Raise();
}

void MiniGameSystemManager::OnLevelRestarted() {
  // A start still waiting would otherwise run beside the one the reload brings.
  CancelPendingStart();
  FreezeGameplayClock();
  MiniGameManager* instance = CurrentMiniGameManager();
  // A mini-game with its own restart keeps running here. If the level is loaded anew all the same,
  // StartMiniGame disposes it then.
  if (instance && !instance->HasOwnRestartSystem()) DisposeMiniGame(false, true);
}

// ---- gameplay clock ----

void MiniGameSystemManager::FreezeGameplayClock() {
  // The first freeze wins. With a start at 100 and a freeze at 142.5 the time is 42.5, and another
  // call at 145 leaves it there. ContinueActivation lifts the freeze.
  if (_gamePlayTimeSentOnThisGameplay) return;
  _gamePlayTimeSentOnThisGameplay = true;
  _gamePlayTime = static_cast<float>(engine::Time::time() - _gamePlayStartTime);
}

float MiniGameSystemManager::GetGameplayTime(bool reset, bool stopNow) {
  // Stopping a frozen clock returns the stored time, so a repeated stop adds nothing. A running
  // clock is measured and then frozen. Despite its name, reset does not zero the time or move the
  // start; it freezes the clock after measuring.
  if (stopNow && _gamePlayTimeSentOnThisGameplay) return _gamePlayTime;
  if (stopNow) _gamePlayTimeSentOnThisGameplay = true;
  _gamePlayTime = static_cast<float>(engine::Time::time() - _gamePlayStartTime);
  if (reset) _gamePlayTimeSentOnThisGameplay = true;
  return _gamePlayTime;
}

// ---- cameras and snapshot ----

void MiniGameSystemManager::SetTransitionCameraOn(bool on) {
  if (engine::Camera* camera = _transitionCamera.Get()) camera->SetEnabled(on);
}

void MiniGameSystemManager::Snapshot(engine::Camera* targetCamera, bool isInstant, std::function<void()> onComplete) {
  engine::Camera* snapshot = _snapshotCamera.Get();
  // The snapshot camera takes over the target's pose, background and projection so that its
  // picture matches what the player last saw. With no target it renders with the settings it
  // already has.
  if (snapshot && targetCamera) {
    snapshot->transform().SetPosition(targetCamera->transform().position());
    snapshot->transform().SetRotation(targetCamera->transform().rotation());
    snapshot->clearFlags = targetCamera->clearFlags;
    snapshot->backgroundColor = targetCamera->backgroundColor;
    // Clears bit 5 and leaves the other layers as they are: a mask of 63, layers 0 to 5, becomes
    // 31, layers 0 to 4.
    snapshot->cullingMask = targetCamera->cullingMask & ~(1 << UILayer);
    snapshot->nearClipPlane = targetCamera->nearClipPlane;
    snapshot->farClipPlane = targetCamera->farClipPlane;
    snapshot->orthographic = targetCamera->orthographic;
    snapshot->orthographicSize = targetCamera->orthographicSize;
    snapshot->fieldOfView = targetCamera->fieldOfView;
  }
  if (snapshot) {
    snapshot->SetEnabled(true);
    snapshot->Render();
  }
  // The camera is held weakly because the delayed call may come after it has been destroyed. The
  // completion runs even when there is no snapshot camera, so the closing sequence does not stall
  // on it.
  engine::Weak<engine::Camera> snapshotHandle(snapshot);
  auto finish = [snapshotHandle, onComplete = std::move(onComplete)] {
    if (engine::Camera* camera = snapshotHandle.Get()) camera->SetEnabled(false);
    if (onComplete) onComplete();
  };
  if (isInstant) {
    finish();
    return;
  }
  engine::Tween::DelayedCall(gameObject(), SnapshotSeconds, std::move(finish));
}

// ---- render settings ----

void MiniGameSystemManager::OpenLightAndShadowSettingsOverridedPrefab(const ILightAndShadowSettingsOverridable& o) {
  engine::RenderSettings& settings = engine::RenderSettings::Current();
  // A missing skybox means the captured one, not an empty sky, so nothing of the previous
  // mini-game's sky remains.
  settings.skybox = o.Skybox() ? o.Skybox() : DefaultRenderSettings.Skybox;

  engine::Light* defaultSun = DefaultRenderSettings.SunSource.Get();
  if (engine::Light* sun = o.SunSource()) {
    settings.sun = sun;
    // The scene's sun is switched off so that it does not light the scene beside the mini-game's
    // own. The comparison covers an override that hands back the scene's sun itself, which must
    // stay on.
    if (defaultSun && defaultSun != sun) defaultSun->gameObject().SetActive(false);
  } else {
    settings.sun = defaultSun;
    if (defaultSun) defaultSun->gameObject().SetActive(true);
  }

  settings.ambientMode = o.UseSkyboxAsEnvironmentLightning() ? engine::AmbientMode::Skybox : engine::AmbientMode::Flat;
  // Opaque black stands for a colour that was not set and gives the captured ambient colour. A
  // mini-game that wants a nearly black ambient has to differ a little, for example with red at
  // 0.01, which is used as given.
  const engine::Color ambient = o.AmbientColor();
  settings.ambientLight =
      ambient == engine::Color{0.0f, 0.0f, 0.0f, 1.0f} ? DefaultRenderSettings.AmbientColor : ambient;

  // Custom mode makes the cubemap chosen below the one in use. The mini-game's own comes first,
  // then the captured one if the flag asks for it, otherwise none.
  settings.defaultReflectionMode = engine::DefaultReflectionMode::Custom;
  if (!o.Cubemap().empty())
    settings.customReflection = o.Cubemap();
  else
    settings.customReflection = o.UseDefaultCubeMap() ? DefaultRenderSettings.Cubemap : std::string();

  engine::QualitySettings::SetShadowDistance(o.UseCustomShadowDistance() ? o.CustomShadowDistance()
                                                                         : DefaultRenderSettings.ShadowDistance);

  if (o.UseFog()) {
    settings.fog = true;
    settings.fogMode = o.FogMode();
    settings.fogColor = o.FogColor();
    settings.fogStartDistance = o.FogStart();
    settings.fogEndDistance = o.FogEnd();
    settings.fogDensity = o.FogStrength();
  } else {
    // A mini-game that does not use fog gets the scene's captured fog back, which may itself be
    // on; it does not switch fog off.
    DefaultRenderSettings.RestoreFog(settings);
  }
  // Comes last, so the environment is updated from the finished set of values.
  settings.UpdateEnvironment();
}

void MiniGameSystemManager::RestoreDefaultRenderSettings() {
  // Ambient colour, reflections and shadow distance stay as the last mini-game set them.
  engine::RenderSettings& settings = engine::RenderSettings::Current();
  settings.skybox = DefaultRenderSettings.Skybox;
  engine::Light* defaultSun = DefaultRenderSettings.SunSource.Get();
  // An override with its own sun may have switched this light off, so it is turned on again.
  // DisposeMiniGame calls this before destroying the instance, so the settings stop pointing at a
  // light of the mini-game while it still exists.
  if (defaultSun) defaultSun->gameObject().SetActive(true);
  settings.ambientMode =
      DefaultRenderSettings.UseSkyboxAsEnvironmentLightning ? engine::AmbientMode::Skybox : engine::AmbientMode::Flat;
  settings.sun = defaultSun;
  DefaultRenderSettings.RestoreFog(settings);
  settings.UpdateEnvironment();
}

// ---- pause around a screen over the mini-game ----

void MiniGameSystemManager::PauseMinigame(bool deactivateMinigame) {
  for (UI::OverlayTypes overlay :
       {UI::OverlayTypes::TutorialHandOverlayUI, UI::OverlayTypes::MiniGameDescriptionOverlayUI})
    if (MiniGameScreens::IsOverlayOpen(overlay)) _toBeClosedOverlaysList.push_back(overlay);
  // Closing waits until both overlays have been looked at, and only those found open are in the
  // list, so ResumeMinigame does not bring up one that was not showing. A second pause before a
  // resume finds them closed and keeps the first list.
  for (UI::OverlayTypes overlay : _toBeClosedOverlaysList) MiniGameScreens::CloseOverlay(overlay);
  if (deactivateMinigame)
    if (MiniGameManager* instance = CurrentMiniGameManager()) instance->gameObject().SetActive(false);
}

void MiniGameSystemManager::ResumeMinigame(bool activateMinigame) {
  // A reopened tutorial hand starts its movement over, a reopened description replays.
  for (UI::OverlayTypes overlay : _toBeClosedOverlaysList) {
    MiniGameScreens::OpenOverlay(overlay);
    if (overlay == UI::OverlayTypes::MiniGameDescriptionOverlayUI) MiniGameScreens::DescriptionRestartRequested.Raise();
    if (overlay == UI::OverlayTypes::TutorialHandOverlayUI) TutorialManager::RestartTutorialHand();
  }
  _toBeClosedOverlaysList.clear();
  MiniGameManager* instance = CurrentMiniGameManager();
  if (!instance) return;
  // The screen shown in between may have laid its own light and shadow settings over the scene, so
  // the mini-game's are applied again, before its root is switched back on.
  OpenLightAndShadowSettingsOverridedPrefab(*instance);
  if (activateMinigame) instance->gameObject().SetActive(true);
}

}  // namespace MiniGameSystem::Managers
