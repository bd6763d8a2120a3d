#pragma once
// The serum game's camera: moves between the table, where the game is played,
// and the patient, where it starts and ends.
#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

class CameraBehaviour : public engine::Component, public MiniGames::Common::WiredComponent {
 public:
  CameraBehaviour() : Component(NoUpdates{}) {}

  engine::Weak<engine::Transform> _gameStagePoint;
  engine::Weak<engine::Transform> _animStagePoint;
  float _moveTime = 1.0f;

  // Both return the move's duration, 0 without a point.
  float MoveToGameStage() { return MoveTo(_gameStagePoint.Get()); }
  float MoveToAnimStage() { return MoveTo(_animStagePoint.Get()); }

  void ReportWiring(MiniGames::Common::WiringReport& report) override;

 private:
  float MoveTo(engine::Transform* point);
};
