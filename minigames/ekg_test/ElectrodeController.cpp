/*
 * Drags electrodes through a separate target: finger movement shifts the target, and each update
 * lets the held object follow it. A touch chooses which electrode is held and puts the target on
 * it, so the follow starts without a jump. The drag flag is shared with ElectrodeStageManager,
 * which clears it when an electrode attaches; picking a different free electrode sets it again.
 * Start must run before input arrives, and Dispose undoes its subscriptions.
 */
#include "minigames/ekg_test/ElectrodeController.h"

#include <vector>

#include "core/feedback/VibrationManager.h"
#include "minigames/ekg_test/ElectrodeBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/EventSystem.h"
#include "platform/tween/Tween.h"

namespace MiniGames::EKGtest_Minigame::EKGtestScripts {

using MiniGameSystem::Managers::VibrationManager;

void ElectrodeController::PlaceTarget(engine::Vector3 position) {
  if (engine::Transform* target = _targetPosWithoutLerp.Get()) target->SetPosition(position);
}

void ElectrodeController::Start() {
  if (GenericInputHandler* input = _inputManager.Get()) {
    input->OnDrag.Add(this, &ElectrodeController::Move);
    input->OnSelect.Add(this, &ElectrodeController::OnObjectSelected);
    input->OnRelease.Add(this, &ElectrodeController::OnObjectRelease);
  }
  // A moving object set beforehand is treated as already held: the target starts on it, and its
  // present position is its home until a touch picks an electrode.
  if (engine::GameObject* moving = _movingObject.Get()) {
    PlaceTarget(moving->transform().position());
    _initialPosition = moving->transform().position();
  }
  SetDragEnabled(true);
}

void ElectrodeController::Update() {
  if (Enabled()) MoveTargetWithLerp();
}

void ElectrodeController::MoveTargetWithLerp() { FollowTarget(engine::Time::deltaTime()); }

void ElectrodeController::Move(engine::PointerEventData& data) { DragTarget(data.delta); }

void ElectrodeController::OnObjectSelected(engine::PointerEventData& data) {
  RaycastTouch(data.position);
  // Checked after the raycast because RaycastTouch may just have turned dragging back on. After an
  // attachment, a touch that finds no free electrode stops here, with no depth change and no
  // vibration.
  if (!Enabled()) return;
  if (engine::Transform* target = _targetPosWithoutLerp.Get()) {
    engine::Vector3 p = target->position();
    p.z = HeldZ;
    target->SetPosition(p);
  }
  VibrationManager::TransientVibration(1.0f, 0.75f);
}

void ElectrodeController::RaycastTouch(engine::Vector2 position) {
  engine::EventSystem* events = engine::EventSystem::current();
  if (!events) return;
  engine::PointerEventData data;
  data.pointerId = -1;
  data.position = position;
  std::vector<engine::RaycastResult> hits;
  events->RaycastAll(data, hits);
  engine::GameObject* hit = nullptr;
  for (const engine::RaycastResult& result : hits) {
    engine::GameObject* object = result.gameObject.Get();
    if (object && object->layer() == FreeElectrodeLayer) {
      hit = object;
      break;
    }
  }
  if (!hit) return;
  const auto* electrode = hit->GetComponent<ElectrodeBehaviour>();
  if (!electrode) return;
  engine::GameObject* moving = _movingObject.Get();
  if (hit != moving) {
    // _initialPosition still belongs to the previous electrode here, so this tween must come
    // before it is overwritten below. An attached electrode has left the free layer and stays on
    // its point.
    if (moving && moving->layer() == FreeElectrodeLayer) engine::Tween::Move(*moving, _initialPosition, BackTime);
    SetDragEnabled(true);
  }
  _initialPosition = electrode->InitialPosition();
  _movingObject = hit;
  PlaceTarget(hit->transform().position());
}

// Only the target is tweened home; the electrode gets there by following it. If the electrode has
// snapped on, the stage manager has already cleared the flag and nothing moves.
void ElectrodeController::OnObjectRelease(engine::PointerEventData& /*data*/) {
  if (!Enabled()) return;
  engine::Transform* target = _targetPosWithoutLerp.Get();
  if (target) {
    engine::Vector3 p = target->position();
    p.z = ReleasedZ;
    target->SetPosition(p);
    engine::Tween::Move(target->gameObject(), _initialPosition, ReleaseTime);
  }
  VibrationManager::TransientVibration(0.5f, 0.5f);
}

void ElectrodeController::Dispose() {
  if (GenericInputHandler* input = _inputManager.Get()) {
    input->OnDrag.Remove(this, &ElectrodeController::Move);
    input->OnSelect.Remove(this, &ElectrodeController::OnObjectSelected);
    input->OnRelease.Remove(this, &ElectrodeController::OnObjectRelease);
  }
  // Held weakly because the tool may be destroyed during the one-second slide.
  engine::Weak<engine::GameObject> self(&gameObject());
  engine::Tween::MoveX(gameObject(), 2.0f, 1.0f).SetOnComplete([self] {
    if (engine::GameObject* object = self.Get()) object->SetActive(false);
  });
  // This is the component's own switch, separate from the drag flag that Enabled() reads.
  engine::Component::SetEnabled(false);
}

}  // namespace MiniGames::EKGtest_Minigame::EKGtestScripts
