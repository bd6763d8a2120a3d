/*
 * Filling is split in two: FillCircle and StopFilling flip _counterWorks on the beam's enter and
 * exit, and Update adds to the value while that flag is set. Once the value passes the limit,
 * Complete ends the circle for good, as nothing here clears _circleCompleted.
 */
#include "minigames/reflex/Reflex_Circle.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/common/TemplateBuilder.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"

using MiniGameSystem::Managers::VibrationManager;

void Reflex_Circle::SetFillValue(float value) {
  _fillValue = value;
  if (engine::SpriteRenderer* fill = _fillSprite.Get())
    fill->material().SetFloat(MiniGames::Common::FillProperty, 1.0f - value);
}

void Reflex_Circle::EnableCircle() {
  if (engine::Animator* anim = _anim.Get()) anim->SetTrigger("Enter");
}

void Reflex_Circle::FillCircle() {
  // A repeated enter is dropped, so the haptic marks the start of a fill once.
  if (_counterWorks) return;
  VibrationManager::TransientVibration(0.7f, 0.8f);
  _counterWorks = true;
}

void Reflex_Circle::StopFilling() {
  if (!_counterWorks) return;
  VibrationManager::TransientVibration(0.7f, 0.1f);
  _counterWorks = false;
  SetFillValue(0);
}

void Reflex_Circle::Update() {
  if (!_counterWorks || _circleCompleted) return;
  // From 0 at 1.1 per second, 0.99 is passed after about 0.9 s of unbroken light.
  SetFillValue(_fillValue + engine::Time::deltaTime() * STEP_SIZE);
  if (_fillValue > completeAbove) Complete();
}

void Reflex_Circle::Complete() {
  if (engine::Animator* anim = _anim.Get()) anim->SetTrigger("Exit");
  // Set before the event goes out, so a listener that asks IsCompleted gets true.
  _circleCompleted = true;
  VibrationManager::TransientVibration(0.9f, 0.5f);
  SetFillValue(1);
  if (auto* collider = gameObject().GetComponent<engine::Collider>()) collider->SetEnabled(false);
  CircleCompleted.Raise();
}
