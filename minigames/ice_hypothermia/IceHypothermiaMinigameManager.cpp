#include "minigames/ice_hypothermia/IceHypothermiaMinigameManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/QualitySettings.h"
#include "platform/tween/Tween.h"

namespace MiniGames::IceHypothermia_Minigame::IceHypothermiaScripts {

namespace {

// Every tween owned by an object of the tree: the scene's own, and no one else's.
void CancelTweensUnder(engine::GameObject& object) {
  engine::Tween::Cancel(object);
  engine::Transform& t = object.transform();
  for (int i = 0; i < t.childCount(); ++i) CancelTweensUnder(t.GetChild(i)->gameObject());
}

}  // namespace

void IceHypothermiaMinigameManager::OnLevel(int /*minigameLevelIndex*/) {
  engine::QualitySettings::State().antiAliasing = _activeAntiAliasing;
}

void IceHypothermiaMinigameManager::OnJustBeforeMiniGameDeActivated() {
  CancelTweensUnder(gameObject());
  engine::QualitySettings::State().antiAliasing = _inactiveAntiAliasing;
}

}  // namespace MiniGames::IceHypothermia_Minigame::IceHypothermiaScripts
