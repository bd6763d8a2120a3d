#pragma once
// The camera's intro ends with a clip event; a moment later the intro's
// animator lets go of the camera and the runner follower takes over.
#include <string_view>

#include "minigames/common/Wiring.h"
#include "minigames/hedgehog_attack/HedgehogAttackSettings.h"
#include "minigames/hedgehog_attack/HedgehogFollowers.h"
#include "platform/anim/AnimationEvent.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts {

class CameraAnimatorCallbackController : public engine::Component,
                                         public engine::IAnimationEventReceiver,
                                         public CameraIntroSettings,
                                         public Common::WiredComponent {
 public:
  static constexpr std::string_view Function = "OnCamIntroComplete";

  CameraAnimatorCallbackController() : Component(NoUpdates{}) {}

  engine::Weak<RunnerCameraFollower> _runnerCameraFollower;
  engine::Weak<engine::Animator> _cameraAnimator;

  void OnCamIntroComplete();
  bool OnAnimationEvent(std::string_view function, const engine::AnimationEventArg& arg) override;
  void ReportWiring(Common::WiringReport& report) override;
};

}  // namespace MiniGames::HedgehogAttack_Minigame::HedgehogAttackScripts
