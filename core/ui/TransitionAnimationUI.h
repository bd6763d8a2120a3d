#pragma once
// An animator-driven transition: "Play" starts its animation, and the clip's
// "AnimFinish" event closes it. The animator and its set-up come with the scene.
#include <string>

#include "core/animation/AnimEventTriggerDetector.h"
#include "core/ui/TransitionUI.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Object.h"

namespace MiniGameSystem::UI {

class TransitionAnimationUI : public TransitionUI {
 public:
  engine::Weak<engine::Animator> _animator;                                     // set with the scene
  engine::Weak<Utilities::AnimEventTriggerDetector> _animEventTriggerDetector;  // set with the scene

 protected:
  TransitionAnimationUI() = default;

  void OnBeforeOpen(const std::any& parameters) override;
  void OnAfterOpen(const std::any& parameters) override;
  void OnBeforeClose() override;
  void OnAfterClose() override {}
  virtual void OnAnimEventOccured(const std::string& name);
};

}  // namespace MiniGameSystem::UI
