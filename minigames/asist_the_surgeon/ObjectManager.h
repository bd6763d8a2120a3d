#pragma once
// Matches the instruments let go into the drop zone against the stage being
// asked for, with haptics, and reports each answer.
#include <vector>

#include "minigames/asist_the_surgeon/ObjectController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/sdk/haptics/HapticTypes.h"

namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts {

class ObjectManager : public engine::Component {
 public:
  using Instruments = std::vector<engine::Weak<ObjectController>>;

  ObjectManager() : Component(NoUpdates{}) {}

  // (the 1-based stage answered, whether the instrument was the right one)
  engine::Event<int, bool> OnBubbleMatched;

  void Init(const Instruments& objectControllers);
  void ControlActivate(const Instruments& objectControllers);
  void ControlDeactivate(const Instruments& objectControllers);
  // Only instruments above the tray: those resting on it stay put.
  void PhysicsActivate(const Instruments& objectControllers);
  void OnObjectFound(ObjectController& objectController, ObjectType objectType);

  // Once the level is closing no answer counts, so a lost level stays lost.
  void StopMatching() { _matchingStopped = true; }
  int CurrentStage() const { return _currStageCount; }

 private:
  void VibrateThrice(engine::sdk::HapticTypes type);

  int _currStageCount = 1;
  bool _matchingStopped = false;
};

}  // namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts
