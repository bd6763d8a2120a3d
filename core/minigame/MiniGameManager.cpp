/*
 * Carries a mini-game through activation, play, finish and deactivation, announcing each step
 * through events. Finishing has stages: FinishMiniGame records the result and starts a timer, the
 * timer raises the delayed closing event, and VanishMinigame later hands out the stored result.
 * The _isFinished flag blocks a second finish and the second-chance popup until RestartMiniGame
 * clears it. That popup ends in either a restart or a finish, depending on the button, the ad
 * result and the configured fail screen.
 */
#include "core/minigame/MiniGameManager.h"

#include <algorithm>

#include "core/config/GameConfig.h"
#include "core/gamedata/CustomizableCharacterBehaviour.h"
#include "core/gamedata/GameDataManager.h"
#include "core/managers/GameManager.h"
#include "core/managers/MiniGameSystemManager.h"
#include "core/managers/TutorialManager.h"
#include "core/minigame/MiniGameScreens.h"
#include "core/utilities/LTweenExtension.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "services/ads/OV_AdUtility.h"
#include "services/analytics/OV_AnalyticsUtility.h"

namespace MiniGameSystem {

using GameData::GameConfig;
using Managers::GameDataManager;
using Managers::GameManager;
using Zembrio::Orvelle::AdResult;

MiniGameManager::~MiniGameManager() = default;

std::string MiniGameManager::Placement() const { return std::string(GameData::ToString(_gameType)); }

// ---- activation ----

void MiniGameManager::BeforeActivationMiniGame(int miniGameLevelIndex, bool restarted) {
  _stageIndex = 0;
  _lastStageCompletedTime = 0.0f;
  _isRestarted = restarted;
  // The flag keeps a repeated activation from subscribing twice; deactivation and destruction
  // clear it when they unsubscribe.
  if (!_selectedObjectHandlerAdded) {
    GameDataManager::SelectedObjectChanged.Add(this, &MiniGameManager::HandleRewardedObject);
    _selectedObjectHandlerAdded = true;
  }
  // The event reports only later changes, so the current selection is applied by hand.
  HandleRewardedObject();
  OnJustBeforeMiniGameActivated(miniGameLevelIndex);
  // Comes after the hook, so characters the subclass sets up there are refreshed too.
  HandleCustomizableCharacter();
  Managers::MiniGameSystemManager::OpenLightAndShadowSettingsOverridedPrefab(*this);
  BeforeActivatedFinished.Raise(_isRestarted);
}

void MiniGameManager::AfterActivationMiniGame() {
  // A 3D micro game opened before this step may have replaced the render settings, so they are
  // applied again.
  Managers::MiniGameSystemManager::OpenLightAndShadowSettingsOverridedPrefab(*this);
  gameObject().SetActive(true);
  OnJustAfterMiniGameActivated();
  HandleCustomizableCharacter();
  AfterActivatedFinished.Raise();
}

void MiniGameManager::HandleCustomizableCharacter() {
  if (!GameManager::Initialized()) return;
  for (auto* character : gameObject().GetComponentsInChildren<GameData::CustomizableCharacterBehaviour>(true))
    character->UpdateCharacterView();
}

// ---- reports ----

void MiniGameManager::StageCompleted(bool isSuccess) {
  if (!GameManager::Initialized()) return;
  Managers::MiniGameSystemManager* host = GameManager::MiniGameSystemManager();
  const double startTime = host ? host->_gamePlayStartTime : 0.0;
  // Subtracted as double and narrowed afterwards, which keeps small differences exact even when
  // the clock is large. Without a host the start counts as 0.
  const auto t = static_cast<float>(engine::Time::time() - startTime);
  if (host) host->_gamePlayTime = t;
  // Stages completed 12 and 30 seconds after the start report durations of 12 and 18, with indices
  // 0 and 1. A failed stage advances both values as well.
  const float stageDuration = t - _lastStageCompletedTime;
  _lastStageCompletedTime = t;
  Zembrio::Orvelle::OV_AnalyticsUtility::SendEventWithParameters(
      "GD_StageComplete", {{"IsSuccess", isSuccess}, {"StageIndex", _stageIndex}, {"m_stageDuration", stageDuration}},
      true);
  ++_stageIndex;
}

void MiniGameManager::GainScore(int scoreAmount, const GameData::FeedbackTypes& feedbackTypes) {
  // An empty list means the default feedback, so a caller cannot ask for none this way.
  Scored.Raise(scoreAmount, feedbackTypes.empty() ? _gainScoreFeedbackTypes : feedbackTypes);
}

void MiniGameManager::GainSecondaryScore(int scoreAmount) {
  SecondaryScored.Raise(scoreAmount, _gainScoreFeedbackTypes);
}

void MiniGameManager::GainGameEndScore() {
  // Paid once: RestartMiniGame leaves the flag set, so a later win adds nothing. A zero or
  // negative score returns before the flag is touched.
  if (_gameEndScoreGained || _endGameScore <= 0) return;
  _gameEndScoreGained = true;
  GainScore(_endGameScore, _endgameGainScoreFeedbackTypes);
}

void MiniGameManager::CollectKey(const engine::Transform& keyTransform) {
  // With no listener there is nothing to place on screen, so the camera lookup and its warning are
  // skipped.
  if (!InGameKeyCollected.HasHandlers()) return;
  engine::Camera* camera = MiniGameCamera();
  if (!camera) {
    engine::Debug::LogWarningFormat("{}: a key was collected but the mini-game has no camera to place it on screen",
                                    name());
    return;
  }
  InGameKeyCollected.Raise(camera->WorldToScreenPoint(keyTransform.position()), keyTransform.rotation());
}

void MiniGameManager::SendMiniGameCustomEvent(const std::string& name,
                                              Zembrio::Orvelle::AnalyticsParameters parameter) {
  SendInMiniGameAnalyticEvent(name, std::move(parameter));
}

void MiniGameManager::SendInMiniGameAnalyticEvent(const std::string& name,
                                                  Zembrio::Orvelle::AnalyticsParameters parameter) {
  Zembrio::Orvelle::OV_AnalyticsUtility::SendEventWithParameters(name, std::move(parameter), true);
}

// ---- finish and restart ----

void MiniGameManager::FinishMiniGame(bool isSuccessful, float endWitDelay, const FinishParameters& parameters) {
  // The flag is set before the event goes out, so a handler that calls FinishMiniGame again
  // returns here. The result is stored only after the event, so handlers must use its argument.
  if (_isFinished) return;
  _isFinished = true;
  ClosingMiniGameSequenceStarted.Raise(isSuccessful);
  _isFinishedSuccessfully = isSuccessful;
  _finishParameters = parameters;

  // The requested delay is a minimum. If the feedback lasts 3 seconds, the overlap were 0.5 and
  // the caller asked for 1, the wait is 2.5; if the caller asked for 4, it stays 4. A loss or a
  // missing feedback length keeps the request.
  float delay = endWitDelay;
  if (isSuccessful) {
    GainGameEndScore();
    // A won level lets the panel's reward feedback play out before the level closes.
    if (const std::optional<float> feedback = MiniGameScreens::PositiveImageParticleFeedbackAnimationLength())
      delay = std::max(*feedback - FeedbackOverlap, endWitDelay);
  }

  // A mini-game can finish again after a restart; cancelling the earlier timer keeps it from
  // raising the delayed event as well.
  _delayedFinishTween.Cancel();
  engine::Weak<MiniGameManager> self(this);
  // Runs on unscaled time because an open micro game can set the global time scale to 0, which
  // would hold a scaled delay forever. The weak handle covers a manager destroyed while waiting.
  const engine::TweenDescr tween = engine::Tween::DelayedCall(gameObject(), delay, [self] {
                                     if (MiniGameManager* manager = self.Get()) manager->OnDelayedFinish();
                                   }).SetIgnoreTimeScale(true);
  _delayedFinishTween = Utilities::LTweenExtension::GetWrapped(tween, gameObject());
}

void MiniGameManager::OnDelayedFinish() { DelayedClosingMiniGameSequenceStarted.Raise(); }

void MiniGameManager::RestartMiniGame() {
  _isFinished = false;
  RestartedInternally.Raise();
}

// ---- closing steps ----

void MiniGameManager::VanishMinigame() {
  Managers::TutorialManager::HideHand();
  ClosingMiniGameSequenceFinished.Raise(_isFinishedSuccessfully, _finishParameters);
}

void MiniGameManager::BeforeDeactivateMiniGame() {
  OnJustBeforeMiniGameDeActivated();
  BeforeDeactivateFinished.Raise(_isRestarted);
}

void MiniGameManager::AfterDeactivateMinigame() {
  if (_selectedObjectHandlerAdded) {
    GameDataManager::SelectedObjectChanged.Remove(this, &MiniGameManager::HandleRewardedObject);
    _selectedObjectHandlerAdded = false;
  }
  // The object is already inactive when the hook and the event below run.
  gameObject().SetActive(false);
  OnJustAfterMiniGameDeActivated();
  AfterDeactivateFinished.Raise(_isFinishedSuccessfully);
}

void MiniGameManager::OnDestroy() {
  // Covers destruction without a prior deactivation; otherwise the static event would keep a
  // handler on a destroyed object.
  if (_selectedObjectHandlerAdded) {
    GameDataManager::SelectedObjectChanged.Remove(this, &MiniGameManager::HandleRewardedObject);
    _selectedObjectHandlerAdded = false;
  }
}

// ---- second chance ----

void MiniGameManager::OpenRewardedPopup() { OpenRewardedPopup(0); }

void MiniGameManager::OpenRewardedPopup(int parameter) {
  if (_isFinished) return;
  if (!MiniGameScreens::HasUIManager()) {
    engine::Debug::LogWarningFormat("{}: no UI manager to open the second-chance popup; the call is ignored", name());
    return;
  }
  // Raised only after the checks above, so listeners are not told of a popup that is then refused.
  RewardedPopupOpening.Raise();
  MiniGameScreens::ChangeToPopup(
      GameConfig::UseSkipFailScreen() ? UI::PopupTypes::SecondChanceSkipPopup : UI::PopupTypes::SecondChanceRetryPopup,
      parameter);
}

void MiniGameManager::OnRewardedPressed() { Zembrio::Orvelle::OV_AdUtility::ShowRewardedAd(Placement(), ""); }

void MiniGameManager::OnRewardedAdWatched(const std::string& /*unitid*/, const std::string& from, AdResult result) {
  // OnRewardedPressed shows its ad under Placement(), so a result carrying another origin belongs
  // to someone else and must not close this popup.
  if (from != Placement()) return;
  const bool rewarded = result == AdResult::REWARD;
  // Skip mode: the ad buys the win, anything else a new try. Retry mode: the ad buys the new try.
  if (GameConfig::UseSkipFailScreen())
    CloseSecondChancePopup(!rewarded, rewarded);
  else
    CloseSecondChancePopup(rewarded, false);
}

// Declining means a new try in skip mode and a lost level in retry mode.
void MiniGameManager::OnNoThanksPressed() { CloseSecondChancePopup(GameConfig::UseSkipFailScreen(), false); }

void MiniGameManager::CloseSecondChancePopup(bool restart, bool finishSuccessfully) {
  engine::Weak<MiniGameManager> self(this);
  // The outcome waits for the popup's close callback, by which time the manager may be gone, hence
  // the weak handle.
  MiniGameScreens::CloseCurrentPopup([self, restart, finishSuccessfully] {
    MiniGameManager* manager = self.Get();
    if (!manager) return;
    // Restart takes precedence: finishSuccessfully is read only when no restart was asked for.
    if (restart)
      manager->RestartMiniGame();
    else
      manager->FinishMiniGame(finishSuccessfully, SecondChanceFinishDelay, std::nullopt);
  });
}

// ---- rewarded objects ----

bool MiniGameManager::IsRewardedObjectsValid() const {
  // Each display mode switched on needs its own filled list; with both on, one empty list is
  // enough to fail. Without rewarded objects only the item check below decides.
  if (_hasRewardedObjects && ((RewardedObjectsShowIs2D && RewardedObjectSpritesHideable.Object.empty()) ||
                              (RewardedObjectsShowIs3D && RewardedSceneObjectsHideable.Object.empty())))
    return false;
  // One locked item is enough, since something must be left to win; no items, or none locked,
  // gives false.
  const int count = GameDataManager::GetRewardedItemCount(_gameType);
  for (int i = 0; i < count; ++i)
    if (GameDataManager::GetRewardedItemData(_gameType, i) == GameData::ItemStatus::Lock) return true;
  return false;
}

}  // namespace MiniGameSystem
