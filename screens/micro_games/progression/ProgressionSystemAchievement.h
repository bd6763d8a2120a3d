#pragma once
// The badge animation played when the end point of a cycle opens.
#include <string>

#include "core/animation/AnimEventTriggerDetector.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames::ProgressionSystem {

class ProgressionSystemAchievement : public engine::Component {
 public:
  ProgressionSystemAchievement() : Component(NoUpdates{}) {}

  // ---- set with the template ----
  engine::Weak<engine::Animator> _animator;
  engine::Weak<Utilities::AnimEventTriggerDetector> _animEventTriggerDetector;
  engine::Weak<engine::Image> _image;

  engine::Event<> AnimClosingFinished;

  void PlayAnimation();
  void SpeedUpForForceClose();

 private:
  void OnAnimEventOccured(const std::string& name);
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames::ProgressionSystem
