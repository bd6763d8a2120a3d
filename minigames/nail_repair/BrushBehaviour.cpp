/*
 * Polls the paint counter while the stage runs and ends the stage through a delayed call.
 * Initilize has to be called to start the polling, and the brush's controller is expected on the
 * same object. The trigger callbacks drive only the animation and have no part in completion.
 */
#include "minigames/nail_repair/BrushBehaviour.h"

#include "minigames/common/DelayedCall.h"
#include "minigames/nail_repair/BrushController.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::NailRepair_Minigame::NailRepairScripts {

void BrushBehaviour::Initilize() {
  if (engine::GameObject* painter = _brushPainter.Get()) painter->SetActive(true);
  _stageRunning = true;
}

void BrushBehaviour::Update() {
  if (!_stageRunning) return;
  const engine::paint::ChangeCounter* counter = _painterCounter.Get();
  // A missing counter reads as 0 too, so the stage cannot finish without one.
  const int count = counter ? counter->Count() : 0;
  // A counter that has counted nothing yet reads 0, which is not a polished nail.
  if (count > 0 && _paintTreshold > static_cast<float>(count)) {
    // Cleared before the delay starts, so later frames do not schedule a second ending.
    _stageRunning = false;
    RemoveFromSceneAfterDelay();
  }
}

void BrushBehaviour::RemoveFromSceneAfterDelay() {
  Common::After(*this, _levelEndDelay, [](BrushBehaviour& brush) { brush.InvokeLevelEnd(); });
}

void BrushBehaviour::InvokeLevelEnd() {
  // The brush starts its exit before listeners hear of the completion.
  if (BrushController* controller = GetComponent<BrushController>()) controller->Dispose();
  OnBrushCompleted.Raise();
}

void BrushBehaviour::OnTriggerEnter(engine::Collider& /*other*/) {
  if (engine::Animator* animator = anim.Get()) animator->SetTrigger(PaintingTrigger);
}

void BrushBehaviour::OnTriggerExit(engine::Collider& /*other*/) {
  if (engine::Animator* animator = anim.Get()) animator->SetTrigger(PaintingStoppedTrigger);
}

void BrushBehaviour::ReportWiring(Common::WiringReport& report) {
  report.Need("anim", static_cast<bool>(anim));
  report.Need("_painterCounter", static_cast<bool>(_painterCounter));
  report.Need("_brushPainter", static_cast<bool>(_brushPainter));
}

}  // namespace MiniGames::NailRepair_Minigame::NailRepairScripts
