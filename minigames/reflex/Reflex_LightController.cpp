/*
 * Splits steering between events and frames: a drag only stores a target position and the knob's
 * ratio, and Update eases the light to that target, turns the eye and aims the beam. Init must run
 * first to subscribe the handlers and take the starting position, and EnableInput then lets drags
 * and Update through. DisposeLight closes that gate again and removes the handlers.
 */
#include "minigames/reflex/Reflex_LightController.h"

#include "minigames/reflex/ReflexChain.h"
#include "minigames/reflex/Reflex_EyeCloseLid.h"
#include "minigames/reflex/Reflex_EyeController.h"
#include "minigames/stage_based/JoystickTool.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace MiniGames::Reflex {

void Reflex_LightController::ReportWiring(Common::WiringReport& report) {
  report.Need("_input", static_cast<bool>(_input));
  report.Need("_eye", static_cast<bool>(_eye));
  report.Need("_animator", static_cast<bool>(_animator));
  report.Need("_flashLight", static_cast<bool>(_flashLight));
  report.NeedAll("_lids", _lids);
}

void Reflex_LightController::Init() {
  if (Reflex_Input* input = _input.Get()) {
    input->OnSelected.Add(this, &Reflex_LightController::LighterOn);
    input->OnRelease.Add(this, &Reflex_LightController::LighterOff);
    input->OnDragging.Add(this, &Reflex_LightController::LighterDrag);
  }
  // Aimed once here because Update does not aim until input is enabled.
  AimBeam();
  // With the target on the light itself, enabling input before the first drag leaves it in place.
  _initialPos = _targetPos = transform().localPosition();
  if (Reflex_EyeController* eye = _eye.Get()) eye->InitEye();
}

void Reflex_LightController::DisposeLight() {
  _inputEnabled = false;
  if (Reflex_Input* input = _input.Get()) {
    input->OnSelected.Remove(this, &Reflex_LightController::LighterOn);
    input->OnRelease.Remove(this, &Reflex_LightController::LighterOff);
    input->OnDragging.Remove(this, &Reflex_LightController::LighterDrag);
  }
  if (engine::Animator* light = _animator.Get()) light->SetTrigger("Exit");
}

void Reflex_LightController::LighterOn() {
  if (engine::Animator* light = _animator.Get()) light->SetTrigger("On");
  // The ratio outlives a lift, so until a new drag arrives the pupil turns to where the last one
  // pointed.
  if (Reflex_EyeController* eye = _eye.Get()) eye->MoveEyes(_ratioX, _ratioY);
}

void Reflex_LightController::LighterOff() {
  if (engine::Animator* light = _animator.Get()) light->SetTrigger("Off");
  if (Reflex_EyeController* eye = _eye.Get()) eye->GoDefault();
  for (auto& lid : _lids)
    if (Reflex_EyeCloseLid* l = lid.Get()) l->OpenEye();
}

void Reflex_LightController::LighterDrag(engine::Vector2 ratio) {
  if (!_inputEnabled) return;
  _targetPos.x = StageBased::JoystickAxisTarget(_leftPos, _rightPos, ratio.x);
  // The knob's vertical is inverted on the light.
  _targetPos.y = StageBased::JoystickAxisTarget(_downPos, _upPos, -ratio.y);
  // The light's own depth is kept, so the follow changes only x and y.
  _targetPos.z = transform().localPosition().z;
  // The eye gets the knob's ratio without the flip: at the knob's bottom, ratio.y is -1, the light
  // heads for _upPos (0.08) and the eye looks down.
  _ratioX = ratio.x;
  _ratioY = ratio.y;
}

void Reflex_LightController::Update() {
  if (!_inputEnabled) return;
  StageBased::FollowLocalTarget(transform(), _targetPos, engine::Time::deltaTime(), _lerpTime);
  _finalPosition = transform().localPosition();
  if (Reflex_EyeController* eye = _eye.Get()) eye->MoveEyes(_ratioX, _ratioY);
  // Aimed after the move, so the beam points at this frame's position and does not trail by one.
  AimBeam();
}

void Reflex_LightController::AimBeam() {
  if (engine::Transform* beam = _flashLight.Get()) beam->LookAt(transform().position());
}

}  // namespace MiniGames::Reflex
