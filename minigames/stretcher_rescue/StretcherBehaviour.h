#pragma once
// One stretcher of the puzzle: a tap slides it along its axis as far as it can
// go towards the side with more free room (probed by two rays), or shakes it
// when neither side has room. The main stretcher that finds the exit ahead
// leaves with the doctor instead.
#include "minigames/common/Wiring.h"
#include "minigames/stretcher_rescue/StretcherRescueSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/input/EventHandlers.h"
#include "platform/input/PhysicsRaycaster.h"

namespace MiniGames::StretcherRescue_Minigame::StretcherRescueScripts {

class StretcherBehaviour : public engine::Component,
                           public engine::IPointerDownHandler,
                           public StretcherBehaviourSettings,
                           public Common::WiredComponent {
 public:
  engine::Weak<engine::Transform> _originalRay;
  engine::Weak<engine::Transform> _rayDirectionForward;
  engine::Weak<engine::Transform> _rayDirectionBackward;
  bool _touched = false;
  bool _isOnXAxis = false;
  engine::Weak<engine::PhysicsRaycaster> _input;
  bool _isMainStretcher = false;
  engine::Weak<engine::Animator> _doctorAnim;
  // Latched: a listener that comes after the exit was reached still hears it.
  engine::LatchedEvent<> LevelCompleted;
  engine::Weak<engine::GameObject> _Doctor;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void FixedUpdate() override;
  void CantMoveShake(bool _XMovement);
  void EnableUserInput();
  void LevelEnd();
  void ReportWiring(Common::WiringReport& report) override;

 private:
  void SlideTo(float target);
};

}  // namespace MiniGames::StretcherRescue_Minigame::StretcherRescueScripts
