/*
 * Switches the engine-wide anti-aliasing to 2 when a level starts and to 0 just before leaving,
 * writing configured values rather than restoring whatever was set before.
 */
#include "minigames/ice_hypothermia/IceHypothermiaMinigameManager.h"

#include "minigames/common/OwnTweens.h"
#include "platform/render/QualitySettings.h"

namespace MiniGames::IceHypothermia_Minigame::IceHypothermiaScripts {

void IceHypothermiaMinigameManager::OnLevel(int /*minigameLevelIndex*/) {
  engine::QualitySettings::State().antiAliasing = _activeAntiAliasing;
}

void IceHypothermiaMinigameManager::OnJustBeforeMiniGameDeActivated() {
  Common::CancelTweensUnder(gameObject());
  engine::QualitySettings::State().antiAliasing = _inactiveAntiAliasing;
}

}  // namespace MiniGames::IceHypothermia_Minigame::IceHypothermiaScripts
