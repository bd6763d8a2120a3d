/*
 * Turns the level records into a play list, loads the mini-game template of one level at a time
 * and relays start, finish, restart and money events between the mini-game and the saved data.
 * Initialize comes first, because loading needs its list and templates. A normal load runs from
 * LoadLevel through StartLevelLoad and the coroutine WaitForLoadedLevel to StartLoadedLevel, which
 * makes the session and raises LevelDataLoaded; unplayable levels are stepped over. The callable
 * mode looks a record up by kind and variant instead, shares only that last step, and reports a
 * failure to the bridge.
 */
#include "core/managers/LevelManager.h"

#include <any>
#include <limits>
#include <string>
#include <utility>

#include "core/config/GameConfig.h"
#include "core/gamedata/GameDataManager.h"
#include "core/gamedata/LevelIndex.h"
#include "core/managers/ConnectionCheckerManager.h"
#include "core/managers/GameManager.h"
#include "core/managers/MGSBridge.h"
#include "core/managers/MiniGameSystemManager.h"
#include "core/managers/PrivateSessionData.h"
#include "core/managers/SessionData.h"
#include "core/managers/TutorialManager.h"
#include "core/ui/GamePanelUI.h"
#include "platform/engine/Log.h"
#include "platform/engine/Saturating.h"
#include "platform/engine/Statics.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/prefs/Preferences.h"
#include "services/ads/OV_AdUtility.h"
#include "services/analytics/OV_AnalyticsUtility.h"
#include "services/apptracking/OV_AppTrackingAnalyticUtility.h"

namespace MiniGameSystem::Managers {

using GameData::FeedbackTypes;
using GameData::GameConfig;
using GameData::LevelIDs;
using GameData::MiniGameTypes;

namespace {

// The level being played, made at Initialize; none in a new world.
struct CurrentSession {
  std::unique_ptr<LevelManager::SessionData> session;
};
engine::Statics<CurrentSession> current;

// The services layer reads the progress parameters of analytics through these, by name.
[[maybe_unused]] const bool typeRegistered = [] {
  // The getters run when a property is read, not at registration, so they see the session of that
  // moment. Without a session they return an empty value, which a reader can tell apart from level
  // index 0.
  engine::TypeRegistry::Instance()
      .Register("MiniGameSystem.Managers.LevelManager")
      .Property("HasSession", [] { return std::any(LevelManager::HasSession()); })
      .Property("CurrentLevelIndex",
                []() -> std::any {
                  if (!LevelManager::HasSession()) return {};
                  return LevelManager::Session()->CurrentLevelIndex();
                })
      .Property("CurrentLevelID", []() -> std::any {
        if (!LevelManager::HasSession()) return {};
        return std::string(GameData::ToString(LevelManager::Session()->CurrentLevelID()));
      });
  return true;
}();

// The % operator keeps the sign of the value, so a negative index needs the correction: with 5
// levels, -1 gives -1 and then 4, while 12 gives 2. The count must be above zero; LoadLevel
// rejects an empty list before it comes here.
int PositiveModulo(int value, int count) {
  const int r = value % count;
  return r < 0 ? r + count : r;
}

}  // namespace

LevelManager::LevelManager() = default;
LevelManager::~LevelManager() = default;

LevelManager::SessionData* LevelManager::Session() { return current->session.get(); }

// The session object exists from Initialize on, before the first level has loaded, so its presence
// alone proves nothing and the record is checked as well.
bool LevelManager::HasSession() { return current->session && current->session->Record() != nullptr; }

// ---- start-up ----

void LevelManager::Initialize(const std::vector<LevelData>& levelList,
                              std::shared_ptr<const MiniGamesPrefabList> miniGamesPrefabList,
                              const std::optional<std::vector<LevelIDs>>& order) {
  // Indexed by the integer value of the mini-game kind, so the order of the templates must match
  // the enum.
  _miniGamePrefabs = std::move(miniGamesPrefabList);

  if (GameManager::IsCallableMGS()) {
    // Called by kind and variant, so every record stays.
    _levels = levelList;
  } else {
    // Every identifier of the order takes the first record with it; records not in the order drop out.
    const std::vector<LevelIDs> levelOrder = order ? *order : GameConfig::LevelOrder();
    // With the order B, X, A and records A, B and a second B, the list becomes the first B, then
    // A. X has no record and is passed over without a message, so positions here can differ from
    // positions in the order. An identifier listed twice is played twice.
    std::vector<LevelData> playList;
    playList.reserve(levelOrder.size());
    for (LevelIDs id : levelOrder)
      for (const LevelData& level : levelList)
        if (level.LevelID() == id) {
          playList.push_back(level);
          break;
        }
    _levels = std::move(playList);
  }
  // Returns before any handler is added or a session made; LoadLevel later refuses the empty list
  // too.
  if (_levels.empty()) {
    engine::Debug::LogError("No Levels Found!");
    return;
  }

  // Handlers are in place before the first load at the end of this method, so no event of the
  // first level is missed.
  LevelSessionCompleted.Add(this, &LevelManager::OnLevelSessionCompleted);
  UI::Panels::GamePanelUI::RestartLevelClicked.Add(this, &LevelManager::OnRestartLevelClicked);
  MiniGameSystemManager::MiniGameScored.Add(this, &LevelManager::OnMiniGameScored);
  MiniGameSystemManager::MiniGameSecondaryScored.Add(this, &LevelManager::OnMiniGameSecondaryScored);
  GameDataManager::RealScoreUpdated.Add(this, &LevelManager::OnRealScoreUpdated);
  GameDataManager::RealSecondaryScoreUpdated.Add(this, &LevelManager::OnRealSecondaryScoreUpdated);
  MiniGameSystemManager::MiniGameRestartedWithoutOwnRestartOption.Add(
      this, &LevelManager::OnMiniGameRestartedWithoutOwnRestartOption);
  MiniGameSystemManager::MiniGameRestartedWithHasOwnRestartOption.Add(
      this, &LevelManager::OnMiniGameRestartedWithHasOwnRestartOption);
  current->session = std::make_unique<SessionData>(*this);
  // The play list is fixed from here on; saved data needs its length to step the index on.
  GameDataManager::SessionSource = [playListLength = static_cast<int>(_levels.size())] {
    if (!LevelManager::HasSession()) return std::optional<LevelSessionInfo>();
    const SessionData& session = *LevelManager::Session();
    return std::optional<LevelSessionInfo>(
        LevelSessionInfo{session.CurrentLevelIndex(), session.CurrentLevelID(), playListLength});
  };

  // No level is loaded here in this mode; the host world picks one later through
  // LoadLevelForCallableMGS.
  if (GameManager::IsCallableMGS()) {
    if (MGSBridge* bridge = MGSBridge::Instance()) bridge->EnableWorld();
    return;
  }
  // The saved index may lie past the end of the list, since LoadLevel wraps it for the lookup.
  LoadLevel(GameDataManager::CurrentLevel(), false);
}

// Wires one direction only: this manager raises, the saved data listens. The finish goes through a
// lambda because the data's handler takes no parameters.
void LevelManager::ConnectGameDataManager(GameDataManager& gameDataManager) {
  GameDataManager* data = &gameDataManager;
  LevelSessionStarted.Add(data, &GameDataManager::OnLevelSessionStarted);
  LevelSessionCompleted.Add(data, [data](const MiniGameFinishArray&) { data->OnLevelSessionCompleted(); });
  LevelRestarted.Add(data, &GameDataManager::OnLevelRestarted);
  Scored.Add(data, &GameDataManager::OnScored);
  SecondaryScored.Add(data, &GameDataManager::OnSecondaryScored);
}

// ---- loading ----

void LevelManager::LoadLevel(int levelIndex, bool restarted) {
  if (_levels.empty()) {
    engine::Debug::LogError("LevelManager: there is no play list; the level is not loaded");
    return;
  }
  // A request made while the loop below runs is parked rather than nested, which keeps a long row
  // of unplayable levels from deepening the call stack. There is one slot, so a later request
  // replaces an earlier one.
  if (_inLoadLevel) {
    _queuedLoad = QueuedLoad{levelIndex, restarted};
    return;
  }
  _inLoadLevel = true;
  std::optional<QueuedLoad> next = QueuedLoad{levelIndex, restarted};
  while (next) {
    const LevelData& level =
        _levels[static_cast<std::size_t>(PositiveModulo(next->levelIndex, static_cast<int>(_levels.size())))];
    engine::Debug::LogFormat("LevelManager: loading level {} ({}){}", next->levelIndex,
                             GameData::ToString(level.LevelID()), next->restarted ? " again" : "");
    // A skip calls LoadLevel again, which only fills the queue slot because the flag is still set;
    // the next line takes it out, and the loop ends once a load has started or nothing is queued.
    if (StartLevelLoad(next->levelIndex, next->restarted) == LoadStart::Skipped) SkipUnplayableLevel(next->levelIndex);
    next = std::exchange(_queuedLoad, std::nullopt);
  }
  _inLoadLevel = false;
}

LevelManager::LoadStart LevelManager::StartLevelLoad(int levelIndex, bool restarted) {
  // Only the lookup is wrapped. On a list of 5, index 12 plays entry 2, yet 12 itself goes on to
  // the session, the log and the analytics event.
  _currentLevelData = _levels[static_cast<std::size_t>(PositiveModulo(levelIndex, static_cast<int>(_levels.size())))];

  // A kind past the end of the template list has no address either.
  const int type = static_cast<int>(_currentLevelData.MiniGameType());
  const engine::AssetReference* reference = nullptr;
  if (_miniGamePrefabs && type >= 0 && type < static_cast<int>(_miniGamePrefabs->MiniGamePrefabs.size()))
    reference = &_miniGamePrefabs->MiniGamePrefabs[static_cast<std::size_t>(type)];
  // The reference is still null when the list is missing or the kind is out of range, so those
  // cases and an invalid key share one exit.
  if (!reference || !reference->RuntimeKeyIsValid()) {
    engine::Debug::LogException("Address of minigame is not valid");
    SendNoMiniGameEvent(levelIndex, _currentLevelData.LevelID());
    engine::Debug::LogException("NO COMPATIBLE MINI GAME, ABORTING!!");
    return LoadStart::Skipped;
  }

  auto handle = reference->LoadAssetAsync<engine::PrefabAsset>();
  // The member keeps the load alive. The callback holds the handle weakly, since a strong copy
  // inside the handle's own callback would be a cycle, and does nothing if the manager or the
  // handle has gone by then.
  _loadHandle = handle;
  engine::Weak<LevelManager> self(this);
  std::weak_ptr<engine::AssetLoadHandle<engine::PrefabAsset>> weakHandle = handle;
  // Copied because another load may overwrite _currentLevelData before this one completes.
  const LevelData level = _currentLevelData;
  handle->OnCompleted([self, weakHandle, level, levelIndex, restarted](engine::AssetLoadHandle<engine::PrefabAsset>&) {
    LevelManager* manager = self.Get();
    auto loaded = weakHandle.lock();
    if (!manager || !loaded) return;
    // The coroutine takes a shared hold on the handle, so the loaded template stays available even
    // if _loadHandle is replaced during its wait.
    manager->StartCoroutine(manager->WaitForLoadedLevel(std::move(loaded), level, levelIndex, restarted));
  });
  return LoadStart::Started;
}

void LevelManager::SkipUnplayableLevel(int levelIndex) {
  // Counts skips across the whole chain, including those found only after a template has loaded.
  // With 3 levels the third skip in a row reaches the limit and stops; without it, a list with
  // nothing playable would be tried forever.
  if (++_unplayableInARow >= static_cast<int>(_levels.size())) {
    engine::Debug::LogErrorFormat(
        "LevelManager: none of the {} levels of the play list has a playable mini-game; no level is loaded",
        _levels.size());
    EndLoadChain();
    return;
  }
  // Passes false even when the skipped load was a restart, because a different level is now
  // starting.
  LoadLevel(GameData::FollowingLevelIndex(levelIndex, static_cast<int>(_levels.size())), false);
}

engine::Routine LevelManager::WaitForLoadedLevel(std::shared_ptr<engine::AssetLoadHandle<engine::PrefabAsset>> handle,
                                                 LevelData level, int levelIndex, bool restarted) {
  // A failed load ends the chain without trying another level, unlike a template that loads but
  // lacks a MiniGameManager, which is skipped below.
  if (handle->Status() != engine::AsyncOperationStatus::Succeeded || !handle->Result()) {
    engine::Debug::LogError("Loading asset from reference was not succeded!");
    EndLoadChain();
    co_return;
  }
  // This is the component on the loaded prototype, not on an instance in the scene.
  MiniGameManager* miniGameTemplate = handle->Result()->prototype().GetComponent<MiniGameManager>();
  if (!miniGameTemplate) {
    SendNoMiniGameEvent(levelIndex, level.LevelID());
    engine::Debug::LogException("NO COMPATIBLE MINI GAME, ABORTING!!");
    SkipUnplayableLevel(levelIndex);
    co_return;
  }
  EndLoadChain();
  StartLoadedLevel(level, levelIndex, *miniGameTemplate, restarted);

  // The level has already been started at this point; the wait holds back only the ad. The
  // connection is checked once per frame, and the popup is closed even if it was not opened here.
  if (GameConfig::IsNoConnectionPopupActive()) {
    if (!ConnectionCheckerManager::CheckIsConnectionValid()) {
      ConnectionCheckerManager::OpenPopup();
      while (!ConnectionCheckerManager::CheckIsConnectionValid()) co_await engine::NextFrame{};
    }
    ConnectionCheckerManager::ClosePopup();
  }
  Zembrio::Orvelle::OV_AdUtility::ShowInterstitialAd("");
}

void LevelManager::StartLoadedLevel(const LevelData& level, int levelIndex, MiniGameManager& miniGameTemplate,
                                    bool restarted) {
  // Set again because a load requested in the meantime may have changed it since this one began.
  _currentLevelData = level;
  // A fresh object for each load, restarts included, so the money counted for the previous run is
  // not carried over. It must exist before LevelDataLoaded is raised, as listeners may ask for the
  // session.
  _currentSession = std::make_unique<PrivateSessionData>(levelIndex, level, &miniGameTemplate);
  // Removed first, so a load that follows another without a finish never relays twice.
  RemoveMiniGameCallbacks();
  MiniGameSystemManager::MiniGameStarted.Add(this, &LevelManager::OnMiniGameStartedCallback);
  MiniGameSystemManager::MiniGameFinished.Add(this, &LevelManager::OnMiniGameFinishedCallback);
  engine::Debug::LogFormat("LevelManager: level {} ({}) loaded: {} variant {}", levelIndex,
                           GameData::ToString(_currentSession->CurrentLevelId),
                           GameData::ToString(level.MiniGameType()), level.MiniGameLevel());
  // Raised last, so a mini-game that starts from within a listener already finds the start and
  // finish callbacks registered.
  LevelDataLoaded.Raise(restarted);
}

// ---- the callable mode ----

void LevelManager::LoadLevelForCallableMGS(MiniGameTypes type, int levelIndex, bool restarted) {
  // Here levelIndex is the variant of the mini-game, not a position in the play list, and it is
  // not wrapped. It also becomes the session's CurrentLevelIndex, so calling variant 2 of a kind
  // gives a session with index 2.
  if (!GameManager::IsCallableMGS()) return;
  const LevelData* record = nullptr;
  for (const LevelData& level : _levels)
    if (level.MiniGameType() == type && level.MiniGameLevel() == levelIndex) {
      record = &level;
      break;
    }
  if (!record) {
    AbortCallableLoad(type, levelIndex, "no level record has that kind and variant");
    return;
  }
  _currentLevelData = *record;

  const int kind = static_cast<int>(type);
  const engine::AssetReference* reference = nullptr;
  if (_miniGamePrefabs && kind >= 0 && kind < static_cast<int>(_miniGamePrefabs->MiniGamePrefabs.size()))
    reference = &_miniGamePrefabs->MiniGamePrefabs[static_cast<std::size_t>(kind)];
  if (!reference || !reference->RuntimeKeyIsValid()) {
    engine::Debug::LogException("Address of minigame is not valid");
    AbortCallableLoad(type, levelIndex, "its template has no address");
    return;
  }

  auto handle = reference->LoadAssetAsync<engine::PrefabAsset>();
  _loadHandle = handle;
  engine::Weak<LevelManager> self(this);
  const LevelData level = _currentLevelData;
  // No coroutine is needed, since this path does not wait for a connection; the template is
  // handled directly in the completion call.
  handle->OnCompleted([self, level, levelIndex, restarted](engine::AssetLoadHandle<engine::PrefabAsset>& loaded) {
    if (LevelManager* manager = self.Get()) manager->OnCallableTemplateLoaded(loaded, level, levelIndex, restarted);
  });
}

void LevelManager::OnCallableTemplateLoaded(engine::AssetLoadHandle<engine::PrefabAsset>& handle, LevelData level,
                                            int levelIndex, bool restarted) {
  if (handle.Status() != engine::AsyncOperationStatus::Succeeded || !handle.Result()) {
    engine::Debug::LogError("Loading asset from reference was not succeded!");
    AbortCallableLoad(level.MiniGameType(), levelIndex, "its template did not load");
    return;
  }
  // A missing component ends the call instead of moving to another level, because the host asked
  // for this exact mini-game.
  MiniGameManager* miniGameTemplate = handle.Result()->prototype().GetComponent<MiniGameManager>();
  if (!miniGameTemplate) {
    AbortCallableLoad(level.MiniGameType(), levelIndex, "its template has no MiniGameManager");
    return;
  }
  StartLoadedLevel(level, levelIndex, *miniGameTemplate, restarted);
  Zembrio::Orvelle::OV_AdUtility::ShowInterstitialAd("");
}

void LevelManager::AbortCallableLoad(MiniGameTypes type, int levelIndex, const char* reason) {
  // No level follows in the callable mode: the call ends and the host world returns.
  engine::Debug::LogErrorFormat("LevelManager: {} variant {} cannot be called: {}", GameData::ToString(type),
                                levelIndex, reason);
  // LevelTag carries the name of the kind here, whereas SendNoMiniGameEvent puts the level
  // identifier there.
  Zembrio::Orvelle::OV_AnalyticsUtility::SendEventWithParameters(
      std::string(NoMiniGameEvent), {{"LevelIndex", levelIndex}, {"LevelTag", std::string(GameData::ToString(type))}},
      false);
  engine::Debug::LogException("NO COMPATIBLE MINI GAME, ABORTING!!");
  // Comes last, so the failure is logged and sent before the bridge takes over.
  if (MGSBridge* bridge = MGSBridge::Instance()) bridge->OnCallableLoadFailed();
}

void LevelManager::RestartLevelForCallableMGS(MiniGameTypes type, int levelIndex) {
  if (!GameManager::IsCallableMGS()) return;
  // Raised while the old session is still in place. The callbacks are removed next, so the
  // outgoing mini-game cannot report a start or finish while its replacement loads.
  LevelRestarted.Raise();
  RemoveMiniGameCallbacks();
  LoadLevelForCallableMGS(type, levelIndex, true);
}

void LevelManager::SendNoMiniGameEvent(int levelIndex, LevelIDs levelId) {
  Zembrio::Orvelle::OV_AnalyticsUtility::SendEventWithParameters(
      std::string(NoMiniGameEvent),
      {{"LevelIndex", levelIndex}, {"LevelTag", std::string(GameData::ToString(levelId))}}, false);
}

void LevelManager::LoadNextLevel() {
  if (!_currentSession) {
    engine::Debug::LogWarning("LevelManager: LoadNextLevel before any level has loaded is ignored");
    return;
  }
  // Steps on from the level that was actually loaded, not from the saved index, so levels skipped
  // on the way are not tried again.
  const int next = GameData::FollowingLevelIndex(_currentSession->CurrentLevelIndex, static_cast<int>(_levels.size()));
  SendMilestone(next);
  LoadLevel(next, false);
}

// Matches the coming index exactly: leaving level 19 for 20 sends the first token, while 21 sends
// nothing. It runs before the load, so the token goes out even if that level proves unplayable.
// Restarts and skips do not pass through here.
void LevelManager::SendMilestone(int nextLevelIndex) {
  std::string_view token;
  switch (nextLevelIndex) {
    case 20:
      token = Milestone20Token;
      break;
    case 30:
      token = Milestone30Token;
      break;
    case 40:
      token = Milestone40Token;
      break;
    case 60:
      token = Milestone60Token;
      break;
    default:
      return;
  }
  Zembrio::Orvelle::OV_AppTrackingAnalyticUtility::SendAppTrackingAnalyticEvent(std::string(token), false, {});
}

// ---- the level's start and end ----

void LevelManager::OnMiniGameStartedCallback(MiniGameTypes /*type*/) {
  // Relays one start per load. Removing comes before raising, because a listener could load a
  // level and register the callback anew, and a later removal would take that registration away.
  MiniGameSystemManager::MiniGameStarted.Remove(this, &LevelManager::OnMiniGameStartedCallback);
  LevelSessionStarted.Raise();
}

void LevelManager::OnMiniGameFinishedCallback(MiniGameTypes /*type*/, const MiniGameFinishArray& parameters) {
  // Removed first for the same reason; a second finish of the same load is not relayed.
  MiniGameSystemManager::MiniGameFinished.Remove(this, &LevelManager::OnMiniGameFinishedCallback);
  LevelSessionCompleted.Raise(parameters);
}

void LevelManager::OnLevelSessionCompleted(const MiniGameFinishArray& /*parameters*/) {
  TutorialManager::HideHand();
  // Written on finish, so a mini-game that was left early does not count as played. The key is per
  // game type, shared by the levels of that type.
  if (_currentSession && !_currentSession->HasPlayedThisMiniGameBefore)
    engine::Preferences::SetInt(std::string(MiniGamePlayedKeyPrefix) + _currentSession->GameType, 1);
}

// Also runs when nothing is registered, as before the first level, so Remove has to accept an
// absent handler.
void LevelManager::RemoveMiniGameCallbacks() {
  MiniGameSystemManager::MiniGameStarted.Remove(this, &LevelManager::OnMiniGameStartedCallback);
  MiniGameSystemManager::MiniGameFinished.Remove(this, &LevelManager::OnMiniGameFinishedCallback);
}

// ---- restarts ----

void LevelManager::OnRestartLevelClicked() { ReloadCurrentLevel(); }

void LevelManager::OnMiniGameRestartedWithoutOwnRestartOption() { ReloadCurrentLevel(); }

// The mini-game resets itself, so listeners are told but nothing is reloaded; the session and the
// registered callbacks stay as they are.
void LevelManager::OnMiniGameRestartedWithHasOwnRestartOption() {
  if (!_currentSession) {
    engine::Debug::LogWarning("LevelManager: a restart before any level has loaded is ignored");
    return;
  }
  LevelRestarted.Raise();
}

void LevelManager::ReloadCurrentLevel() {
  if (!_currentSession) {
    engine::Debug::LogWarning("LevelManager: a restart before any level has loaded is ignored");
    return;
  }
  LevelRestarted.Raise();
  RemoveMiniGameCallbacks();
  // The old session stays current until the new template has loaded. The true travels along to
  // LevelDataLoaded, where listeners can tell a restart from a new level.
  LoadLevel(_currentSession->CurrentLevelIndex, true);
}

// ---- money relays; a gain with no level loaded yet is passed on but counted nowhere ----

void LevelManager::OnMiniGameScored(int amount, const FeedbackTypes& feedback) {
  // The addition stops at the limit instead of overflowing. Listeners receive the single gain, not
  // the running total.
  if (_currentSession) _currentSession->Score = engine::SaturatingAdd(_currentSession->Score, amount);
  Scored.Raise(amount, feedback);
}

void LevelManager::OnMiniGameSecondaryScored(int amount, const FeedbackTypes& feedback) {
  if (_currentSession) _currentSession->SecondaryScore = engine::SaturatingAdd(_currentSession->SecondaryScore, amount);
  SecondaryScored.Raise(amount, feedback);
}

// Adds to the same session total as a mini-game gain but raises a separate event.
// ConnectGameDataManager links the saved data to Scored only, so a change that came from the saved
// data is not sent back to it as a new gain.
void LevelManager::OnRealScoreUpdated(int amount, const FeedbackTypes& feedback) {
  if (_currentSession) _currentSession->Score = engine::SaturatingAdd(_currentSession->Score, amount);
  NonMiniGameRelatedScoreUpdated.Raise(amount, feedback);
}

void LevelManager::OnRealSecondaryScoreUpdated(int amount, const FeedbackTypes& feedback) {
  if (_currentSession) _currentSession->SecondaryScore = engine::SaturatingAdd(_currentSession->SecondaryScore, amount);
  NonMiniGameRelatedSecondaryScoreUpdated.Raise(amount, feedback);
}

}  // namespace MiniGameSystem::Managers
