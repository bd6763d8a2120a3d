#pragma once
// BabyDetector's second stage: the gel is spread over the belly with the hand.
// Past the first threshold a release ends the stage at once, holding on ends it
// 2 s later; past the second, 2 s without a touch after a release end it.
#include "minigames/baby_detector/BabyDetectorChain.h"
#include "platform/tween/TweenDescr.h"

namespace engine {
class SkinnedMeshRenderer;
namespace paint {
class ChangeCounter;
}
}  // namespace engine

namespace MiniGames::BabyDetector {

class BabyDetector_SpreadHand;

struct BabyDetector_SpreadStageSettings {
  int _counterEnoughValue = 300;
  int _secondCounterEnoughValue = 150;
  float exitDelay = 2.0f;
};

class BabyDetector_SpreadStage : public BabyDetector_StageBase, public BabyDetector_SpreadStageSettings {
 public:
  engine::Weak<BabyDetector_SpreadHand> _hand;
  engine::Weak<engine::paint::ChangeCounter> _painterCounter;
  engine::Weak<engine::SkinnedMeshRenderer> _blendedGelObject;

  void StartStage() override;
  void EndStage() override { _stageRunning = false; }
  void FinishStage();
  void ExitHand();
  void HandReleased();
  void HandSelected();

  float blendValue() const { return _blendValue; }
  void SetBlendValue(float value);
  bool StageFinished() const { return _stageFinished; }

  void Update() override;

 private:
  int Count() const;

  float _blendValue = 0;
  bool _readyToEnd = false;
  engine::TweenId _finishTween = 0;
  bool _stageFinished = false;
  engine::TweenId secondTween = 0;
};

}  // namespace MiniGames::BabyDetector
