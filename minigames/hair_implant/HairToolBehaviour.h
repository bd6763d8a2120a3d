#pragma once
// The hair particles while painting: they emit while the hair counter grows
// by more than _skip a frame, and for half a second of frames after.
#include "minigames/common/Wiring.h"
#include "minigames/hair_implant/HairImplantSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/render/ParticleSystem.h"

namespace MiniGames::HairImplant_Minigame::HairImplantScripts {

class HairToolBehaviour : public engine::Component, public HairToolBehaviourSettings, public Common::WiredComponent {
 public:
  // The change counter of the hair texture.
  engine::Weak<engine::paint::ChangeCounter> Counter;
  engine::Weak<engine::ParticleSystem> _hairParticle;

  void Update() override;
  // For scene events: a short continuous buzz.
  void Vibrate();
  void ReportWiring(Common::WiringReport& report) override;

 private:
  void SetEmission(bool on);

  int _lastCounterValue = 0;
  float _timer = 0.0f;
  bool _startTimer = false;
};

}  // namespace MiniGames::HairImplant_Minigame::HairImplantScripts
