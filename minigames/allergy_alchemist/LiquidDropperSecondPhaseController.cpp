/*
 * Runs the second dropper's stage. Initialize slides it in, then SecondPhase plays the press and
 * starts the inherited drag. Moves taps the phone and refreshes the liquid's look from the
 * target's position, until the right bound ends the drag and sends the dropper away.
 * OnDropLevelFinished follows once that exit tween completes.
 */
#include "minigames/allergy_alchemist/LiquidDropperSecondPhaseController.h"

#include "core/feedback/VibrationManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace MiniGames::AllergyAlchemist_Minigame::AllergyAlchemistScripts {

using Common::DragAxes;
using Common::DragSpace;
using MiniGameSystem::Managers::VibrationManager;

namespace {
DragAxes RightwardOnly() {
  DragAxes axes = DragAxes::Three(DragSpace::Local, {1.0f, 0.0f, -1.0f}, {0.0f, 1.0f, 0.0f});
  // Index 0 is x, so the sideways drag can only add; height stays free both ways.
  axes.onlyGrows[0] = true;
  return axes;
}
}  // namespace

LiquidDropperSecondPhaseController::LiquidDropperSecondPhaseController()
    : DragToolController(RightwardOnly(),
                         {Common::TiltForm::Tweaked, Common::TiltTiming::WhileEnabled, DragSpace::World}) {}

void LiquidDropperSecondPhaseController::Initialize() {
  engine::Weak<LiquidDropperSecondPhaseController> self(this);
  Common::SlideIn(gameObject(), _entrance, [self] {
    if (self) self->SecondPhase();
  });
}

void LiquidDropperSecondPhaseController::SecondPhase() {
  if (engine::Animator* anim = _anim.Get()) anim->SetTrigger(PressedTrigger);
  DragToolController::Initialize();
}

void LiquidDropperSecondPhaseController::OnMoved(engine::PointerEventData& /*data*/) {
  VibrationManager::TransientVibration(_transientIntensity, _transientSharpness);
  UpdateLiquidAmount();
  // The position before clamping is compared, so a fast drag that jumps past the bound ends the
  // stage just like one that lands on it.
  if (_unclampedPosition.x >= _xMax) {
    // The finger is let go before the exit starts, so the drag and the tween don't both move the
    // dropper.
    TakeControlFromUser();
    Dispose();
  }
}

void LiquidDropperSecondPhaseController::UpdateLiquidAmount() {
  engine::SkinnedMeshRenderer* liquid = _blendShapeColor.Get();
  engine::Transform* target = _targetPosWithoutLerp.Get();
  if (!liquid || !target) return;
  // Written as a negation so that a NaN bound is caught too, since comparisons with NaN are false.
  // It also keeps the division below from dividing by zero.
  if (!(_xMax > _xMin)) {
    // Equal or crossed bounds give no share of the way; the amount keeps its look.
    if (!_boundsLogged)
      engine::Debug::LogErrorFormat(
          "AllergyAlchemist LiquidDropperSecondPhaseController: x bounds {}..{} span nothing; the amount is not shown",
          _xMin, _xMax);
    _boundsLogged = true;
    return;
  }
  // With bounds of -2 and 2 and a target at 1, the share is 3 / 4 = 0.75, and a full weight of 100
  // would give 75. Clamping covers a target outside the bounds.
  const float share = engine::Clamp01((target->localPosition().x - _xMin) / (_xMax - _xMin));
  liquid->SetBlendShapeWeight(0, share * _fullBlendShape);
}

void LiquidDropperSecondPhaseController::TakeControlFromUser() {
  DragToolController::Dispose();
  // Hidden here as well as on release, since the stage can end while the finger is still down.
  ShowParticles(false);
}

void LiquidDropperSecondPhaseController::Dispose() {
  engine::GameObject* dropper = _movingObject.Get();
  if (!dropper) return;
  engine::Weak<LiquidDropperSecondPhaseController> self(this);
  engine::Tween::MoveLocalX(*dropper, _disposeX, _disposeTime).SetOnComplete([self] {
    if (self) self->OnDropLevelFinished.Raise();
  });
}

// Ends the stage by the same two steps as reaching the right bound, without needing a drag.
void LiquidDropperSecondPhaseController::FinishTheStage() {
  TakeControlFromUser();
  Dispose();
}

void LiquidDropperSecondPhaseController::OnObjectSelected(engine::PointerEventData& /*data*/) { ShowParticles(true); }

void LiquidDropperSecondPhaseController::OnObjectRelease(engine::PointerEventData& /*data*/) { ShowParticles(false); }

void LiquidDropperSecondPhaseController::ShowParticles(bool shown) {
  if (engine::GameObject* particles = _particles.Get()) particles->SetActive(shown);
}

void LiquidDropperSecondPhaseController::ReportWiring(Common::WiringReport& report) {
  // _anim is not reported as needed: SecondPhase skips the press animation without it and the drag
  // still starts.
  DragToolController::ReportWiring(report);
  report.Need("_blendShapeColor", static_cast<bool>(_blendShapeColor));
  report.Need("_particles", static_cast<bool>(_particles));
}

}  // namespace MiniGames::AllergyAlchemist_Minigame::AllergyAlchemistScripts
