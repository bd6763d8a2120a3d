/*
 * Plays the pipette's two vial sequences, sucking from a source and dropping into the mixing vial,
 * as routines of timed tweens. OnTriggerEnter picks one from the fill state and the vial's index.
 * Each routine takes the drag from the finger first and returns it last through the controller,
 * with the depth plane changed to match. The colour index stored while sucking is what the mixing
 * vial receives later.
 */
#include "minigames/allergy_alchemist/LiquidDropperBehaviour.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/allergy_alchemist/LiquidDropperController.h"
#include "minigames/allergy_alchemist/VialBehavior.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

namespace MiniGames::AllergyAlchemist_Minigame::AllergyAlchemistScripts {

using MiniGameSystem::Managers::VibrationManager;

void LiquidDropperBehaviour::OnTriggerEnter(engine::Collider& other) {
  VialBehavior* vial = other.gameObject().GetComponent<VialBehavior>();
  if (!vial) return;
  if (_isEmpty && vial->_index != VialBehavior::MixingIndex) {
    // The state flips when the routine starts, not when it ends, so brushing a second source vial
    // halfway through a suck matches neither branch.
    _isEmpty = false;
    StartCoroutine(VialSuckingPhases(vial));
  } else if (!_isEmpty && vial->_index == VialBehavior::MixingIndex) {
    _isEmpty = true;
    StartCoroutine(VialFillingPhases(vial));
  }
}

void LiquidDropperBehaviour::TakeControl() {
  if (LiquidDropperController* controller = _liquidDropperController.Get()) controller->TakeControlFromUser();
}

// The vial is held weakly across the waits and looked up again at each use; if it goes away, its
// steps are skipped and the pipette still finishes and returns to the finger.
engine::Routine LiquidDropperBehaviour::VialSuckingPhases(engine::Weak<VialBehavior> vial) {
  TakeControl();
  // The pump is squeezed on the way over, so that letting it go inside the vial reads as drawing
  // the liquid up.
  PumpReduceSize(_moveToTopOfVialTime);
  if (VialBehavior* v = vial.Get()) {
    const engine::Vector3 top = v->transform().position();
    engine::Tween::MoveX(gameObject(), top.x, _moveToTopOfVialTime);
    engine::Tween::MoveZ(gameObject(), top.z, _moveToTopOfVialTime);
  }
  // Each wait lasts as long as the tweens just started, which keeps the sideways, downward and
  // sucking moves from overlapping.
  co_await engine::WaitSeconds{_moveToTopOfVialTime};

  if (VialBehavior* v = vial.Get()) {
    // The colour is set before the liquid starts to grow, so the old colour isn't seen rising in
    // the pipette.
    if (engine::Renderer* liquid = _mat.Get()) liquid->material().SetColor(v->LiquidColor());
    _holdingColorIndex = v->_index;
  }
  engine::Tween::MoveLocalY(gameObject(), _suckDownY, _moveDownTime);
  co_await engine::WaitSeconds{_moveDownTime};

  VibrationManager::ContinuousHaptic(_hapticIntensity, _hapticSharpness, _suckTime, this);
  if (engine::GameObject* liquid = _filledColorTransform.Get()) engine::Tween::ScaleZ(*liquid, 1.0f, _suckTime);
  PumpIncreaseSize(_suckTime);
  if (VialBehavior* v = vial.Get()) v->FilledVialSuck();
  co_await engine::WaitSeconds{_suckTime};

  VibrationManager::StopContinuousHaptic();
  ShowIndicator();
  engine::Tween::MoveLocalY(gameObject(), _suckUpY, _moveUpTime);
  co_await engine::WaitSeconds{_moveUpTime};

  if (LiquidDropperController* controller = _liquidDropperController.Get()) {
    controller->Initialize();
    controller->ChangeZToForward();
  }
}

engine::Routine LiquidDropperBehaviour::VialFillingPhases(engine::Weak<VialBehavior> vial) {
  TakeControl();
  // Only x is lined up with the mixing vial; z stays where the drag held it, unlike the suck,
  // which moves both.
  if (VialBehavior* v = vial.Get())
    engine::Tween::MoveX(gameObject(), v->transform().position().x, _moveToTopOfVialTime);
  co_await engine::WaitSeconds{_moveToTopOfVialTime};

  engine::Tween::MoveLocalY(gameObject(), _fillDownY, _moveDownTime);
  co_await engine::WaitSeconds{_moveDownTime};

  VibrationManager::ContinuousHaptic(_hapticIntensity, _hapticSharpness, _suckTime, this);
  PumpReduceSize(_suckTime);
  if (engine::GameObject* liquid = _filledColorTransform.Get()) engine::Tween::ScaleZ(*liquid, 0.0f, _suckTime);
  // The vial blends its colour over its own time, _mixLerpTime, which may outlast the wait for the
  // pump.
  if (VialBehavior* v = vial.Get()) v->EmptyVialFilling(_holdingColorIndex, _mixLerpTime);
  co_await engine::WaitSeconds{_suckTime};

  VibrationManager::StopContinuousHaptic();
  engine::Tween::MoveLocalY(gameObject(), _fillUpY, _moveUpTime);
  co_await engine::WaitSeconds{_moveUpTime};

  // The release time is a share of the sideways move time: a factor of 0.5 and a move of 0.4
  // seconds would give 0.2 seconds. The finger gets the pipette back only after it.
  const float release = _pumpReleaseFactor * _moveToTopOfVialTime;
  PumpIncreaseSize(release);
  co_await engine::WaitSeconds{release};
  if (LiquidDropperController* controller = _liquidDropperController.Get()) {
    controller->Initialize();
    controller->ChangeZToBack();
  }
}

void LiquidDropperBehaviour::ShowIndicator() {
  if (_indicatorShown) return;
  _indicatorShown = true;
  if (engine::Animator* indicator = _indicatorAnim.Get()) indicator->SetTrigger(IndicatorTrigger);
}

void LiquidDropperBehaviour::PumpReduceSize(float time) { TweenPump(0.0f, _pumpSqueezed, time); }

void LiquidDropperBehaviour::PumpIncreaseSize(float time) { TweenPump(_pumpSqueezed, 0.0f, time); }

// The running pump tween is cancelled first so two tweens never write the same weight. The new one
// starts at the given value, not at the current one.
void LiquidDropperBehaviour::TweenPump(float from, float to, float time) {
  engine::SkinnedMeshRenderer* pump = _blendShape.Get();
  if (!pump) return;
  engine::Weak<engine::SkinnedMeshRenderer> weak(pump);
  engine::Tween::Cancel(pump->gameObject());
  engine::Tween::Value(pump->gameObject(), from, to, time).SetOnUpdate([weak](float weight) {
    if (engine::SkinnedMeshRenderer* p = weak.Get()) p->SetBlendShapeWeight(0, weight);
  });
}

}  // namespace MiniGames::AllergyAlchemist_Minigame::AllergyAlchemistScripts
