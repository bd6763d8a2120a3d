/*
 * Plays an animator transition from opening to its finish event. The listener is added before the
 * "Play" trigger is set, so even a very short clip cannot finish unheard, and it is removed again
 * on closing.
 */
#include "core/ui/TransitionAnimationUI.h"

namespace MiniGameSystem::UI {

void TransitionAnimationUI::OnBeforeOpen(const std::any&) {
  if (auto* detector = _animEventTriggerDetector.Get())
    detector->AnimEventOccured.Add(this, &TransitionAnimationUI::OnAnimEventOccured);
}

void TransitionAnimationUI::OnAfterOpen(const std::any&) {
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("Play");
}

void TransitionAnimationUI::OnBeforeClose() {
  if (auto* detector = _animEventTriggerDetector.Get())
    detector->AnimEventOccured.Remove(this, &TransitionAnimationUI::OnAnimEventOccured);
}

void TransitionAnimationUI::OnAnimEventOccured(const std::string& name) {
  // Other events of the clip are ignored.
  if (name == "AnimFinish") Close();
}

}  // namespace MiniGameSystem::UI
