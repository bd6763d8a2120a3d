/*
 * Runs the band-aid's stage: Initialize shows the object and fires its entry trigger, Enter waits
 * and then subscribes Drag, and Drag turns sideways movement into a progress from 0 to 1.
 * WriteProgress keeps the field and the animator's parameter equal, so both change only through it
 * here.
 */
#include "minigames/piercing_hero/BandAidBehaviour.h"

#include "core/feedback/VibrationManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::PiercingHero_Minigame::PiercingHeroScripts {

using MiniGameSystem::Managers::VibrationManager;

void BandAidBehaviour::Initialize() {
  // It waits out of sight until its stage.
  gameObject().SetActive(true);
  if (engine::Animator* anim = _anim.Get()) anim->SetTrigger(EnterTrigger);
  StartCoroutine(Enter());
}

engine::Routine BandAidBehaviour::Enter() {
  co_await engine::WaitSeconds{_enterWait};
  WriteProgress(0.0f);
  if (GenericInputHandler* input = _inputManager.Get()) input->OnDrag.Add(this, &BandAidBehaviour::Drag);
}

engine::Routine BandAidBehaviour::Haptic() {
  VibrationManager::Vibrate(engine::sdk::HapticTypes::SoftImpact);
  co_return;
}

void BandAidBehaviour::WriteProgress(float value) {
  _animationProgress = value;
  if (engine::Animator* anim = _anim.Get()) anim->SetFloat(ProgressParameter, value);
}

void BandAidBehaviour::Drag(engine::PointerEventData& data) {
  if (_hapticsAvailable) {
    _hapticsAvailable = false;
    StartCoroutine(Haptic());
  }
  // One event moves the progress by at most 0.02, so a full draw takes about 50 events: a delta.x
  // of 5 counts as 0.02.
  const float step = engine::Clamp(data.delta.x, -_maximumMovementSpeed, _maximumMovementSpeed);
  WriteProgress(engine::Clamp(_animationProgress + step, 0.0f, 1.0f));
  if (_animationProgress < AnimationEndRate) return;
  if (GenericInputHandler* input = _inputManager.Get()) input->OnDrag.Remove(this, &BandAidBehaviour::Drag);
  // AnimationEndRate may be tuned below 1; this still leaves the strip fully drawn.
  WriteProgress(1.0f);
  BandageLevelEnded.Raise();
}

void BandAidBehaviour::ReportWiring(Common::WiringReport& report) {
  report.Need("_anim", static_cast<bool>(_anim));
  report.Need("_inputManager", static_cast<bool>(_inputManager));
}

}  // namespace MiniGames::PiercingHero_Minigame::PiercingHeroScripts
