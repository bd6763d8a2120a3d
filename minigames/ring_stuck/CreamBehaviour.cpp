/*
 * Runs the cream stage by polling: trigger and input callbacks only set _isInTheArea and _holding,
 * and Update turns the two into emission and haptics. Update also reads the painted count, which
 * drives the cream shape and decides when the stage ends. Nothing happens before Initialize sets
 * _stageRunning, and EndStage clears it before telling the listeners.
 */
#include "minigames/ring_stuck/CreamBehaviour.h"

#include <algorithm>

#include "core/feedback/VibrationManager.h"
#include "minigames/common/DelayedCall.h"
#include "platform/engine/Random.h"

namespace MiniGames::RingStuck_Minigame::RingStuckScripts {

using MiniGameSystem::Managers::VibrationManager;

void CreamBehaviour::Initialize() {
  _emissionModule = _particles;
  _emissionModule2 = _particles2;
  _stageRunning = true;
  if (GenericInputHandler* input = _inputManager.Get()) {
    input->OnSelect.Add(this, &CreamBehaviour::OnObjectSelected);
    input->OnRelease.Add(this, &CreamBehaviour::OnObjectRelease);
  }
}

void CreamBehaviour::OnObjectSelected(engine::PointerEventData& /*data*/) { _holding = true; }
void CreamBehaviour::OnObjectRelease(engine::PointerEventData& /*data*/) { _holding = false; }

// Whatever touches the finger counts: only the tube moves near it.
void CreamBehaviour::OnTriggerEnter(engine::Collider& /*other*/) { _isInTheArea = true; }
void CreamBehaviour::OnTriggerExit(engine::Collider& /*other*/) { _isInTheArea = false; }

void CreamBehaviour::SetEmission(float rate) {
  for (engine::Weak<engine::ParticleSystem>* module : {&_emissionModule, &_emissionModule2})
    if (engine::ParticleSystem* system = module->Get()) system->emission.rateOverTime = engine::MinMaxCurve(rate);
}

void CreamBehaviour::Update() {
  if (!_stageRunning) return;
  if (_isInTheArea && _holding) {
    SetEmission(_emitRate);
    engine::Random& random = engine::Random::Shared();
    const float intensity = random.Range(_hapticIntensityMin, _hapticIntensityMax);
    const float sharpness = random.Range(_hapticSharpnessMin, _hapticSharpnessMax);
    // Played on each frame the cream flows, with strength and sharpness drawn anew so the buzz
    // varies.
    VibrationManager::TransientVibration(intensity, sharpness);
  } else {
    SetEmission(0.0f);
  }

  const engine::paint::ChangeCounter* counter = _painterCounter.Get();
  // Without a counter the count reads as 0, which leaves the shape at weight 0.
  const auto count = static_cast<float>(counter ? counter->Count() : 0);
  // Keeps the division below from a zero threshold. With a threshold of 200, a count of 50 gives
  // weight 25, and counts past 200 stay at 100.
  if (_painterTreshold > 0.0f) {
    if (engine::SkinnedMeshRenderer* shape = _blendShape.Get())
      shape->SetBlendShapeWeight(0, 100.0f * std::clamp(count, 0.0f, _painterTreshold) / _painterTreshold);
  }
  // The test is strict: at exactly the threshold the shape is full but the stage goes on.
  // _endCalled stops later frames from scheduling a second end. During the delay the stage still
  // runs, so the player can keep spreading cream.
  if (!_endCalled && count > _painterTreshold) {
    _endCalled = true;
    Common::After(*this, _endDelay, [](CreamBehaviour& cream) { cream.EndStage(); });
  }
}

// The running flag drops first, so Update can no longer restart the emission, and the rate is
// zeroed here because Update will not do it again. The event comes last, when the handlers are
// already gone.
void CreamBehaviour::EndStage() {
  _stageRunning = false;
  SetEmission(0.0f);
  if (GenericInputHandler* input = _inputManager.Get()) {
    input->OnSelect.Remove(this, &CreamBehaviour::OnObjectSelected);
    input->OnRelease.Remove(this, &CreamBehaviour::OnObjectRelease);
  }
  CreamLevelCompleted.Raise();
}

void CreamBehaviour::ReportWiring(Common::WiringReport& report) {
  report.Need("_inputManager", static_cast<bool>(_inputManager));
  report.Need("_painterCounter", static_cast<bool>(_painterCounter));
  report.Need("_blendShape", static_cast<bool>(_blendShape));
  report.Need("_particles", static_cast<bool>(_particles));
  report.Need("_particles2", static_cast<bool>(_particles2));
}

}  // namespace MiniGames::RingStuck_Minigame::RingStuckScripts
