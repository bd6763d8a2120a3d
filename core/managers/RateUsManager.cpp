/*
 * Listens for completed level sessions and turns each into at most one request to open the rating
 * overlay. A completion first has to pass the level threshold, then it advances the saved count,
 * and the count as it stood before that advance decides whether the overlay opens. The two rule
 * functions hold no state; the count lives in the preferences.
 */
#include "core/managers/RateUsManager.h"

#include <string>

#include "core/config/GameConfig.h"
#include "core/gamedata/LevelIndex.h"
#include "core/managers/GameManager.h"
#include "core/managers/LevelManager.h"
#include "core/managers/SessionData.h"
#include "core/ui/UIManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Saturating.h"
#include "platform/prefs/Preferences.h"

namespace MiniGameSystem::Managers {

void RateUsManager::Initialize() {
  // Removing first keeps a repeated Initialize from subscribing twice, which would count a
  // completion double.
  LevelManager::LevelSessionCompleted.Remove(this, &RateUsManager::OnLevelSessionCompleted);
  LevelManager::LevelSessionCompleted.Add(this, &RateUsManager::OnLevelSessionCompleted);
}

void RateUsManager::OnDestroy() {
  LevelManager::LevelSessionCompleted.Remove(this, &RateUsManager::OnLevelSessionCompleted);
}

int RateUsManager::ShowAttempts() { return engine::Preferences::GetInt(std::string(AttemptCountKey), 0); }
void RateUsManager::SetShowAttempts(int value) { engine::Preferences::SetInt(std::string(AttemptCountKey), value); }

bool RateUsManager::Counts(int levelIndex, int showAfterLevel) {
  // The threshold is inclusive: with 5 configured, displayed level 5 counts and level 4 does not.
  return GameData::DisplayedLevelNumber(levelIndex) >= showAfterLevel;
}

bool RateUsManager::Offers(int attempt, int showInEachXCall) {
  // A remote X of 0 would divide by zero: it offers the first counted completion only.
  if (showInEachXCall == 0) return attempt == 0;
  // With X at 3, attempts 0, 3 and 6 offer, and 1, 2, 4 and 5 do not.
  return attempt % showInEachXCall == 0;
}

// Lost levels count too: the result is not looked at.
void RateUsManager::OnLevelSessionCompleted(const MiniGameFinishArray& /*parameters*/) {
  if (!LevelManager::HasSession()) return;
  const int levelIndex = LevelManager::Session()->CurrentLevelIndex();
  if (!Counts(levelIndex, GameData::GameConfig::ShowRateUsAfterLevel())) return;
  const int attempt = ShowAttempts();
  // Saved before the offer is decided, so the count advances even when nothing opens; saturation
  // holds it at the largest int instead of overflowing.
  SetShowAttempts(engine::SaturatingAdd(attempt, 1));
  if (!Offers(attempt, GameData::GameConfig::RateUsShowInEachXCall())) return;
  UI::UIManager* ui = GameManager::UIManager();
  if (!ui) {
    engine::Debug::LogWarning("RateUsManager: no UI manager to offer the rating on");
    return;
  }
  ui->OpenOverlay(UI::OverlayTypes::AndroidRateUsOverlayUI);
}

}  // namespace MiniGameSystem::Managers
