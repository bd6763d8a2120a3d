#pragma once
// The base of every stage of the chain: shows its initially closed objects and,
// 0.75 s in, its tutorial hint; a stage announces its end with StageCompleted,
// on which the level moves on.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace MiniGames::StageBased {

class StageLevel;

class StageBase : public engine::Component {
 public:
  // Seconds from the stage's start to its tutorial hint.
  static constexpr float TutorDelay = 0.75f;

  engine::Weak<engine::GameObject> _tutor;  // optional
  // Active from InitStage to EndStage (the games whose EndStage keeps them say so).
  std::vector<engine::Weak<engine::GameObject>> _initiallyClosedObjects;
  engine::Weak<StageLevel> _level;
  bool _stageRunning = false;
  engine::Event<> StageCompleted;

  virtual void InitStage(StageLevel& level);
  // Hides the hint for good; acts once.
  virtual void CloseTutor();
  virtual void StartStage() = 0;
  // From the level, when this stage's completion has been heard: closes the initially closed objects.
  virtual void EndStage();

  bool TutorShown() const { return _tutorShown; }
  bool StageRunning() const { return _stageRunning; }

 protected:
  StageBase() = default;
  void CompleteStage() { StageCompleted.Raise(); }

  bool _tutorShown = false;
};

}  // namespace MiniGames::StageBased
