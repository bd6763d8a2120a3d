/*
 * Snaps an electrode onto the point of its own colour. A matching contact raises OnAttached, then
 * marks the electrode attached, makes it a child of the point and tweens it to the point's origin.
 * Start records the hanging place that ElectrodeController later sends a dropped electrode back
 * to, so it has to run before the first drag.
 */
#include "minigames/ekg_test/ElectrodeBehaviour.h"

#include "core/feedback/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace MiniGames::EKGtest_Minigame::EKGtestScripts {

using MiniGameSystem::Managers::VibrationManager;

void ElectrodeBehaviour::Start() {
  _initialPosition = transform().position();
  if (engine::GameObject* pivot = RopePivotPoint.Get()) {
    engine::Vector3 p = pivot->transform().localPosition();
    p.x = TargetPivotX;
    pivot->transform().SetLocalPosition(p);
  }
}

void ElectrodeBehaviour::OnTriggerEnter(engine::Collider& other) {
  if (_attached || other.gameObject().layer() != ElectrodePointLayer) return;
  const ElectrodePoint* point = other.gameObject().GetComponent<ElectrodePoint>();
  if (!point || point->Color != Color) return;
  VibrationManager::TransientVibration(1.0f, 1.0f);
  OnAttached.Raise();
  _attached = true;
  // Leaving the free layer keeps RaycastTouch from picking this electrode up again or tweening it
  // home when another one is touched.
  gameObject().SetLayer(AttachedElectrodeLayer);
  transform().SetParent(&other.transform(), true);
  Attach();
}

void ElectrodeBehaviour::Attach() {
  engine::Tween::MoveLocal(gameObject(), {0.0f, 0.0f, 0.0f}, AttachTime);
  engine::Tween::RotateLocal(gameObject(), {0.0f, 0.0f, 180.0f}, AttachTime);
}

}  // namespace MiniGames::EKGtest_Minigame::EKGtestScripts
