#pragma once
// Pours the pills from the doctor's hand while the finger is down, one per
// period, reusing them in turn; counts those swallowed and ends the stage at
// the target count.
#include <deque>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace engine {
class Transform;
}

namespace MiniGames::FeverDrop {

class PillStage_PillController;

struct PillStage_PourerSettings {
  float _pillFireFrequency = 0.45f;  // seconds between pills while pouring
  int _targetPillCount = 3;
  float swallowSeconds = 0.25f;
};

class PillStage_Pourer : public engine::Component, public PillStage_PourerSettings {
 public:
  engine::Weak<engine::Transform> _correctMouthPosition;
  std::vector<engine::Weak<PillStage_PillController>> _pills;
  engine::Weak<engine::Transform> _initialPositionOfPills;
  engine::Weak<engine::Transform> _initialParentOfPills;
  engine::Event<> StageCompleted;

  void InitPourer();
  void StartPouring() { _pourEnabled = true; }
  void StopPouring();
  void FireNextPill();
  void EatPill(PillStage_PillController& pill);

  int SwallowedPills() const { return _currentSuccessPillCount; }
  bool Completed() const { return _stageCompleted; }

  void Update() override;

 private:
  std::deque<engine::Weak<PillStage_PillController>> _pillsQueue;
  float _currentTime = 0;
  bool _pourEnabled = false;
  engine::Weak<PillStage_PillController> _currentPill;
  int _currentSuccessPillCount = 0;
  bool _stageCompleted = false;
};

}  // namespace MiniGames::FeverDrop
