/*
 * Fits the shared drag tool to the magnifying glass by choosing its axes, its tilt and the objects
 * it moves.
 */
#include "minigames/head_louse/MagnifierController.h"

#include "platform/tween/Tween.h"

namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts {

MagnifierController::MagnifierController()
    : DragToolController(Common::DragAxes::Two(Common::DragSpace::World, Common::DragAxes::Axis::X, -1.0f,
                                               Common::DragAxes::Axis::Y, 1.0f),
                         {Common::TiltForm::RotationValue, Common::TiltTiming::EveryFrame}) {
  // The flags tell the base that this tool slides both in and out.
  _hasEntrance = true;
  _hasExit = true;
  _smoothEveryFrame = true;
}

void MagnifierController::Initialize() {
  // The sliding object and the tilt pivot are handed over before the base initializes, so it finds
  // them set.
  _slidingObject = _glassParent;
  if (engine::GameObject* pivot = _magnifierPivot.Get()) _tiltPivot = &pivot->transform();
  DragToolController::Initialize();
}

void MagnifierController::Dispose() {
  DragToolController::Dispose();
  _smoothEveryFrame = false;
  // The target goes back to the world origin, where BuildRig placed the tool.
  if (engine::Transform* target = _targetPosWithoutLerp.Get())
    engine::Tween::Move(target->gameObject(), engine::kZero, _homeSeconds);
}

void MagnifierController::ReportWiring(Common::WiringReport& report) {
  DragTool::ReportWiring(report);
  report.Need("_magnifierPivot", static_cast<bool>(_magnifierPivot));
  report.Need("_glassParent", static_cast<bool>(_glassParent));
}

}  // namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts
