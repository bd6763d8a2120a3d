/*
 * Runs the cycle shared by the sliding dental tools: Init hides the tool, ControlActivate slides
 * it in, and OnArrived in the subclass hooks up the input and sets _isEnable. From then on Move
 * shifts the drag target and stores a tilt on each drag event, while Update moves the tool towards
 * that target and applies the tilt every frame. _isMoved links the two halves: Move sets it, and
 * Update does nothing without it.
 */
#include "minigames/tooth_repair/DentistTool.h"

#include "minigames/common/ToolSlide.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts {

namespace {

// A finger delta of (3, 2) pushes the target along (3, 0, 2), so vertical finger movement becomes
// depth; y is neither driven nor clamped.
Common::DragAxes LocalXZFollowedInTheWorld() {
  Common::DragAxes axes;
  axes.space = Common::DragSpace::Local;
  axes.perDeltaX = {1.0f, 0.0f, 0.0f};
  axes.perDeltaY = {0.0f, 0.0f, 1.0f};
  axes.clamp = {Common::DragBounds::First, Common::DragBounds::None, Common::DragBounds::Third};
  axes.followSpace = Common::DragSpace::World;
  return axes;
}

}  // namespace

DentistTool::DentistTool(float slideInSign) : DragTool(LocalXZFollowedInTheWorld()), _slideInSign(slideInSign) {}

void DentistTool::Init() {
  gameObject().SetActive(false);
  _isEnable = false;
  TakeCenter();
}

void DentistTool::ControlActivate() {
  // The end point is relative to where the tool stands now: from local x 0.5 with sign +1 and
  // distance 1 it slides to 1.5.
  const Common::ToolSlide slide{.axis = Common::ToolSlide::Axis::X,
                                .local = true,
                                .to = transform().localPosition().x + _slideInSign * _slideDistance,
                                .duration = _moveTime,
                                .ease = engine::EaseType::OutBack};
  // The slide ends later, when the tool may already be gone, so the callback holds it weakly.
  engine::Weak<DentistTool> self(this);
  Common::SlideIn(gameObject(), slide, [self] {
    if (DentistTool* tool = self.Get()) tool->OnArrived();
  });
}

void DentistTool::ControlDeactivate() { SlideOut(); }

void DentistTool::SlideOut() {
  // The tools' rig stands at the world's origin: the world x is the x of the parent's space.
  const Common::ToolSlide slide{.axis = Common::ToolSlide::Axis::X,
                                .local = true,
                                .to = transform().position().x - _slideInSign * _slideDistance,
                                .duration = _moveTime,
                                .ease = engine::EaseType::InBack};
  Common::SlideOut(gameObject(), slide);
}

void DentistTool::Move(engine::PointerEventData& data) {
  // Drags that come before arrival are dropped.
  if (!_isEnable) return;
  DragTarget(data.delta);
  _isMoved = true;
  Tilt(TiltFraction());
}

float DentistTool::TiltFraction() const {
  const float x = transform().position().x;
  const float c = _xCenter;
  // Each side is scaled by its own half of the range. With bounds -2 and 1 the centre is -0.5: x =
  // -2 gives 1, and x = 0.25 gives 0.75 / -1.5 = -0.5. The bounds must differ, and TakeCenter must
  // have run.
  return x < c ? (x - c) / (_xMin - c) : (x - c) / (c - _xMax);
}

void DentistTool::MoveTargetWithLerp() { FollowTarget(engine::Time::deltaTime()); }

void DentistTool::Update() {
  if (!_isMoved) return;
  MoveTargetWithLerp();
  ApplyTilt();
}

void DentistTool::ReportWiring(Common::WiringReport& report) {
  report.Need("_inputHandler", static_cast<bool>(_inputHandler));
  report.Need("_movingObject", static_cast<bool>(_movingObject));
  report.Need("_targetPosWithoutLerp", static_cast<bool>(_targetPosWithoutLerp));
  report.Need("_collider", static_cast<bool>(_collider));
}

}  // namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts
