#pragma once
// The cold compress: a press lowers the pad onto the skin (squashed, with a
// puff) and lets the finger move it sideways and tilt it; a release lifts it.
// Its collider entering the wound's trigger is what runs the patient's bar.
#include "minigames/sun_burn/SunBurnBehaviourBase.h"
#include "platform/engine/GameObject.h"
#include "platform/input/PointerEventData.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace MiniGames::SunBurn_Minigame::SunBurnScripts {

class SunBurnCompressBehaviour : public SunBurnBehaviourBase, public SunBurnCompressSettings {
 public:
  SunBurnCompressBehaviour() : SunBurnBehaviourBase(false, true) {}

  engine::Weak<engine::GameObject> _meshObject;  // the pad, moved in local y
  engine::Weak<engine::SkinnedMeshRenderer> _meshRenderer;
  engine::Weak<engine::ParticleSystem> _puffParticle;
  engine::Vector3 _targetPosition{0.0f, 0.0f, 0.0f};
  engine::Vector3 _targetAngle{0.0f, 0.0f, 0.0f};
  engine::Vector3 _refVel{0.0f, 0.0f, 0.0f};

  void Update() override;
  void CalculateMovement(engine::PointerEventData& data);
  void OnSelected(engine::PointerEventData& data);
  void OnReleased(engine::PointerEventData& data);

  void ReportWiring(Common::WiringReport& report) override;

 protected:
  void OnArrived() override;
  void Unsubscribe() override;

 private:
  void Squash(float to);
};

// On the pad: tells the wound's trigger that the compress came in or left.
class SunBurnCompressPad : public engine::Component {
 public:
  SunBurnCompressPad() : Component(NoUpdates{}) {}
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace MiniGames::SunBurn_Minigame::SunBurnScripts
