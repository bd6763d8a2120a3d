#pragma once
// One pimple of the patient's face: hidden until the squeeze stage, found by
// the search tool through its sphere collider, burst by its animator, and
// covered with cream through its hint in the second stage.
#include <string_view>

#include "minigames/common/Wiring.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts {

class AcneHintBehaviour;

class AcneBehaviour : public engine::Component, public Common::WiredComponent {
 public:
  static constexpr std::string_view BurstTrigger = "Burst";
  static constexpr std::string_view MotionTimeParameter = "MotionTime";

  AcneBehaviour() : Component(NoUpdates{}) {}

  // Its hint is done.
  engine::Event<> OnAcneHintFound;

  // Set with the scene.
  engine::Weak<engine::Animator> _animator;
  engine::Weak<AcneHintBehaviour> _acneHintBehaviour;

  engine::Animator* AcneAnimator() const { return _animator.Get(); }

  void Initialize();
  void ActivateFirstStage();
  void ActivateSecondStage();
  // For animation events; no code calls them.
  void BurstAnim();
  void PlayBurst(float percentage);

  void ReportWiring(Common::WiringReport& report) override;

 private:
  void OnHintFound();
};

}  // namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts
