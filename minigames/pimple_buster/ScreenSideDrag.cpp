/*
 * Moves an object after the finger and tilts it by how far across the screen the finger is. Once
 * ListenToDrags has been called, Move shifts a separate target on each drag and notes the finger's
 * place; Update then glides the object towards that target and turns it between two resting
 * rotations. Splitting the work this way keeps the motion smooth when drag events come unevenly.
 */
#include "minigames/pimple_buster/ScreenSideDrag.h"

#include "minigames/pimple_buster/PimpleBusterSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/ScreenState.h"

namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts {

using Common::DragAxes;

ScreenSideDrag::ScreenSideDrag(Turn turn)
    : DragTool(DragAxes::Two(Common::DragSpace::Local, DragAxes::Axis::X, 1.0f, DragAxes::Axis::Y, 1.0f)), _turn(turn) {
  static_cast<Common::DragToolSettings&>(*this) = PimpleDragDefaults();
}

void ScreenSideDrag::Move(engine::PointerEventData& data) {
  if (!_isEnable) return;
  DragTarget(data.delta);
  const int width = engine::Screen::width();
  // 0 is the left edge and 1 the right: x 270 on a width of 1080 gives 0.25. A width of zero gives
  // 0 instead of a division by zero.
  _percentageOnScreen = width > 0 ? data.position.x / static_cast<float>(width) : 0.0f;
  _isMoved = true;
}

void ScreenSideDrag::ListenToDrags() {
  if (GenericInputHandler* input = _inputManager.Get()) input->OnDrag.Add(this, &ScreenSideDrag::Move);
}

void ScreenSideDrag::StopListeningToDrags() {
  if (GenericInputHandler* input = _inputManager.Get()) input->OnDrag.Remove(this, &ScreenSideDrag::Move);
}

void ScreenSideDrag::Update() {
  // Nothing here clears the flag, so after the first accepted drag the object goes on gliding
  // between events.
  if (!_isMoved) return;
  engine::GameObject* moving = _movingObject.Get();
  engine::Transform* target = _targetPosWithoutLerp.Get();
  if (!moving || !target) return;
  engine::Transform& tool = moving->transform();
  tool.SetPosition(
      engine::SmoothDamp(tool.position(), Goal(*target), _velocity, SmoothTime(), engine::Time::deltaTime()));
  engine::Transform* lefty = _playingTransformLefty.Get();
  engine::Transform* righty = _playingTransformRighty.Get();
  engine::Transform* turned = Turned();
  if (!lefty || !righty || !turned) return;
  const engine::Quaternion from = _turn == Turn::LeftToRight ? lefty->rotation() : righty->rotation();
  const engine::Quaternion to = _turn == Turn::LeftToRight ? righty->rotation() : lefty->rotation();
  // With rests at 15 and -15 degrees, 0.25 gives 7.5 for LeftToRight and -7.5 for the other turn.
  turned->SetRotation(engine::Slerp(from, to, _percentageOnScreen));
  OnTurned();
}

void ScreenSideDrag::ReportWiring(Common::WiringReport& report) {
  DragTool::ReportWiring(report);
  report.Need("_playingTransformLefty", static_cast<bool>(_playingTransformLefty));
  report.Need("_playingTransformRighty", static_cast<bool>(_playingTransformRighty));
}

}  // namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts
