#pragma once
// A heartbeat line on the monitor behind the patient, drawn by a trail: sweeps
// across, beating on the way, and starts over. Decoration only.
#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/render/TrailRenderer.h"

namespace MiniGames::BugTherapy_Minigame::BugTherapyScenes {

struct CurveBehaviourSettings {
  // World y of a beat's peak, beats per second, seconds per sweep.
  float _beatStrength = 0.62f;
  int _frequency = 1;
  int _speed = 2;
};

class CurveBehaviour : public engine::Component, public CurveBehaviourSettings, public Common::WiredComponent {
 public:
  void ReportWiring(Common::WiringReport& report) override { report.Need("_trail", static_cast<bool>(_trail)); }

  static constexpr float SweepEndX = 2.75f;

  engine::Weak<engine::TrailRenderer> _trail;

  void Start() override;
  void Beat();
  void Bounce() {}

 private:
  engine::Vector3 _initialPosition{0.0f, 0.0f, 0.0f};
};

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScenes
