/*
 * Starts the polish brush and later retires it, changing its paint sphere's opacity and size on
 * the way out.
 */
#include "minigames/nail_repair/BrushController.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

namespace MiniGames::NailRepair_Minigame::NailRepairScripts {

void BrushController::Start() { Initialize(); }

void BrushController::Dispose() {
  // The sphere is optional here; without it the brush still leaves.
  if (engine::paint::PaintBrush* sphere = _opacityChange.Get()) {
    sphere->color.a = _disposedOpacity;
    sphere->transform().SetLocalScale({_disposedScale, _disposedScale, _disposedScale});
  }
  // The mover is disposed of before the exit tween takes over the brush's position.
  ToolMover::Dispose();
  engine::Tween::MoveLocal(gameObject(), _exitLocalPosition, _exitSeconds);
}

void BrushController::ReportWiring(Common::WiringReport& report) {
  ToolMover::ReportWiring(report);
  report.Need("_opacityChange", static_cast<bool>(_opacityChange));
}

}  // namespace MiniGames::NailRepair_Minigame::NailRepairScripts
