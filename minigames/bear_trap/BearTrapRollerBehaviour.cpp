/*
 * Passes the roller's trigger contacts on to the wound component of the touched object. Contact
 * heals only while massaging is on, and the wounds' completion callbacks are counted until the
 * stage's total is reached.
 */
#include "minigames/bear_trap/BearTrapRollerBehaviour.h"

#include "minigames/bear_trap/BearTrapWoundedBlend.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::BearTrap_Minigame::BearTrapScripts {

void BearTrapRollerBehaviour::OnTriggerStay(engine::Collider& other) {
  if (!_isMassaging) return;
  if (auto* wound = other.gameObject().GetComponent<BearTrapWoundedBlend>()) {
    // The wound is handed a callback that may run later, so it holds the roller weakly.
    engine::Weak<BearTrapRollerBehaviour> self(this);
    wound->SetBlendShape(_blendTime, [self] {
      if (BearTrapRollerBehaviour* roller = self.Get()) roller->OnBlendCompleted();
    });
  }
}

void BearTrapRollerBehaviour::OnTriggerExit(engine::Collider& other) {
  if (auto* wound = other.gameObject().GetComponent<BearTrapWoundedBlend>()) wound->StopBlending();
}

void BearTrapRollerBehaviour::OnBlendCompleted() {
  ++_blendCounter;
  // Testing for equality raises the event once, even if more completions follow.
  if (_blendCounter == WoundsToHeal) OnBlendsComplete.Raise();
}

}  // namespace MiniGames::BearTrap_Minigame::BearTrapScripts
