#pragma once
// FeverDrop's first stage: the player wipes her face with the cold bag until
// enough of it is wiped; her sweat stops, and 4 s later the bag leaves and the
// stage completes 1.5 s after.
#include <vector>

#include "minigames/fever_drop/FeverDropChain.h"
#include "platform/tween/TweenDescr.h"

namespace engine {
class ParticleSystem;
namespace paint {
class ChangeCounter;
}
}  // namespace engine

namespace MiniGames::FeverDrop {

class FeverDrop_Bag;

struct ColdPress_StageSettings {
  int _counterEnoughValue = 500;  // wiped texels; the stage ends once the count exceeds it
  int _secondCounterEnoughValue = 0;
  float exitDelay = 4.0f;
  float completeDelay = 1.5f;
};

class ColdPress_Stage : public FeverDrop_StageBase, public ColdPress_StageSettings {
 public:
  engine::Weak<FeverDrop_Bag> _hand;
  engine::Weak<engine::paint::ChangeCounter> _painterCounter;
  std::vector<engine::Weak<engine::ParticleSystem>> _sweatParticle;

  void StartStage() override;
  void EndStage() override;
  void FinishStage();
  void ExitHand();

  bool StageFinished() const { return _stageFinished; }
  bool ReadyToEnd() const { return _readyToEnd; }

  void Update() override;

 private:
  void SetSweatRate(float rate);

  bool _readyToEnd = false;
  engine::TweenId _finishTween = 0;
  bool _stageFinished = false;
};

}  // namespace MiniGames::FeverDrop
