#pragma once
// One day of the training calendar: a check for a won day, a cross for a lost one,
// shown at once for earlier days and animated for today.
#include <string>

#include "core/animation/AnimEventTriggerDetector.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

class PassSign : public engine::Component {
 public:
  PassSign() : Component(NoUpdates{}) {}

  // ---- set with the template ----
  engine::Weak<engine::Animator> _animator;
  engine::Weak<MiniGameSystem::Utilities::AnimEventTriggerDetector> _animEvent;

  // Today's sign has played ("CrossFinished", for the check as well).
  engine::Event<PassSign&> CrossFinished;

  void StartOpened(bool success);
  void Open(bool success, bool speedUp);

 private:
  void OnAnimEventOccured(const std::string& name);
};
