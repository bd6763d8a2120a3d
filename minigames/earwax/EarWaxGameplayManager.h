#pragma once
// The stage flow: the rinsed ear brings the cotton bud in; the collected wax
// pulls it out, plays the finish animations and finishes the game.
#include "minigames/earwax/EarWaxSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGames::Earwax_Minigame::EarwaxScripts {

class CottonBehaviour;
class CottonController;
class EarBehaviour;

class EarWaxGameplayManager : public engine::Component, public EarWaxGameplaySettings {
 public:
  static constexpr std::string_view FinishTrigger = "Finish";

  engine::Weak<CottonBehaviour> _cottonBehaviour;
  engine::Weak<CottonController> _cottonController;
  engine::Weak<EarBehaviour> _earBehaviour;
  engine::Weak<engine::Animator> _patientAnimator;
  engine::Weak<engine::Animator> _cameraAnimator;

  void Start() override;
  void OnEarWaxWaterCompleted();
  void OnEarWaxDirtCompleted();

 private:
  void PlayFinish();
};

}  // namespace MiniGames::Earwax_Minigame::EarwaxScripts
