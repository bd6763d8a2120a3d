/*
 * Ties a brush to the stages of a dragged tool. Awake gives the base class one pivot both to slide
 * and to tilt, OnArrived turns the brush on, and Dispose turns it off before starting the slide
 * out. Each weak reference is checked on use, so a missing object skips only its own step.
 */
#include "minigames/hair_implant/HairRollOnController.h"

#include "minigames/common/DelayedCall.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

namespace MiniGames::HairImplant_Minigame::HairImplantScripts {

HairRollOnController::HairRollOnController()
    : DragToolController(Common::DragAxes{}, {Common::TiltForm::RotationValue, Common::TiltTiming::EveryFrame}) {
  _hasEntrance = true;
}

void HairRollOnController::Awake() {
  // The pivot is what slides in and out and what tilts.
  _slidingObject = _rotatingPivot;
  if (engine::GameObject* pivot = _rotatingPivot.Get()) _tiltPivot = &pivot->transform();
}

void HairRollOnController::OnArrived() {
  if (engine::paint::PaintBrush* painter = _painter.Get()) painter->SetEnabled(true);
}

void HairRollOnController::Dispose() {
  DragToolController::Dispose();
  if (engine::paint::PaintBrush* painter = _painter.Get()) painter->SetEnabled(false);
  if (engine::GameObject* pivot = _rotatingPivot.Get()) engine::Tween::MoveLocalX(*pivot, _exitX, _exitSeconds);
  // The delay counts from this call, not from the end of the slide, so a _deactivateDelay shorter
  // than _exitSeconds would hide the roll-on while it is still moving.
  Common::After(*this, _deactivateDelay, [](HairRollOnController& rollOn) { rollOn.gameObject().SetActive(false); });
  SetEnabled(false);
}

void HairRollOnController::ReportWiring(Common::WiringReport& report) {
  DragTool::ReportWiring(report);
  report.Need("_rotatingPivot", static_cast<bool>(_rotatingPivot));
  report.Need("_painter", static_cast<bool>(_painter));
}

}  // namespace MiniGames::HairImplant_Minigame::HairImplantScripts
