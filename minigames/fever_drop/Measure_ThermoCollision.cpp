/*
 * Drains a ring while the thermometer's tip is inside the mouth trigger and reports once when it
 * is nearly empty. Trigger callbacks start and stop the drain through SetFillingSequence, whose
 * tween writes the fill value on each update. That value survives a stop, so the next start
 * resumes from it. _circleCompleted latches at the end and blocks further draining.
 */
#include "minigames/fever_drop/Measure_ThermoCollision.h"

#include "core/feedback/VibrationManager.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

using MiniGameSystem::Managers::VibrationManager;

namespace {
constexpr const char* Fill = "_Fill";
}

void Measure_ThermoCollision::SetFillValue(float value) {
  _fillValue = value;
  if (engine::SpriteRenderer* sprite = _detectorSprite.Get()) sprite->material().SetFloat(Fill, value);
}

void Measure_ThermoCollision::ResetTriggers() {
  engine::Animator* face = _womanFaceAnimator.Get();
  if (!face) return;
  // An animator trigger stays set until a transition consumes it, so leftovers are cleared before
  // a new contact; otherwise an old flinch could play late.
  for (const char* trigger : {"OpenMouth", "LeftEyeHit", "RightEyeHit", "Reset"}) face->ResetTrigger(trigger);
}

void Measure_ThermoCollision::OnTriggerEnter(engine::Collider& other) {
  ResetTriggers();
  const int layer = other.gameObject().layer();
  engine::Animator* face = _womanFaceAnimator.Get();
  if (layer == mouthLayer) {
    SetFillingSequence(true);
  } else if (layer == leftEyeLayer) {
    if (face) face->SetTrigger("LeftEyeHit");
    VibrationManager::Vibrate(VibrationManager::HapticTypes::MediumImpact);
  } else if (layer == rightEyeLayer) {
    VibrationManager::Vibrate(VibrationManager::HapticTypes::MediumImpact);
    if (face) face->SetTrigger("RightEyeHit");
  }
}

void Measure_ThermoCollision::OnTriggerExit(engine::Collider& other) {
  if (engine::Animator* face = _womanFaceAnimator.Get()) face->SetTrigger("Reset");
  if (other.gameObject().layer() == mouthLayer) SetFillingSequence(false);
}

void Measure_ThermoCollision::SetFillingSequence(bool activate) {
  // The running tween is dropped on every call, so two starts in a row never leave two tweens
  // writing the fill.
  engine::Tween::Cancel(_fillingTween);
  _fillingTween = 0;
  if (_circleCompleted) return;
  engine::GameObject* ring = _detectorSpriteObject.Get();
  if (!activate) {
    if (ring) ring->SetActive(false);
    return;
  }
  if (ring) ring->SetActive(true);
  // The duration scales with what is left, which keeps the drain rate the same after a pause: a
  // ring at 0.5 takes 0.6 s with the default 1.2.
  _fillingTween = engine::Tween::Value(gameObject(), _fillValue, 0.0f, _fillValue * secondsPerFullRing)
                      .SetOnUpdate([this](float value) {
                        SetFillValue(value);
                        if (value < completeBelow && !_circleCompleted) {
                          // Latched before the call, so a listener that calls SetFillingSequence
                          // in response cannot restart the drain.
                          _circleCompleted = true;
                          OnCircleCompleted();
                        }
                      })
                      .Id();
}

void Measure_ThermoCollision::OnCircleCompleted() {
  engine::Tween::Cancel(_fillingTween);
  _fillingTween = 0;
  if (engine::GameObject* ring = _detectorSpriteObject.Get()) ring->SetActive(false);
  if (engine::Animator* face = _womanFaceAnimator.Get()) face->SetTrigger("OpenMouth");
  CircleCompleted.Raise();
}
