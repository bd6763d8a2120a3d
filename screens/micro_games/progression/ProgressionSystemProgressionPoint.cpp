/*
 * Plays one point's animations and reports through PointClosed when its clip sends "Closed".
 * Initialize must run before Open, or that event is not heard.
 */
#include "screens/micro_games/progression/ProgressionSystemProgressionPoint.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames::ProgressionSystem {

void ProgressionSystemProgressionPoint::Initialize(const std::string& /*endPointSprite*/) {
  if (Utilities::AnimEventTriggerDetector* relay = _animEventTriggerDetector.Get())
    relay->AnimEventOccured.Add(this, &ProgressionSystemProgressionPoint::OnAnimEventOccured);
}

void ProgressionSystemProgressionPoint::StartOpened() {
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("StartOpened");
}

void ProgressionSystemProgressionPoint::Open() {
  if (engine::Animator* animator = _animator.Get())
    animator->SetTrigger("Open");
  else
    PointClosed.Raise(*this);  // nothing to wait for
}

void ProgressionSystemProgressionPoint::SpeedUpForForceClose() {
  // The factor multiplies the current speed, so a second call would take 1 past 3 to 9.
  if (engine::Animator* animator = _animator.Get()) animator->speed *= ForceCloseSpeedUp;
}

void ProgressionSystemProgressionPoint::OnAnimEventOccured(const std::string& name) {
  if (name == "Closed") PointClosed.Raise(*this);
}

void ProgressionSystemBarEndPoint::Initialize(const std::string& endPointSprite) {
  // The base call subscribes to the relay; without it the end point's "Closed" would go unheard.
  ProgressionSystemProgressionPoint::Initialize(endPointSprite);
  if (engine::Image* image = _image.Get()) image->sprite = endPointSprite;
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames::ProgressionSystem
