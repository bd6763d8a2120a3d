/*
 * Declares the component that links the stage tools, the leg, the camera, the input and the
 * tutorial hand of one level. The minigame manager calls Init on the level it picked, and from
 * then on the stage events drive the public handlers.
 */
#pragma once
// One level: trap, roller and sock in turn, the tutorial hand between them.
#include "core/input/GenericInputHandler.h"
#include "minigames/bear_trap/BearTrapCompressionSock.h"
#include "minigames/bear_trap/BearTrapResolverController.h"
#include "minigames/bear_trap/BearTrapRollerController.h"
#include "minigames/bear_trap/BearTrapWoundedBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGames::BearTrap_Minigame::BearTrapScripts {

class BearTrapLevelManager : public engine::Component {
 public:
  // Animator trigger for the hand at the start of the sock stage.
  static constexpr const char* TutorialUpTrigger = "Up";

  BearTrapLevelManager() : Component(NoUpdates{}) {}

  void Init();
  void OnTutorialFinished();
  void OnResolveCompleted();
  void OnRollerPhaseCompleted();
  void LastPhaseCompleted();
  // Removes the three stage completion handlers; LastPhaseCompleted calls it.
  void Dispose();

  // Set with the scene.
  engine::Weak<BearTrapResolverController> _resolver;
  engine::Weak<BearTrapRollerController> _roller;
  engine::Weak<BearTrapCompressionSock> _sock;
  engine::Weak<BearTrapWoundedBehaviour> _woundedBehaviour;
  engine::Weak<BearTrapCamController> _camController;
  // Shared by all three stages, and passed to each tool's Init.
  engine::Weak<GenericInputHandler> _inputHandler;
  engine::Weak<engine::Animator> _tutorialHand;
  // Delay between Init and the start of the trap stage.
  float _enterAnimWaitTime = 0.0f;

 private:
  void ShowTutorialHand(bool shown);
};

}  // namespace MiniGames::BearTrap_Minigame::BearTrapScripts
