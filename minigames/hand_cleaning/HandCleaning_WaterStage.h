#pragma once
// HandCleaning's second stage: the hands are rinsed under the water until both
// are clean (or clean enough at a release); the water then rinses the rest,
// the hands leave and the stage completes.
#include "minigames/hand_cleaning/FallingCount.h"
#include "minigames/hand_cleaning/HandCleaningChain.h"

namespace engine {
class Animator;
class ParticleSystem;
namespace paint {
class ChangeCounter;
class PaintBrush;
}  // namespace paint
}  // namespace engine

class HandCleaning_Hands;

namespace MiniGames::HandCleaning {

struct HandCleaning_WaterStageSettings {
  float _painterEnoughValueL = 100;  // still-unrinsed texels of the left hand: rinsed below
  float _painterEnoughValueR = 100;
  float releaseMargin = 1.25f;  // a release is enough within this many times the thresholds
  float holdFinishDelay = 1.0f;
  float releaseFinishDelay = 0.25f;
  float finishOpacity = 0.3f;  // the water's brush while it rinses the rest
  float finishRadiusFrom = 0.38f;
  float finishRadiusTo = 3.0f;
  float finishRadiusSeconds = 0.5f;
  float exitDelay = 0.5f;
  float hideHandsDelay = 2.5f;
};

class HandCleaning_WaterStage : public HandCleaning_StageBase, public HandCleaning_WaterStageSettings {
 public:
  engine::Weak<engine::paint::ChangeCounter> _rightCounter;
  engine::Weak<engine::paint::ChangeCounter> _leftCounter;
  engine::Weak<HandCleaning_Hands> _hands;
  engine::Weak<engine::Animator> _exitHands;
  engine::Weak<engine::paint::PaintBrush> _painter;
  engine::Weak<engine::ParticleSystem> _soapParticle;

  void StartStage() override;
  void SetFinishConditions(float delay);
  void HandReleased();
  void FinishStage();

  void Update() override;

 private:
  // Both hands' counts are below the thresholds times `factor` (never before the counters have measured).
  bool BothBelow(float factor);

  FallingCount _left;
  FallingCount _right;
};

}  // namespace MiniGames::HandCleaning
