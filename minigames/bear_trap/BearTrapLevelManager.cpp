/*
 * Runs the level as a chain of events. Init starts the trap stage after a delay; its completion
 * starts the roller, and the roller's completion starts the sock. Each of those two handlers
 * reports the finished stage to the minigame manager, while the last one unhooks the level and
 * asks the manager to finish. The stages share one input handler, and each tool adds and removes
 * its own drag handlers on it.
 */
#include "minigames/bear_trap/BearTrapLevelManager.h"

#include "minigames/bear_trap/BearTrapMinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"

namespace MiniGames::BearTrap_Minigame::BearTrapScripts {

namespace {
// Looked up at each use and checked for null by the callers, so the stages still follow one
// another without a manager.
BearTrapMinigameManager* Manager() { return BearTrapMinigameManager::Instance.Get(); }
}  // namespace

void BearTrapLevelManager::ShowTutorialHand(bool shown) {
  if (engine::Animator* hand = _tutorialHand.Get()) hand->gameObject().SetActive(shown);
}

void BearTrapLevelManager::Init() {
  // The delayed call may outlive the level, so it holds a weak reference and checks it before
  // touching anything.
  engine::Weak<BearTrapLevelManager> self(this);
  engine::Tween::DelayedCall(gameObject(), _enterAnimWaitTime, [self] {
    BearTrapLevelManager* level = self.Get();
    if (!level) return;
    BearTrapResolverController* resolver = level->_resolver.Get();
    GenericInputHandler* input = level->_inputHandler.Get();
    // Without both of these the trap stage cannot run, so the level logs the problem and stays
    // idle.
    if (!resolver || !input) {
      engine::Debug::LogError("BearTrapLevelManager: the level has no resolver or no input");
      return;
    }
    level->ShowTutorialHand(true);
    resolver->Init(*input);
    resolver->OnResolvePhaseComplete.Add(level, &BearTrapLevelManager::OnResolveCompleted);
    resolver->OnTutorialFinish.Add(level, &BearTrapLevelManager::OnTutorialFinished);
  });
}

void BearTrapLevelManager::OnTutorialFinished() {
  // The handler removes itself, as the hand needs hiding only once for this stage.
  if (BearTrapResolverController* resolver = _resolver.Get())
    resolver->OnTutorialFinish.Remove(this, &BearTrapLevelManager::OnTutorialFinished);
  ShowTutorialHand(false);
}

void BearTrapLevelManager::OnResolveCompleted() {
  // The jaws can open before the arm has touched both ends, in which case OnTutorialFinished has
  // not run and the hand is still showing.
  ShowTutorialHand(false);
  if (BearTrapMinigameManager* manager = Manager()) manager->StageCompleted(true);
  BearTrapRollerController* roller = _roller.Get();
  GenericInputHandler* input = _inputHandler.Get();
  BearTrapWoundedBehaviour* leg = _woundedBehaviour.Get();
  if (roller && input) {
    // A missing leg gives a count of 0, which does no harm because the roller ignores this
    // argument.
    roller->Init(*input, leg ? leg->TotalBlendCount() : 0);
    roller->OnStonePhaseComplete.Add(this, &BearTrapLevelManager::OnRollerPhaseCompleted);
  }
  if (BearTrapCamController* cam = _camController.Get()) cam->RollerTransition();
  if (leg) leg->IdleAnim();
}

void BearTrapLevelManager::OnRollerPhaseCompleted() {
  if (BearTrapMinigameManager* manager = Manager()) manager->StageCompleted(true);
  ShowTutorialHand(true);
  // The trigger is set after the hand has been shown, so the animator is on an active object when
  // it receives it.
  if (engine::Animator* hand = _tutorialHand.Get()) hand->SetTrigger(TutorialUpTrigger);
  BearTrapCompressionSock* sock = _sock.Get();
  GenericInputHandler* input = _inputHandler.Get();
  if (!sock || !input) return;
  engine::Weak<BearTrapLevelManager> self(this);
  // The sock calls this on the first touch, which hides the hand as soon as the player begins.
  sock->Init(*input, [self] {
    if (BearTrapLevelManager* level = self.Get()) level->ShowTutorialHand(false);
  });
  sock->OnSockPhaseComplete.Add(this, &BearTrapLevelManager::LastPhaseCompleted);
}

void BearTrapLevelManager::LastPhaseCompleted() {
  if (BearTrapCamController* cam = _camController.Get()) cam->FinishAnim();
  if (BearTrapWoundedBehaviour* leg = _woundedBehaviour.Get()) leg->FinishAnim();
  // The level lets go of the stage events before the manager is told to finish.
  Dispose();
  if (BearTrapMinigameManager* manager = Manager()) manager->Finish();
}

void BearTrapLevelManager::Dispose() {
  if (BearTrapResolverController* resolver = _resolver.Get())
    resolver->OnResolvePhaseComplete.Remove(this, &BearTrapLevelManager::OnResolveCompleted);
  if (BearTrapRollerController* roller = _roller.Get())
    roller->OnStonePhaseComplete.Remove(this, &BearTrapLevelManager::OnRollerPhaseCompleted);
  if (BearTrapCompressionSock* sock = _sock.Get())
    sock->OnSockPhaseComplete.Remove(this, &BearTrapLevelManager::LastPhaseCompleted);
}

}  // namespace MiniGames::BearTrap_Minigame::BearTrapScripts
