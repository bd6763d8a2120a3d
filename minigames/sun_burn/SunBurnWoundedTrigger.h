#pragma once
// The wound's trigger collider: the compress entering or leaving it is told to
// the patient.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace MiniGames::SunBurn_Minigame::SunBurnScripts {

enum class TriggerState { Enter = 0, Exit = 1 };

class SunBurnWoundedTrigger : public engine::Component {
 public:
  SunBurnWoundedTrigger() : Component(NoUpdates{}) {}

  engine::Event<TriggerState> OnTriggered;
  engine::Event<> OnSuccessSqueeze;  // nothing listens

  void TriggerEvent(TriggerState state) { OnTriggered.Raise(state); }
  void SqueezeSuccessEvent() { OnSuccessSqueeze.Raise(); }
};

}  // namespace MiniGames::SunBurn_Minigame::SunBurnScripts
