/*
 * Carries the syringe through its cycle: touching a bottle fills it and brings it back to rest,
 * then it either docks at the serum or is dumped into the bin. Control is taken from the player
 * before each automatic move and handed back afterwards, and the steps are chained through tween
 * completions. _canBeTransfered, decided at the bottle, gates the docking, while the tip's layer
 * decides which objects it can meet. _liquidOrderIndex moves on at a docking, so a dumped liquid
 * leaves the same recipe step to be tried again.
 */
#include "minigames/serum_creation/SyringeBehaviour.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/common/DelayedCall.h"
#include "platform/engine/Log.h"
#include "platform/render/Material.h"
#include "platform/tween/Tween.h"

namespace MiniGames::SerumCreation_Minigame::SerumCreationScripts {

using engine::Tween;
using MiniGameSystem::Managers::VibrationManager;

// The tweens must move the same object the drag tool moves, otherwise the two would drift apart;
// without a controller, it is this component's own object.
engine::GameObject& SyringeBehaviour::Body() {
  SyringeController* controller = _syringeController.Get();
  engine::GameObject* moving = controller ? controller->_movingObject.Get() : nullptr;
  return moving ? *moving : gameObject();
}

void SyringeBehaviour::Initialize() {
  if (SyringeTrigger* trigger = _syringeTrigger.Get()) {
    trigger->TouchedBottle.Add(this, &SyringeBehaviour::PrepareToFill);
    trigger->TouchedSerum.Add(this, &SyringeBehaviour::TransferLiquid);
    trigger->SentToTrash.Add(this, &SyringeBehaviour::DumpLiquid);
  }
  GiveBack();
}

// Mirrors Initialize: each handler added there is removed here, then control is taken away.
void SyringeBehaviour::Dispose() {
  if (SyringeTrigger* trigger = _syringeTrigger.Get()) {
    trigger->TouchedBottle.Remove(this, &SyringeBehaviour::PrepareToFill);
    trigger->TouchedSerum.Remove(this, &SyringeBehaviour::TransferLiquid);
    trigger->SentToTrash.Remove(this, &SyringeBehaviour::DumpLiquid);
  }
  TakeAway();
}

void SyringeBehaviour::GiveBack() {
  if (SyringeController* controller = _syringeController.Get()) controller->Initialize();
}

void SyringeBehaviour::TakeAway() {
  if (SyringeController* controller = _syringeController.Get()) controller->TakeControlFromUser();
}

void SyringeBehaviour::SetTriggerLayer(int layer) {
  if (SyringeTrigger* trigger = _syringeTrigger.Get()) trigger->gameObject().SetLayer(layer);
}

// The update holds just the renderer, weakly, so a destroyed liquid mesh ends the effect quietly.
void SyringeBehaviour::TweenFill(float from, float to) {
  engine::Weak<engine::SkinnedMeshRenderer> liquid = _liquidMeshRenderer;
  Tween::Value(gameObject(), from, to, _timeToTakePos).SetOnUpdate([liquid](float w) {
    if (engine::SkinnedMeshRenderer* l = liquid.Get()) l->SetBlendShapeWeight(0, w);
  });
}

// Moves over the neck first and then straight down by _movingPartOffset, so the needle enters from
// above. Filling starts when the second move ends.
void SyringeBehaviour::PrepareToFill(engine::Vector3 fillSpot, LiquidType type) {
  TakeAway();
  engine::GameObject& body = Body();
  Tween::Rotate(body, _rotateToFill, fillMoveTime);
  engine::Weak<SyringeBehaviour> self(this);
  Tween::Move(body, fillSpot, fillMoveTime).SetOnComplete([self, fillSpot] {
    SyringeBehaviour* syringe = self.Get();
    if (!syringe) return;
    Tween::MoveY(syringe->Body(), fillSpot.y - syringe->_movingPartOffset, syringe->fillMoveTime)
        .SetOnComplete([self, fillSpot] {
          if (SyringeBehaviour* s = self.Get()) s->FillSyringe();
        });
  });
  // The colour and the verdict come at once, while the syringe is still on its way.
  if (engine::SkinnedMeshRenderer* liquid = _liquidMeshRenderer.Get()) liquid->material().SetColor(LiquidColor(type));
  // The range check comes first, so a finished recipe never indexes past its end. With Red,
  // Yellow, Blue and index 0, a Yellow bottle does not match and raises WrongLiquidType; at index
  // 3 every liquid counts as wrong.
  const bool inRange = _liquidOrderIndex >= 0 && _liquidOrderIndex < static_cast<int>(_liquidOrder.size());
  _canBeTransfered = inRange && type == _liquidOrder[static_cast<std::size_t>(_liquidOrderIndex)];
  if (!_canBeTransfered) WrongLiquidType.Raise();
}

void SyringeBehaviour::FillSyringe() {
  TweenFill(0.0f, 100.0f);
  VibrationManager::Vibrate(engine::sdk::HapticTypes::MediumImpact);
  // Switched as filling begins, so the bottle the needle is standing in is no longer a match for
  // the trigger.
  SetTriggerLayer(fullLayer);
  if (SyringeController* controller = _syringeController.Get()) controller->_yMin = fullYMin;
  engine::GameObject* plunger = _syringeMovingPart.Get();
  if (!plunger) return;
  engine::Weak<SyringeBehaviour> self(this);
  // Runs as long as TweenFill, so plunger and liquid rise together; its completion starts the way
  // back to rest.
  Tween::MoveLocalY(*plunger, plunger->transform().localPosition().y + _movingPartOffset, _timeToTakePos)
      .SetOnComplete([self] {
        SyringeBehaviour* syringe = self.Get();
        if (!syringe || !syringe->_defaultPoint) return;
        engine::GameObject& body = syringe->Body();
        Tween::Rotate(body, syringe->_rotationToTransfer, syringe->_timeToTakePos);
        Tween::Move(body, syringe->_defaultPoint->position(), syringe->_timeToTakePos).SetOnComplete([self] {
          SyringeBehaviour* s = self.Get();
          if (!s) return;
          // Control returns at the rest point for a right or wrong liquid alike, as a wrong one
          // still has to be dragged to the bin; the hint is for the right one.
          s->GiveBack();
          if (!s->_canBeTransfered) return;
          if (engine::ParticleSystem* indicator = s->_indicator.Get()) {
            indicator->gameObject().SetActive(true);
            indicator->Play();
          }
        });
      });
}

// Docks without emptying: the plunger and the fill are left as they are, unlike in DumpLiquid.
void SyringeBehaviour::TransferLiquid(engine::Vector3 dropSpot) {
  if (!_canBeTransfered) return;
  TakeAway();
  // Docked, the hint has done its work: left on, it would still say "dock me" over the next, wrong liquid.
  if (engine::ParticleSystem* indicator = _indicator.Get()) indicator->Stop();
  engine::Weak<SyringeBehaviour> self(this);
  Tween::Move(Body(), dropSpot, _timeToTakePos * 0.5f).SetEase(engine::EaseType::OutCubic).SetOnComplete([self] {
    SyringeBehaviour* s = self.Get();
    if (!s) return;
    // Counted before the event, so its argument tells whether this was the last step: in a
    // three-step recipe the third docking makes the index 3 and raises true.
    ++s->_liquidOrderIndex;
    s->AttachedToSerum.Raise(s->_liquidOrderIndex == static_cast<int>(s->_liquidOrder.size()));
    s->SetTriggerLayer(s->emptyLayer);
  });
}

void SyringeBehaviour::DumpLiquid(engine::Transform& attachPoint) {
  TakeAway();
  engine::GameObject& body = Body();
  // Angles and position are read here, before the tweens run, so the callbacks need not hold the
  // attach point.
  Tween::Rotate(body, attachPoint.eulerAngles(), _timeToTakePos);
  engine::Weak<SyringeBehaviour> self(this);
  Tween::Move(body, attachPoint.position(), _timeToTakePos).SetOnComplete([self] {
    SyringeBehaviour* s = self.Get();
    if (!s) return;
    s->TweenFill(100.0f, 0.0f);
    VibrationManager::Vibrate(engine::sdk::HapticTypes::MediumImpact);
    engine::GameObject* plunger = s->_syringeMovingPart.Get();
    if (!plunger) return;
    Tween::MoveLocalY(*plunger, plunger->transform().localPosition().y - s->_movingPartOffset, s->_timeToTakePos)
        .SetOnComplete([self] {
          SyringeBehaviour* syringe = self.Get();
          if (!syringe) return;
          // The delay covers the trip home that ReturnToNormal starts below: both last 0.5 by
          // default. A shorter delay would give control back while the tween still moves the
          // syringe.
          Common::After(*syringe, syringe->returnDelay, [](SyringeBehaviour& later) { later.GiveBack(); });
          syringe->LiquidDumped.Raise();
          syringe->ReturnToNormal();
        });
  });
}

// Restores the lower drag bound and the empty layer, so the syringe can reach and meet bottles
// again.
void SyringeBehaviour::ReturnToNormal() {
  if (SyringeController* controller = _syringeController.Get()) controller->_yMin = emptyYMin;
  SetTriggerLayer(emptyLayer);
  if (!_defaultPoint) return;
  engine::GameObject& body = Body();
  Tween::Rotate(body, _defaultPoint->eulerAngles(), _timeToTakePos);
  // Local positions can be compared because the template puts the rest point and the syringe under
  // the same table.
  Tween::MoveLocal(body, _defaultPoint->localPosition(), _timeToTakePos);
}

void SyringeBehaviour::ReportWiring(Common::WiringReport& report) {
  report.Need("_syringeController", static_cast<bool>(_syringeController));
  report.Need("_syringeTrigger", static_cast<bool>(_syringeTrigger));
  report.Need("_indicator", static_cast<bool>(_indicator));
  report.Need("_liquidMeshRenderer", static_cast<bool>(_liquidMeshRenderer));
  report.Need("_syringeMovingPart", static_cast<bool>(_syringeMovingPart));
  report.Need("_defaultPoint", static_cast<bool>(_defaultPoint));
  // An empty recipe is reported as well, since no liquid could ever match it.
  report.Need("_liquidOrder", !_liquidOrder.empty());
}

}  // namespace MiniGames::SerumCreation_Minigame::SerumCreationScripts
