/*
 * Shows a day's result through animator triggers: StartOpened sets a past day without any report,
 * while Open plays today's and raises CrossFinished once when its animation event arrives.
 */
#include "screens/level_end/PassSign.h"

void PassSign::StartOpened(bool success) {
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(success ? "AlreadyChecked" : "AlreadyCrossed");
}

void PassSign::Open(bool success, bool speedUp) {
  engine::Animator* animator = _animator.Get();
  MiniGameSystem::Utilities::AnimEventTriggerDetector* relay = _animEvent.Get();
  if (!animator || !relay) {
    CrossFinished.Raise(*this);  // nothing would ever report the end
    return;
  }
  // Listening starts before the trigger, so the end of the animation cannot be missed.
  relay->AnimEventOccured.Add(this, &PassSign::OnAnimEventOccured);
  animator->SetTrigger(success ? "Check" : "Cross");
  animator->SetFloat("Speed", speedUp ? 2.0f : 1.0f);
}

void PassSign::OnAnimEventOccured(const std::string& name) {
  if (name != "CrossFinished") return;
  if (MiniGameSystem::Utilities::AnimEventTriggerDetector* relay = _animEvent.Get())
    relay->AnimEventOccured.Remove(this, &PassSign::OnAnimEventOccured);
  CrossFinished.Raise(*this);
}
