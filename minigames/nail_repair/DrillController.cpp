/*
 * Drives the drill by tweens at both ends of its stage. Initialize slides _movingObject in, and
 * the end of that tween calls SecondPhase, which passes control to ToolMover's TakeFinger. Dispose
 * waits, runs the base's Dispose, slides the drill out and deactivates it.
 */
#include "minigames/nail_repair/DrillController.h"

#include "minigames/common/DelayedCall.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

namespace MiniGames::NailRepair_Minigame::NailRepairScripts {

void DrillController::Initialize() { SendToStartingPos(); }

void DrillController::SendToStartingPos() {
  engine::GameObject* moving = _movingObject.Get();
  if (!moving) return;
  // The tween's callback may come after this component is gone, so it holds a weak reference and
  // then does nothing.
  engine::Weak<DrillController> self(this);
  engine::Tween::Move(*moving, _startingPosition, _startingSeconds).SetOnComplete([self] {
    if (self) self->SecondPhase();
  });
}

void DrillController::OnArrived() {
  if (engine::GameObject* one = _onePiece.Get()) one->SetActive(false);
  if (engine::GameObject* pieces = _piecesParent.Get()) pieces->SetActive(true);
}

void DrillController::Dispose() {
  Common::After(*this, _disposeDelay, [](DrillController& drill) {
    drill.ToolMover::Dispose();
    engine::Weak<engine::GameObject> object(&drill.gameObject());
    engine::Tween::Move(drill.gameObject(), drill._exitPosition, drill._exitSeconds).SetOnComplete([object] {
      if (object) object->SetActive(false);
    });
  });
}

void DrillController::ReportWiring(Common::WiringReport& report) {
  ToolMover::ReportWiring(report);
  report.Need("_piecesParent", static_cast<bool>(_piecesParent));
  report.Need("_onePiece", static_cast<bool>(_onePiece));
}

}  // namespace MiniGames::NailRepair_Minigame::NailRepairScripts
