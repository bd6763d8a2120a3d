/*
 * Drives the cotton bud through its stay: on arrival the camera moves to its work pose, while
 * enabled the bud tilts with its position, and Dispose chains the withdrawal, the camera's return
 * and the exit. The tweens run on after Dispose returns, so their callbacks hold weak references.
 */
#include "minigames/earwax/CottonController.h"

#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace MiniGames::Earwax_Minigame::EarwaxScripts {

CottonController::CottonController() = default;

void CottonController::OnArrived() {
  if (engine::GameObject* camera = _cameraParent.Get()) {
    engine::Tween::Move(*camera, _cameraWorkPosition, _cameraSeconds);
    engine::Vector3 angles = camera->transform().eulerAngles();
    angles.z = _cameraWorkAngleZ;
    engine::Tween::Rotate(*camera, angles, _cameraSeconds);
  }
  if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(true);
}

void CottonController::Update() {
  // The base runs first, so the tilt is computed from the position it leaves. While disabled the
  // pivot isn't written, as these writes would compete with the turn started in Dispose.
  DragToolController::Update();
  if (DragTool::_enabled) RotateAround();
}

void CottonController::RotateAround() {
  engine::GameObject* rotating = _rotatingObject.Get();
  engine::GameObject* moving = _movingObject.Get();
  if (!rotating || !moving) return;
  const engine::Vector3 p = moving->transform().position();
  engine::Transform& pivot = rotating->transform();
  // The x position sets the y angle and the y position the z angle, with x kept: at (0.2, -0.1)
  // and 30 degrees per unit the pivot gets y 6 and z -3.
  pivot.SetEulerAngles({pivot.eulerAngles().x, p.x * _tiltPerUnit, p.y * _tiltPerUnit});
}

void CottonController::OnObjectRelease(engine::PointerEventData& /*data*/) {
  if (engine::GameObject* cotton = _cotton.Get()) engine::Tween::Cancel(*cotton);
}

void CottonController::Dispose() {
  DragToolController::Dispose();
  engine::GameObject* rotating = _rotatingObject.Get();
  if (!rotating) return;
  // By default the turn waits 0.15 s and takes 0.45 s, so it ends together with the 0.6 s move.
  engine::Tween::RotateLocal(*rotating, _withdrawAngles, _withdrawTurnSeconds).SetDelay(_withdrawTurnDelay);
  engine::Weak<CottonController> self(this);
  engine::Tween::MoveLocal(*rotating, _withdrawPosition, _withdrawSeconds).SetOnComplete([self] {
    CottonController* cotton = self.Get();
    if (!cotton) return;
    if (engine::GameObject* camera = cotton->_cameraParent.Get()) {
      engine::Vector3 position = camera->transform().position();
      position.x = 0.0f;
      position.y = 0.0f;
      engine::Tween::Move(*camera, position, cotton->_cameraSeconds);
      engine::Vector3 angles = camera->transform().eulerAngles();
      angles.z = 0.0f;
      engine::Tween::Rotate(*camera, angles, cotton->_cameraSeconds);
    }
    engine::Weak<engine::GameObject> object(&cotton->gameObject());
    // Starts after the withdrawal: 0.6 s, then a 0.5 s delay and a 0.6 s exit, so the object goes
    // inactive about 1.7 s after Dispose by default.
    engine::Tween::MoveZ(cotton->gameObject(), cotton->_exitZ, cotton->_exitSeconds)
        .SetDelay(cotton->_exitDelay)
        .SetOnComplete([object] {
          if (engine::GameObject* o = object.Get()) o->SetActive(false);
        });
  });
}

}  // namespace MiniGames::Earwax_Minigame::EarwaxScripts
