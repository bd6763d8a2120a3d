/*
 * Routes a clip's animation event, by function name, to one of three receivers, each of which
 * raises its own event for subscribers; code holding the component can also call the receivers
 * directly.
 */
#include "core/animation/AnimEventTriggerDetector.h"

namespace MiniGameSystem::Utilities {

void AnimEventTriggerDetector::OnAnimEvent(const std::string& eventKey) { AnimEventOccured.Raise(eventKey); }

void AnimEventTriggerDetector::OnAnimEventWithFloat(float value) { AnimEventOccuredWithFloat.Raise(value); }

void AnimEventTriggerDetector::OnAnimEventNonParam() { AnimEventOccuredNonParam.Raise(); }

bool AnimEventTriggerDetector::OnAnimationEvent(std::string_view function, const engine::AnimationEventArg& arg) {
  if (function == "OnAnimEvent") {
    OnAnimEvent(arg.stringParameter.value_or(std::string{}));
    return true;
  }
  if (function == "OnAnimEventWithFloat") {
    OnAnimEventWithFloat(arg.floatParameter.value_or(0.0f));
    return true;
  }
  if (function == "OnAnimEventNonParam") {
    OnAnimEventNonParam();
    return true;
  }
  // The names match exactly, case included; false reports the event as not handled here.
  return false;
}

}  // namespace MiniGameSystem::Utilities
