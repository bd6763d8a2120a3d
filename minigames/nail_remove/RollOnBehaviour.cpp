/*
 * Samples the roll-on's world position while it is inside the wound's trigger and passes counted
 * movement to the wound as fixed rub amounts. The trigger callbacks only open and close this gate,
 * and the wound keeps the healing total.
 */
#include "minigames/nail_remove/RollOnBehaviour.h"

#include <cmath>

#include "minigames/nail_remove/WoundBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

namespace MiniGames::NailRemove_Minigame::NailRemoveScripts {

void RollOnBehaviour::Update() {
  if (!_insideWound) return;
  WoundBehaviour* wound = _woundBehaviour.Get();
  const engine::Vector3 p = transform().position();
  // The two axes count apart, so one frame can count twice.
  if (std::fabs(p.x - _lastPositionX) > _threshold) {
    // The stored coordinate changes only on a counted rub. With a threshold of 0.1, two moves of
    // 0.06 in one direction count once, on the second.
    _lastPositionX = p.x;
    if (wound) wound->SetWoundMotionTime(_rub);
  }
  if (std::fabs(p.y - _lastPositionY) > _threshold) {
    _lastPositionY = p.y;
    if (wound) wound->SetWoundMotionTime(_rub);
  }
}

void RollOnBehaviour::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().layer() != WoundLayer) return;
  _insideWound = true;
  // Each entry calls this; the wound itself ignores the repeats.
  if (WoundBehaviour* wound = _woundBehaviour.Get()) wound->ActivateBar();
}

void RollOnBehaviour::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().layer() == WoundLayer) _insideWound = false;
}

void RollOnBehaviour::ReportWiring(Common::WiringReport& report) {
  report.Need("_woundBehaviour", static_cast<bool>(_woundBehaviour));
}

}  // namespace MiniGames::NailRemove_Minigame::NailRemoveScripts
