#pragma once
// The squeeze swipe: downward drags add their length to the squeeze of the
// pimple under the tool, shown on its animator and the tool's, until the
// pimple bursts; a continuous haptic runs while the finger works it.
#include "core/input/GenericInputHandler.h"
#include "minigames/common/Wiring.h"
#include "minigames/pimple_buster/PimpleBusterSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/input/PointerEventData.h"

namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts {

class AcneBehaviour;

class SqueezingMovement : public engine::Component, public SqueezingSettings, public Common::WiredComponent {
 public:
  // The squeeze shown stops short of this until the burst.
  static constexpr float ShownBelow = 0.99f;
  static constexpr float BurstTime = 0.3f;  // the shown squeeze runs on to 1
  // The continuous haptic: intensity, sharpness, seconds.
  static constexpr float HapticIntensity = 0.2f;
  static constexpr float HapticSharpness = 1.0f;
  static constexpr float HapticDuration = 99.0f;

  engine::Event<> OnAcneSqueezeCompleted;

  // Set with the scene.
  engine::Weak<GenericInputHandler> _inputManager;
  engine::Weak<engine::Animator> _squeezeAnim;

  float _swervePowerMag = 0.0f;
  bool _isHapticOn = false;
  engine::Weak<AcneBehaviour> _acneBehaviour;
  engine::Weak<engine::Animator> _acneAnim;

  void Initialize();
  void Activate(AcneBehaviour& acne);
  void Deactivate();

  void Move(engine::PointerEventData& data);
  void OnSelected(engine::PointerEventData& data);
  void OnReleased(engine::PointerEventData& data);
  void Update() override;

  void ReportWiring(Common::WiringReport& report) override;

 private:
  void StartHaptic();
  void StopHaptic();
  static void Show(const engine::Weak<engine::Animator>& acne, const engine::Weak<engine::Animator>& tool,
                   float motionTime);
};

}  // namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts
