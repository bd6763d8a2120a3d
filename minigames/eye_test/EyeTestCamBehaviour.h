#pragma once
// The camera: its animator plays the stage transitions; during the hammer stage
// it turns to a target and follows it with damping, then turns back.
#include <string_view>

#include "minigames/common/Wiring.h"
#include "minigames/eye_test/EyeTestSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"

namespace MiniGames::EyeTest_Minigame::EyeTestScripts {

class EyeTestCamBehaviour : public engine::Component, public EyeTestCamSettings, public Common::WiredComponent {
 public:
  static constexpr std::string_view BreakTrigger = "Break";
  static constexpr std::string_view FinishTrigger = "Finish";
  static constexpr float TurnSeconds = 0.7f;
  static constexpr float FovSeconds = 0.7f;
  static constexpr float CloseFov = 30.0f;
  static constexpr float WideFov = 40.0f;

  // Stops the animator, turns to face the target and then follows it.
  void Init(engine::Transform& target);
  // Turns back to where it looked before Init, then gives the camera back to the animator.
  void DisableFollow();
  void BreakTransitionAnim();
  void FinishAnim();
  // For scene events: the field of view tweens to 30 (true) or 40 (false).
  void TargetFov(bool close);

  void LateUpdate() override;

  bool IsFollowing() const { return !_isDisabled; }

  engine::Weak<engine::Animator> _animator;
  engine::Weak<engine::Camera> _camera;

  void ReportWiring(Common::WiringReport& report) override;

 private:
  engine::Quaternion LookAtTarget() const;

  engine::Weak<engine::Transform> _target;
  engine::Vector3 _startRotation{0.0f, 0.0f, 0.0f};
  bool _isDisabled = true;
};

}  // namespace MiniGames::EyeTest_Minigame::EyeTestScripts
