#pragma once
// The finger's cream watch: while the tube is on the finger and the player
// holds, the cream particles flow with a light haptic; the cream shape grows
// with the painted count, and once the count passes the threshold the stage
// ends 2 s later.
#include "core/input/GenericInputHandler.h"
#include "minigames/common/Wiring.h"
#include "minigames/ring_stuck/RingStuckSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace MiniGames::RingStuck_Minigame::RingStuckScripts {

class CreamBehaviour : public engine::Component, public CreamBehaviourSettings, public Common::WiredComponent {
 public:
  engine::Event<> CreamLevelCompleted;

  // ---- set with the scene ----
  engine::Weak<GenericInputHandler> _inputManager;
  engine::Weak<engine::paint::ChangeCounter> _painterCounter;
  engine::Weak<engine::SkinnedMeshRenderer> _blendShape;
  engine::Weak<engine::ParticleSystem> _particles;
  engine::Weak<engine::ParticleSystem> _particles2;

  void Initialize();
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void ReportWiring(Common::WiringReport& report) override;

  bool StageRunning() const { return _stageRunning; }
  bool Holding() const { return _holding; }
  bool InTheArea() const { return _isInTheArea; }

 private:
  void OnObjectSelected(engine::PointerEventData& data);
  void OnObjectRelease(engine::PointerEventData& data);
  void SetEmission(float rate);
  void EndStage();

  // The systems whose emission modules the watch drives, taken at Initialize.
  engine::Weak<engine::ParticleSystem> _emissionModule;
  engine::Weak<engine::ParticleSystem> _emissionModule2;
  bool _stageRunning = false;
  int _oldPainterCount = 0;  // not read
  bool _endCalled = false;
  bool _holding = false;
  bool _isInTheArea = false;
};

}  // namespace MiniGames::RingStuck_Minigame::RingStuckScripts
