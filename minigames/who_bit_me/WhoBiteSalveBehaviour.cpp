/*
 * Ties the spray's haptic and particles to one on/off state, and turns trigger contacts with bites
 * into starting, resuming or pausing their healing tweens. Healing progress stays in the bite's
 * own tween, so the nozzle can move between bites without tracking them.
 */
#include "minigames/who_bit_me/WhoBiteSalveBehaviour.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/who_bit_me/WhoBiteBugWound.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::WhoBitMe_Minigame::WhoBitMeScripts {

using MiniGameSystem::Managers::VibrationManager;

void WhoBiteSalveBehaviour::StartSpray() {
  if (_isContinuousHaptic) VibrationManager::StopContinuousHaptic();
  VibrationManager::ContinuousHaptic(_sprayHaptic.intensity, _sprayHaptic.sharpness, _sprayHaptic.duration, this);
  _isContinuousHaptic = true;
  if (engine::ParticleSystem* particle = _particle.Get()) particle->Play();
  _isSpraying = true;
}

void WhoBiteSalveBehaviour::StopSpray() {
  // The stop call names no owner, so the flag keeps it from ending a haptic this nozzle didn't
  // start.
  if (_isContinuousHaptic) {
    VibrationManager::StopContinuousHaptic();
    _isContinuousHaptic = false;
  }
  if (engine::ParticleSystem* particle = _particle.Get()) particle->Stop();
  _isSpraying = false;
}

void WhoBiteSalveBehaviour::OnTriggerEnter(engine::Collider& other) {
  if (!_isSpraying) return;
  WhoBiteBugWound* wound = other.gameObject().GetComponent<WhoBiteBugWound>();
  if (!wound) return;
  _isOnWound = true;
  // A bite touched before goes on from where it paused; only a fresh one gets the full
  // _motionTime.
  if (wound->IsStarted())
    wound->_motionTween.Resume();
  else
    wound->SetBugBiteMotion(_motionTime);
}

void WhoBiteSalveBehaviour::OnTriggerExit(engine::Collider& other) {
  WhoBiteBugWound* wound = other.gameObject().GetComponent<WhoBiteBugWound>();
  if (!wound) return;
  _isOnWound = false;
  // Pauses whether or not the spray is on, but leaves a cleaned bite's tween alone.
  if (!wound->IsCleaned()) wound->_motionTween.Pause();
}

void WhoBiteSalveBehaviour::ReportWiring(Common::WiringReport& report) {
  report.Need("_particle", static_cast<bool>(_particle));
}

}  // namespace MiniGames::WhoBitMe_Minigame::WhoBitMeScripts
