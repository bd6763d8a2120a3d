#pragma once
// A stage tool's entrance and exit clips: the entrance trigger, then a wait
// that leads nowhere; at the stage's end the exit trigger and, a moment later,
// the stage's completion event. StickBehaviour and LaserBehaviour are this
// with their own triggers and events.
#include <string_view>

#include "minigames/common/Wiring.h"
#include "minigames/tonsil_remover/TonsilRemoverSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace MiniGames::TonsilRemover_Minigame::TonsilRemoverScripts {

class ToolStageAnimation : public engine::Component, public StageAnimationSettings, public Common::WiredComponent {
 public:
  engine::Weak<engine::Animator> anim;

  void Initilize();
  void LevelEndCycleStart() { StartCoroutine(EndTheLevel()); }
  engine::Routine StartTheLevelSequence();
  engine::Routine EndTheLevel();

  void ReportWiring(Common::WiringReport& report) override { report.Need("anim", static_cast<bool>(anim)); }

 protected:
  ToolStageAnimation(std::string_view enter, std::string_view exit, engine::Event<>& completed)
      : Component(NoUpdates{}), _enter(enter), _exit(exit), _completed(completed) {}

 private:
  void Trigger(std::string_view name);

  std::string_view _enter;
  std::string_view _exit;
  engine::Event<>& _completed;
};

class StickBehaviour : public ToolStageAnimation {
 public:
  StickBehaviour()
      : ToolStageAnimation(TonsilRemoverClips::StickEnter, TonsilRemoverClips::StickExit, OnStickCompleted) {}
  engine::Event<> OnStickCompleted;
};

class LaserBehaviour : public ToolStageAnimation {
 public:
  LaserBehaviour()
      : ToolStageAnimation(TonsilRemoverClips::LaserStageStart, TonsilRemoverClips::LaserStageEnd, OnLaserCompleted) {}
  engine::Event<> OnLaserCompleted;
  int totalRockCount = 6;
  int currentRockCount = 0;

  // One more stone gone; with the last one the stage ends.
  void IncreaseDestroyedRockCount();
};

}  // namespace MiniGames::TonsilRemover_Minigame::TonsilRemoverScripts
