/*
 * Passes a listening point's two moments on to its parts: activation lights up its organ, and
 * completion plays the tick, sets the finished flag and switches the collider off.
 */
#include "minigames/stethoscope_master/BeatingPoint.h"

#include "minigames/stethoscope_master/OrganUI.h"

namespace MiniGames::StethoscopeMaster_Minigame::StethoscopeMasterScripts {

void BeatingPoint::ActivateUI() {
  if (OrganUI* organ = _organUI.Get()) organ->Activate();
}

void BeatingPoint::OnComplete() {
  if (engine::ParticleSystem* tick = _tick.Get()) tick->Play();
  _completed = true;
  // With its collider off, a finished point cannot start another listen.
  if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(false);
}

void BeatingPoint::ReportWiring(Common::WiringReport& report) {
  report.Need("_tick", static_cast<bool>(_tick));
  report.Need("_collider", static_cast<bool>(_collider));
  report.Need("_organUI", static_cast<bool>(_organUI));
}

}  // namespace MiniGames::StethoscopeMaster_Minigame::StethoscopeMasterScripts
