#pragma once
// The camera rig: turns to the bandage after the scan and to the end view at the finish.
#include <string_view>

#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGames::XRayPlaster_Minigame::XRayPlasterScripts {

class CameraController : public engine::Component {
 public:
  static constexpr std::string_view BandageStartTrigger = "BandageStart";
  static constexpr std::string_view FinishTrigger = "Finish";

  CameraController() : Component(NoUpdates{}) {}

  engine::Weak<engine::Animator> _cameraAnimator;

  void Anim_XRayFinished() { Trigger(BandageStartTrigger); }
  void Anim_PlasterFinished() { Trigger(FinishTrigger); }

 private:
  void Trigger(std::string_view name) {
    if (engine::Animator* animator = _cameraAnimator.Get()) animator->SetTrigger(name);
  }
};

}  // namespace MiniGames::XRayPlaster_Minigame::XRayPlasterScripts
