#pragma once
// One point of the progression bar, and the end point, which shows the badge to
// be earned. A point opens with "Open" (or shows as earned with "StartOpened");
// its clip's "Closed" event reports it.
#include <string>

#include "core/animation/AnimEventTriggerDetector.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames::ProgressionSystem {

// How much faster a point or the badge animation plays when the level's end forces the bar closed.
inline constexpr float ForceCloseSpeedUp = 3.0f;

class ProgressionSystemProgressionPoint : public engine::Component {
 public:
  ProgressionSystemProgressionPoint() : Component(NoUpdates{}) {}

  // ---- set with the template ----
  engine::Weak<engine::Animator> _animator;
  engine::Weak<Utilities::AnimEventTriggerDetector> _animEventTriggerDetector;

  engine::Event<ProgressionSystemProgressionPoint&> PointClosed;

  virtual void Initialize(const std::string& endPointSprite);
  void StartOpened();
  void Open();
  void SpeedUpForForceClose();

 private:
  void OnAnimEventOccured(const std::string& name);
};

class ProgressionSystemBarEndPoint : public ProgressionSystemProgressionPoint {
 public:
  engine::Weak<engine::Image> _image;

  void Initialize(const std::string& endPointSprite) override;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames::ProgressionSystem
