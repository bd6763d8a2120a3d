/*
 * Sets the camera's whole rotation every frame from the moving object's position, the rest angles
 * and the degrees per unit, and leaves it alone while there is no object.
 */
#include "minigames/nail_remove/FootCam.h"

#include "minigames/common/Angles.h"

namespace MiniGames::NailRemove_Minigame::NailRemoveScripts {

void FootCam::Update() {
  if (const engine::Transform* moving = _movingObject.Get())
    transform().SetEulerAngles(Common::TweakedAngles(moving->position(), _anglePerUnit, _restAngles));
}

void FootCam::ReportWiring(Common::WiringReport& report) {
  report.Need("_movingObject", static_cast<bool>(_movingObject));
}

}  // namespace MiniGames::NailRemove_Minigame::NailRemoveScripts
