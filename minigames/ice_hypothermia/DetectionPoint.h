#pragma once
// An ice spot over a body part: the torch's flame melts it unit by unit; its
// bar shows what is left while the flame is on it. Melted through, it says so
// once, shows its melted look and sparkle, and goes a moment later.
#include "minigames/common/ProgressBar.h"
#include "minigames/common/Wiring.h"
#include "minigames/ice_hypothermia/IceHypothermiaSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"

namespace MiniGames::IceHypothermia_Minigame::IceHypothermiaScripts {

class DetectionPoint : public engine::Component, public DetectionPointSettings, public Common::WiredComponent {
 public:
  static constexpr int Fill = engine::Shader::PropertyToID(Common::FillProperty);

  engine::Event<> OnCompleted;
  bool Completed = false;
  Common::ProgressBar _progressBar;
  engine::Weak<engine::GameObject> _painter;
  engine::Weak<engine::ParticleSystem> _tick;
  engine::Vector3 _initialBarScale{1.0f, 1.0f, 1.0f};
  bool _barActivated = false;
  float _barValue = 1.0f;

  float Counter() const { return _counter; }
  // Ignored once completed; at 0 or below the spot melts through.
  void SetCounter(float value);

  void Awake() override;
  void Update() override { _progressBar.StepTowards(_barValue); }

  // Shows the bar once per visit of the flame.
  void ActivateBar();
  void DeactivateBar();
  void SetProgress(float value) { _barValue = value; }
  void MeltCompletely();

  void ReportWiring(Common::WiringReport& report) override;

 private:
  void HideBar();

  float _counter = 0.0f;
};

}  // namespace MiniGames::IceHypothermia_Minigame::IceHypothermiaScripts
