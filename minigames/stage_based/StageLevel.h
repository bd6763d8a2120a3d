#pragma once
// One level of a stage-list game: runs its stages one after the other, reports
// each finished stage to the manager (as the game's rules say) and tells the
// picker when the last one is done.
#include <vector>

#include "minigames/common/Wiring.h"
#include "minigames/stage_based/PickedLevel.h"
#include "minigames/stage_based/StageChainRules.h"
#include "platform/engine/Object.h"

namespace engine {
class Animator;
}

namespace MiniGames::StageBased {

class StageBase;
class StageGameplay;

class StageLevel : public PickedLevel, public Common::WiredComponent {
 public:
  // Seconds from a stage's end to the next stage's start (game time).
  static constexpr float NextStageDelay = 0.25f;

  std::vector<engine::Weak<StageBase>> _stages;  // in play order
  engine::Weak<engine::Animator> _camAnimator;
  engine::Weak<StageGameplay> _gameplay;
  int stageIndex = 0;

  void InitLevel(StageGameplay& gameplay) override;
  // The completion of any stage: the current one ends and the next starts, or the level ends.
  void EndStage();

  StageBase* CurrentStage() const { return _currentStage.Get(); }
  // Stores the stage, then runs its InitStage and StartStage.
  void SetCurrentStage(StageBase& stage);

  const StageChainRules& Rules() const { return _rules; }
  // The stages, and the camera's animator where the game fires its stage triggers.
  void ReportWiring(Common::WiringReport& report) override;

 protected:
  explicit StageLevel(const StageChainRules& rules) : _rules(rules) {}

  // The manager's static reports of the game (its Completestage and ScoreGain).
  virtual void Completestage(bool isSuccess) = 0;
  virtual void ScoreGain(int value) = 0;
  // After the last stage: the Success haptic, then the picker's FinishLevel(true).
  virtual void OnLastStageEnded();

 private:
  void StartStageAt(int index);

  const StageChainRules& _rules;
  engine::Weak<StageBase> _currentStage;
};

// The level of the game whose manager is `Manager`: reports through its statics.
template <class Manager>
class StageLevelOf : public StageLevel {
 protected:
  explicit StageLevelOf(const StageChainRules& rules) : StageLevel(rules) {}
  void Completestage(bool isSuccess) override { Manager::Completestage(isSuccess); }
  void ScoreGain(int value) override { Manager::ScoreGain(value); }
};

}  // namespace MiniGames::StageBased
