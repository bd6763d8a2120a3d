/*
 * Runs one level from Init to OnFinish as a chain of delayed calls. Init hands the level's lists
 * to the bubble, instrument and countdown managers, then StartFirstStage opens the first request
 * and subscribes to the answers. A right answer leads to the next request or to the win, a wrong
 * one gives the controls back after a pause, and the countdown's end is the loss. Both endings
 * meet in FinishGame, where _isFinishing lets the first result stand and keeps late calls from
 * reopening play.
 */
#include "minigames/asist_the_surgeon/Controller.h"

#include <functional>
#include <utility>

#include "core/feedback/VibrationManager.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"

namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts {

using MiniGameSystem::Managers::VibrationManager;

namespace {
// Instruments() returns a reference, so the case without a level needs an empty list that outlives
// the call.
const ObjectManager::Instruments NoInstruments;

// A delayed call on the controller's object: it ends with the mini-game.
void After(Controller& controller, float delay, std::function<void(Controller&)> action) {
  engine::Weak<Controller> self(&controller);
  engine::Tween::DelayedCall(controller.gameObject(), delay, [self, action = std::move(action)] {
    if (Controller* c = self.Get()) action(*c);
  });
}
}  // namespace

void Controller::Init(int /*levelIndex*/) {
  // Set before objects->Init below, because every instrument looks up its camera through
  // Instance() during its own Init.
  statics->_instance = this;
  _isFinishing = false;
  _currentLevel = _levels.empty() ? nullptr : _levels.front().Get();
  AsistTheSurgeonLevelManager* level = _currentLevel.Get();
  BubbleManager* bubble = _bubbleManager.Get();
  ObjectManager* objects = _objectManager.Get();
  BarController* bar = _bar.Get();
  // With one of the four absent nothing is started: no countdown runs and no request opens. An
  // empty _levels ends here too, since it leaves the level null.
  if (!level || !bubble || !objects || !bar) {
    engine::Debug::LogError("AsistTheSurgeon Controller: the scene lacks its level, bubble, instruments or countdown");
    return;
  }
  bubble->Init(level->BubbleBehaviours());
  objects->Init(level->ObjectControllers());
  engine::Weak<Controller> self(this);
  bar->Init(level->Duration(), [self] {
    if (Controller* c = self.Get()) c->OnTimerCompleted();
  });
  StartFirstStage();
}

void Controller::StartFirstStage() {
  After(*this, _startAnimDelay, [](Controller& c) {
    BarController* bar = c._bar.Get();
    if (bar) bar->gameObject().SetActive(true);
    if (BubbleManager* bubble = c._bubbleManager.Get()) bubble->ActivateBubble();
    c.SetControls(true);
    if (bar) bar->StartTimer();
    if (ObjectManager* objects = c._objectManager.Get()) {
      // Removed before it is added, so a second Init on the same scene does not handle each answer
      // twice.
      objects->OnBubbleMatched.Remove(&c, &Controller::OnObjectOnBubbleFound);
      objects->OnBubbleMatched.Add(&c, &Controller::OnObjectOnBubbleFound);
    }
  });
}

// With the default delays, a right answer to stage 1 of 3 shows tool 1 at 0.2 s, starts the
// surgeon's work at 1.0 s, and at 1.5 s hides the tool, returns the controls and opens the next
// request.
void Controller::OnObjectOnBubbleFound(int currentStageCount, bool result) {
  // The level is closing: its result is settled.
  if (_isFinishing) return;
  const int stage = currentStageCount;
  SetControls(false);
  if (!result) {
    PlaySurgeon("SurgeonNo");
    After(*this, _activateControlDelay, [](Controller& c) {
      // The countdown keeps running during this pause, so the level may have ended before the
      // controls are due back.
      if (!c._isFinishing) c.SetControls(true);
    });
    return;
  }
  // Has no _isFinishing check: the last right answer sets that flag at once through FinishGame,
  // and its tool still has to appear.
  After(*this, _waitForSnapDelay, [stage](Controller& c) {
    c.SetToolShown(stage, true);
    c.PlayBubble("SpeechBubbleClose");
  });
  After(*this, _correctItemDelay, [](Controller& c) { c.PlaySurgeon("SurgeonWorking"); });
  AsistTheSurgeonLevelManager* level = _currentLevel.Get();
  const int stages = level ? static_cast<int>(level->BubbleBehaviours().size()) : 0;
  if (stage >= stages) {
    if (BarController* bar = _bar.Get()) bar->StopTimer();
    FinishGame(true);
    return;
  }
  After(*this, _activateBubbleDelay, [stage](Controller& c) {
    if (c._isFinishing) return;
    c.SetToolShown(stage, false);
    c.SetControls(true);
    if (BubbleManager* bubble = c._bubbleManager.Get()) bubble->ActivateBubble();
  });
}

// Ending the controls removes the release handler, so a held instrument would get no release of
// its own; its physics is switched on here first.
void Controller::OnTimerCompleted() {
  // An instrument held in the air drops.
  if (ObjectManager* objects = _objectManager.Get()) objects->PhysicsActivate(Instruments());
  FinishGame(false);
}

void Controller::FinishGame(bool isSuccess) {
  if (_isFinishing) return;
  _isFinishing = true;
  if (ObjectManager* objects = _objectManager.Get()) objects->StopMatching();
  StartCoroutine(FinishGameLate(isSuccess));
}

// By default the outro starts at 1.0 s and OnFinish is raised at 1.5 s. Both delays count from the
// same moment, so _finishAnimDelay has to stay the longer one for the outro to begin before the
// event.
engine::Routine Controller::FinishGameLate(bool isSuccess) {
  SetControls(false);
  if (BarController* bar = _bar.Get()) bar->gameObject().SetActive(false);
  PlayBubble("SpeechBubbleClose");
  After(*this, _lastAnimDelay, [isSuccess](Controller& c) {
    // The last stage has no following request whose opening would hide its tool, so that is done
    // here.
    if (!c._tools.empty())
      if (engine::GameObject* tool = c._tools.back().Get()) tool->SetActive(false);
    c.PlaySurgeon(isSuccess ? "SurgeonOutroWin" : "SurgeonOutroLose");
    VibrationManager::Vibrate(isSuccess ? VibrationManager::HapticTypes::Success
                                        : VibrationManager::HapticTypes::Failure);
  });
  co_await engine::WaitSeconds{_finishAnimDelay};
  OnFinish.Raise(isSuccess);
}

const ObjectManager::Instruments& Controller::Instruments() const {
  AsistTheSurgeonLevelManager* level = _currentLevel.Get();
  return level ? level->ObjectControllers() : NoInstruments;
}

void Controller::SetControls(bool active) {
  ObjectManager* objects = _objectManager.Get();
  if (!objects) return;
  if (active)
    objects->ControlActivate(Instruments());
  else
    objects->ControlDeactivate(Instruments());
}

void Controller::SetToolShown(int stage, bool shown) {
  // Stages count from 1: with three tools, stage 3 is entry 2, while 0 and 4 are logged and
  // skipped.
  if (stage < 1 || stage > static_cast<int>(_tools.size())) {
    engine::Debug::LogWarningFormat("AsistTheSurgeon Controller: no tool in the hand for stage {}", stage);
    return;
  }
  if (engine::GameObject* tool = _tools[stage - 1].Get()) tool->SetActive(shown);
}

void Controller::PlaySurgeon(const char* state) {
  if (engine::Animator* anim = _surgeonAnim.Get()) anim->Play(state);
}

void Controller::PlayBubble(const char* state) {
  if (engine::Animator* anim = _bubbleAnim.Get()) anim->Play(state);
}

}  // namespace MiniGames::AsistTheSurgeon_Minigame::AsistTheSurgeonScripts
