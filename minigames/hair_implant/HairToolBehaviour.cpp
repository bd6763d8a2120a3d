/*
 * Turns a rising counter into bursts of particles: enough growth opens a time window, and Update
 * keeps emission on until the window has run out. Vibrate is separate and uses none of that state.
 */
#include "minigames/hair_implant/HairToolBehaviour.h"

#include "core/feedback/VibrationManager.h"

namespace MiniGames::HairImplant_Minigame::HairImplantScripts {

void HairToolBehaviour::Update() {
  const engine::paint::ChangeCounter* counter = Counter.Get();
  const int count = counter ? counter->Count() : 0;
  // The mark moves only when this passes, so slow growth adds up: with a _skip of 10, counts of 4,
  // 8 and 12 pass on the third frame.
  if (count - _lastCounterValue > _skip) {
    _lastCounterValue = count;
    _startTimer = true;
  } else {
    SetEmission(false);
    if (!_startTimer) return;
  }
  // Adds a set step per Update instead of measured time; growth inside an open window doesn't
  // restart it.
  _timer += _frameStep;
  if (_timer >= _emitSeconds) {
    _timer = 0.0f;
    _startTimer = false;
  } else {
    SetEmission(true);
  }
}

void HairToolBehaviour::SetEmission(bool on) {
  if (engine::ParticleSystem* particles = _hairParticle.Get()) particles->emission.enabled = on;
}

void HairToolBehaviour::Vibrate() {
  MiniGameSystem::Managers::VibrationManager::ContinuousHaptic(_hapticIntensity, _hapticSharpness, _hapticSeconds, this,
                                                               true);
}

void HairToolBehaviour::ReportWiring(Common::WiringReport& report) {
  report.Need("Counter", static_cast<bool>(Counter));
  report.Need("_hairParticle", static_cast<bool>(_hairParticle));
}

}  // namespace MiniGames::HairImplant_Minigame::HairImplantScripts
