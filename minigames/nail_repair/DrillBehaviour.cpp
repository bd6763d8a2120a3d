/*
 * Counts the dirt pieces the drill takes off the nail and announces when enough are gone. A
 * trigger contact leads to the throw, the haptic tap, the count and the particles, in that order,
 * and NailRepairGameplayManager listens for the final event to end its drill stage.
 */
#include "minigames/nail_repair/DrillBehaviour.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/common/DelayedCall.h"
#include "minigames/nail_repair/DirtObject.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::NailRepair_Minigame::NailRepairScripts {

void DrillBehaviour::Start() {
  if (engine::GameObject* object = _particleObject.Get()) _particles = object->GetComponent<engine::ParticleSystem>();
}

void DrillBehaviour::OnTriggerEnter(engine::Collider& other) {
  DirtObject* piece = DirtObject::StillOnTheNail(other);
  if (!piece) return;
  // Marked by hand, since DestroyDirtObject does not do it and the piece lives on for
  // _destroyDelay, when another contact would count it again.
  piece->Removed = true;
  piece->DestroyDirtObject();
  MiniGameSystem::Managers::VibrationManager::TransientVibration(_hapticIntensity, _hapticSharpness);
  ++_index;
  CreateParticles();
  if (_index >= DirtCount) OnDirtCompleted.Raise();
}

void DrillBehaviour::CreateParticles() {
  engine::ParticleSystem* particles = _particles.Get();
  if (!particles) return;
  particles->emission.rateOverTime = engine::MinMaxCurve(_emissionRate);
  Common::After(*this, _emissionSeconds, [](DrillBehaviour& drill) {
    if (engine::ParticleSystem* p = drill._particles.Get()) p->emission.rateOverTime = engine::MinMaxCurve(0.0f);
  });
}

void DrillBehaviour::ReportWiring(Common::WiringReport& report) {
  report.Need("_particleObject", static_cast<bool>(_particleObject));
}

}  // namespace MiniGames::NailRepair_Minigame::NailRepairScripts
