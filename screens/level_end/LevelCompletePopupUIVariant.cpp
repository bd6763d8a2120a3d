/*
 * Adds to the shared level-end behaviour a particle transition on a won level and the level's
 * number in the caption.
 */
#include "screens/level_end/LevelCompletePopupUIVariant.h"

#include <fmt/format.h>

#include "core/gamedata/LevelIndex.h"
#include "core/managers/GameManager.h"
#include "core/managers/LevelManager.h"
#include "core/managers/SessionData.h"
#include "core/ui/UIManager.h"

using MiniGameSystem::Managers::LevelManager;

void LevelCompletePopupUIVariant::Initialize(const std::any& parameters) {
  LevelEndPopupVariantUI::Initialize(parameters);
  const auto* finish = FinishArrayOf(parameters);
  if (finish && finish->IsSuccessful)
    if (MiniGameSystem::UI::UIManager* ui = MiniGameSystem::Managers::GameManager::UIManager())
      ui->ShowTransition(MiniGameSystem::UI::TransitionParticleTypes::PrimarySetParticles);
  if (engine::Text* label = _levelText.Get()) {
    // Without a session the caption shows level 1.
    const long long levelNumber =
        LevelManager::HasSession()
            ? MiniGameSystem::GameData::DisplayedLevelNumber(LevelManager::Session()->CurrentLevelIndex())
            : 1;
    // The number is appended to the template's caption, so "LEVEL" becomes "LEVEL 7". A second
    // call on the same instance would append again; the popup creates a new instance for each
    // opening.
    label->text += fmt::format(" {}", levelNumber);
  }
}
