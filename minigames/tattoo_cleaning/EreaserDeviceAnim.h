#pragma once
// The laser eraser's device animation: held, the animator runs and its clip
// events show and hide the beam (with a short buzz each time it shows);
// let go, the animator stops and the beam's glow fades out. Pressing again
// stops a fade in progress.
#include <string_view>

#include "minigames/common/Wiring.h"
#include "minigames/tattoo_cleaning/TattooCleaningSettings.h"
#include "platform/anim/AnimationEvent.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/render/SpriteRenderer.h"

class EreaserDeviceAnim : public engine::Component,
                          public engine::IAnimationEventReceiver,
                          public MiniGames::TattooCleaning_Minigame::TattooCleaningScripts::EreaserDeviceAnimSettings,
                          public MiniGames::Common::WiredComponent {
 public:
  EreaserDeviceAnim() : Component(NoUpdates{}) {}

  engine::Weak<engine::Animator> animator;
  engine::Weak<engine::GameObject> ereaser;  // the beam
  engine::Weak<engine::SpriteRenderer> sr1;
  engine::Weak<engine::SpriteRenderer> sr2;
  bool _animating = false;

  void On();
  void Off();
  void ActivateTool();
  void DeactivateTool();

  bool OnAnimationEvent(std::string_view function, const engine::AnimationEventArg& arg) override;
  void ReportWiring(MiniGames::Common::WiringReport& report) override;

 private:
  void FadeOut(const engine::Weak<engine::SpriteRenderer>& glow);
};
