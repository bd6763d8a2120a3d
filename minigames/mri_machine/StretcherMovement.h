#pragma once
// The stretcher push: once active it shows the tutorial hand and listens to the
// swipe input; one drag event longer than the threshold is the push (a rumble
// of three pulses), slower drags do nothing.
#include "core/input/GenericInputHandler.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/input/PointerEventData.h"

namespace MiniGames::MRIMachine_Minigame::MRIMachineScripts {

struct StretcherMovementSettings {
  float _threshold = 40.0f;  // pixels of one drag event
  // The rumble's later pulses, seconds after the first.
  float _secondPulse = 0.25f;
  float _thirdPulse = 0.5f;
};

class StretcherMovement : public engine::Component, public StretcherMovementSettings {
 public:
  StretcherMovement() : Component(NoUpdates{}) {}

  engine::Event<> OnSwipeDone;

  void Activate(engine::GameObject* tutorialHand, GenericInputHandler* inputHandler);

 private:
  void OnDrag(engine::PointerEventData& data);

  engine::Weak<engine::GameObject> _tutorialHand;
  engine::Weak<GenericInputHandler> _inputHandler;
};

}  // namespace MiniGames::MRIMachine_Minigame::MRIMachineScripts
