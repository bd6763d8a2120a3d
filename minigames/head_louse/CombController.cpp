/*
 * Adds the comb's own behaviour to the shared drag tool: haptic ticks that follow the drag
 * target's vertical travel, and a closing show. Dispose starts two timed sequences side by side,
 * the target's way home followed by the show, and the slide-out of the pivot.
 */
#include "minigames/head_louse/CombController.h"

#include <cmath>

#include "core/feedback/VibrationManager.h"
#include "minigames/common/DelayedCall.h"
#include "platform/engine/Random.h"
#include "platform/tween/Tween.h"

namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts {

using engine::Tween;
using MiniGameSystem::Managers::VibrationManager;

CombController::CombController()
    : DragToolController(Common::DragAxes::Two(Common::DragSpace::World, Common::DragAxes::Axis::X, -1.0f,
                                               Common::DragAxes::Axis::Y, 1.0f),
                         {Common::TiltForm::RotationValue, Common::TiltTiming::WhileEnabled}) {
  _hasEntrance = true;
  _hasExit = true;
}

void CombController::Initialize() {
  gameObject().SetActive(true);
  // The sliding object and the tilt pivot are assigned before the base Initialize so that they are
  // in place when it runs.
  _slidingObject = _combPivot;
  if (engine::GameObject* pivot = _combPivot.Get()) _tiltPivot = &pivot->transform();
  DragToolController::Initialize();
}

void CombController::OnArrived() {
  // Takes the arrival height as the reference, so the first tick measures travel from here.
  if (engine::Transform* target = _targetPosWithoutLerp.Get()) _lastPositionY = target->position().y;
}

void CombController::OnMoved(engine::PointerEventData& /*data*/) {
  engine::Transform* target = _targetPosWithoutLerp.Get();
  if (!target) return;
  const float y = target->position().y;
  // The reference moves only on a tick, so slow travel adds up: from 0.200, a move to 0.206 is
  // silent and one to 0.211 ticks. A single large move still gives one tick.
  if (std::fabs(y - _lastPositionY) < _hapticStep) return;
  _lastPositionY = y;
  auto& random = engine::Random::Shared();
  const float intensity = random.Range(_hapticMinIntensity, _hapticMaxIntensity);
  VibrationManager::TransientVibration(intensity, random.Range(0.0f, 1.0f));
}

void CombController::Dispose() {
  // The comb keeps ticking until it shows the lice; it slides out after its exit's delay.
  ReleaseFinger();
  // With the defaults the target is home after 0.15 + 0.5 = 0.65 s, when the show begins; the
  // settings' 1.75 s exit delay leaves it about 1.1 s.
  Common::After(*this, _homeDelay, [](CombController& comb) {
    engine::Transform* target = comb._targetPosWithoutLerp.Get();
    if (!target) return;
    engine::Weak<CombController> self(&comb);
    Tween::Move(target->gameObject(), engine::kZero, comb._homeSeconds).SetOnComplete([self] {
      if (self) self->ShowTheLice();
    });
  });
  if (engine::GameObject* pivot = _combPivot.Get()) Common::SlideOut(*pivot, _exit);
}

void CombController::ShowTheLice() {
  if (engine::GameObject* comb = _comb.Get()) {
    Tween::MoveLocal(*comb, _showPosition, _showSeconds);
    Tween::RotateLocalX(*comb, _showTiltX, _showTiltSeconds);
    Tween::RotateLocalY(*comb, _swingY, _swingSeconds).SetLoopPingPong(_swings);
  }
  // Switched off only now, because smoothing has to keep running for the comb to follow its target
  // home.
  DragTool::_enabled = false;
}

void CombController::ReportWiring(Common::WiringReport& report) {
  DragTool::ReportWiring(report);
  report.Need("_combPivot", static_cast<bool>(_combPivot));
  report.Need("_comb", static_cast<bool>(_comb));
}

}  // namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts
