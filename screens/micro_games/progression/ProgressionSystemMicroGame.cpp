/*
 * Drives the progression bar through one level. Before activation it loads the badge count and
 * derives the filled points from the level index; after activation it shows them as earned.
 * Closing opens the next point, and the micro game deactivates only when the interface reports
 * that its animations have finished. If that point completes the cycle, the new badge count is
 * handed to a one-time listener that saves it when the mini-game finishes.
 */
#include "screens/micro_games/progression/ProgressionSystemMicroGame.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "core/config/GameConfig.h"
#include "core/config/LevelIDs.h"
#include "core/managers/LevelManager.h"
#include "core/managers/MiniGameSystemManager.h"
#include "core/managers/SessionData.h"
#include "platform/engine/Saturating.h"
#include "platform/prefs/Preferences.h"
#include "services/analytics/OV_AnalyticsUtility.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames::ProgressionSystem {

using engine::Preferences;
using GameData::GameConfig;
using Managers::LevelManager;
using Managers::MiniGameSystemManager;

namespace {

int CurrentLevelIndex() {
  const LevelManager::SessionData* session = LevelManager::Session();
  return session ? session->CurrentLevelIndex() : 0;
}

// Runs after the mini-game has been disposed, when this micro game may be gone already.
void SaveBadgeAfterDisposal(int earnedBadgeCount) {
  // The lambda needs the token that Add returns only after the lambda is built, so both share it
  // through a pointer. The badge count is captured by value, which leaves the lambda with no use
  // of the micro game.
  auto token = std::make_shared<engine::EventToken>();
  *token = MiniGameSystemManager::MiniGameFinished.Add(
      [token, earnedBadgeCount](GameData::MiniGameTypes, const Managers::MiniGameFinishArray&) {
        // Removing itself makes the listener run for one finish only; otherwise a later mini-game
        // would write this old count again.
        MiniGameSystemManager::MiniGameFinished.Remove(*token);
        Preferences::SetInt(ProgressionSystemMicroGame::_prefKey, earnedBadgeCount);
        Preferences::Save();
        Zembrio::Orvelle::AnalyticsParameters parameters;
        // The level is read when the mini-game finishes, not when the badge was earned.
        parameters.emplace("LevelIndex", CurrentLevelIndex());
        if (const LevelManager::SessionData* session = LevelManager::Session())
          parameters.emplace("LevelTag", std::string(GameData::ToString(session->CurrentLevelID())));
        parameters.emplace("BadgeID", earnedBadgeCount);
        Zembrio::Orvelle::OV_AnalyticsUtility::SendEventWithParameters("GD_CollectBadge", std::move(parameters), true);
      });
}

}  // namespace

std::string ProgressionSystemMicroGame::BadgeSprite() const {
  if (_sprites.empty()) return {};
  // With 3 sprites, a count of 1 picks index 1 and a count of 5 picks index 2. The empty list is
  // handled above because clamp needs an upper bound that is not below the lower one.
  return _sprites[static_cast<std::size_t>(
      std::clamp(_finishedAchievementCount, 0, static_cast<int>(_sprites.size()) - 1))];
}

void ProgressionSystemMicroGame::OnJustBeforeMicroGameActivated() {
  if (!Preferences::HasKey(_prefKey)) {
    Preferences::SetInt(_prefKey, 0);
    Preferences::Save();
  }
  _finishedAchievementCount = Preferences::GetInt(_prefKey, 0);
  // A negative cycle counts like its size; the open condition keeps 0 away.
  _allPointsCount = std::max(std::abs(GameConfig::ProgressionCycle()), 1);
  // With a cycle of 5, level index 7 gives 2 points already filled, and level index 9 gives 4, so
  // that level's end earns the badge.
  _currentOpenedPointsCount = CurrentLevelIndex() % _allPointsCount;
  if (ProgressionSystemUI* ui = _progressionUI.Get()) {
    ui->UIAnimationsFinished.Add(this, &ProgressionSystemMicroGame::OnPogressionUIAnimationsFinished);
    ui->Initialize(_allPointsCount, BadgeSprite());
  }
}

void ProgressionSystemMicroGame::OnJustAfterMicroGameActivated() {
  if (ProgressionSystemUI* ui = _progressionUI.Get()) ui->InitializeAfterOpening(_currentOpenedPointsCount);
}

void ProgressionSystemMicroGame::OnJustBeforeMicroGameDeActivated() {
  if (ProgressionSystemUI* ui = _progressionUI.Get())
    ui->UIAnimationsFinished.Remove(this, &ProgressionSystemMicroGame::OnPogressionUIAnimationsFinished);
}

void ProgressionSystemMicroGame::OnHandleMicroGameClosing(bool /*rewardedWatched*/) {
  // The number of filled points is also the index of the next one, so it is kept before the
  // increment. With 4 of 5 filled, index 4 opens and the count reaches 5.
  const int opening = _currentOpenedPointsCount;
  ++_currentOpenedPointsCount;
  if (_currentOpenedPointsCount >= _allPointsCount) {
    _finishedAchievementCount = engine::SaturatingAdd(_finishedAchievementCount, 1);
    SaveBadgeAfterDisposal(_finishedAchievementCount);
  }
  if (ProgressionSystemUI* ui = _progressionUI.Get())
    ui->OpenPoint(opening);
  else
    DeActivateMicroGame(false);
}

void ProgressionSystemMicroGame::ForceMicroGameClosing(bool rewardedWatched) {
  if (!IsClosing()) HandleMicroGameClosing(rewardedWatched);
  // The count already includes the point being opened, so its index is one less. A closing that is
  // under way is not started again, only sped up.
  if (ProgressionSystemUI* ui = _progressionUI.Get()) ui->SpeedUpForForceClose(_currentOpenedPointsCount - 1);
}

void ProgressionSystemMicroGame::OnPogressionUIAnimationsFinished() { DeActivateMicroGame(false); }

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames::ProgressionSystem
