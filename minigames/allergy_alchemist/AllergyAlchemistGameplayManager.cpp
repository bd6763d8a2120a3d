/*
 * Drives the scene as a one-way chain of callbacks: a stage's start handler switches its tool on
 * and listens for that tool's finished event, and the completion handler scores the stage and
 * starts the next one after a delay. Nothing polls, so a stage whose event does not come leaves
 * the flow waiting there. The tools, animators and the manager are held weakly and looked up at
 * the moment of use. The last stage hands over to a coroutine that times the ending and reports
 * the win.
 */
#include "minigames/allergy_alchemist/AllergyAlchemistGameplayManager.h"

#include "minigames/allergy_alchemist/AllergyAlchemistMinigameManager.h"
#include "minigames/allergy_alchemist/DoctorHandController.h"
#include "minigames/allergy_alchemist/LiquidDropperBehaviour.h"
#include "minigames/allergy_alchemist/LiquidDropperController.h"
#include "minigames/allergy_alchemist/LiquidDropperSecondPhaseController.h"
#include "minigames/allergy_alchemist/VialBehavior.h"
#include "minigames/common/DelayedCall.h"
#include "platform/render/Renderer.h"
#include "platform/sdk/haptics/Haptics.h"
#include "platform/tween/Tween.h"

namespace MiniGames::AllergyAlchemist_Minigame::AllergyAlchemistScripts {

using Self = AllergyAlchemistGameplayManager;

// An animator that is unset or already destroyed is skipped, so a lost animation does not stop the
// stages.
void Self::Trigger(engine::Weak<engine::Animator>& animator, std::string_view name) {
  if (engine::Animator* a = animator.Get()) a->SetTrigger(name);
}

void Self::Start() {
  Trigger(_cameraAnimator, "CameraGameStart");
  Common::After(*this, _enterWaitTime, [](Self& flow) { flow.OnLiquidDropperLevelStarted(); });
}

void Self::CompleteStage() {
  if (AllergyAlchemistMinigameManager* manager = AllergyAlchemistMinigameManager::Instance.Get()) {
    // The score goes in before the stage is reported, so whatever reacts to the report finds the
    // 50 points already passed on.
    manager->GainScore(_stageScore, {});
    manager->StageCompleted(true);
  }
}

void Self::OnLiquidDropperLevelStarted() {
  Common::After(*this, _pipetteStartDelay, [](Self& flow) {
    if (LiquidDropperController* pipette = flow._liquidDropperController.Get()) pipette->Starting();
  });
  // The listener is added at once, outside the delayed call, so it is in place before the pipette
  // starts.
  if (VialBehavior* vial = _fillingVialBehavior.Get())
    vial->VialFilledCompleted.Add(this, &Self::OnLiquidDropperLevelCompleted);
}

void Self::OnLiquidDropperLevelCompleted() {
  CompleteStage();
  // Without this removal, another fill of the vial would score the stage again and start the
  // dropping stage a second time.
  if (VialBehavior* vial = _fillingVialBehavior.Get())
    vial->VialFilledCompleted.Remove(this, &Self::OnLiquidDropperLevelCompleted);
  if (LiquidDropperBehaviour* tip = _liquidDropperBehaviour.Get()) tip->SetEnabled(false);
  if (LiquidDropperController* pipette = _liquidDropperController.Get()) pipette->SetEnabled(false);
  Common::After(*this, _droppingStartDelay, [](Self& flow) { flow.OnDroppingLevelStarted(); });
}

void Self::OnDroppingLevelStarted() {
  Trigger(_cameraAnimator, "CameraSecondStage");
  if (engine::GameObject* dropper = _secondDropper.Get()) dropper->SetActive(true);
  // The root is shown first and initialised 0.65 s later. The tutorial hand is triggered in the
  // same callback, so it starts when the dropper has been given its control.
  Common::After(*this, _dropperInitDelay, [](Self& flow) {
    if (LiquidDropperSecondPhaseController* dropper = flow._liquidDropperSecondPhaseController.Get()) {
      dropper->Initialize();
      dropper->OnDropLevelFinished.Add(&flow, &Self::OnDroppingLevelCompleted);
    }
    Trigger(flow._tutorialHandAnimator, "Start");
  });
}

void Self::OnDroppingLevelCompleted() {
  CompleteStage();
  if (LiquidDropperSecondPhaseController* dropper = _liquidDropperSecondPhaseController.Get())
    dropper->OnDropLevelFinished.Remove(this, &Self::OnDroppingLevelCompleted);
  Common::After(*this, _spreadingStartDelay, [](Self& flow) { flow.OnSpreadingLevelStarted(); });
}

void Self::OnSpreadingLevelStarted() {
  if (engine::GameObject* hand = _doctorHand.Get()) hand->SetActive(true);
  if (DoctorHandController* hand = _doctorHandController.Get()) {
    hand->Initialize();
    hand->OnHandLevelFinished.Add(this, &Self::OnSpreadingLevelCompleted);
  }
}

void Self::OnSpreadingLevelCompleted() {
  CompleteStage();
  StartCoroutine(FinishGameFlow());
}

engine::Routine Self::FinishGameFlow() {
  if (engine::GameObject* back = _manBack.Get()) {
    // The callback outlives this block, so it takes copies: a weak renderer, checked at each
    // update, and the colour, of which the tween replaces just the alpha, from 1 down to 56/255,
    // about 0.22.
    engine::Weak<engine::Renderer> renderer(back->GetComponent<engine::Renderer>());
    const engine::Color color = _fadeColor;
    engine::Tween::Value(*back, _fadeFrom, _fadeTo, _fadeTime).SetOnUpdate([renderer, color](float alpha) {
      if (engine::Renderer* r = renderer.Get()) r->material().SetColor({color.r, color.g, color.b, alpha});
    });
  }
  // The tween is not awaited; it runs alongside this wait. With the defaults both take 2 s, so the
  // haptic comes as the fade ends, and the win is reported after 2.0 + 2.1 = 4.1 s.
  co_await engine::WaitSeconds{_finishHapticWait};
  // Straight to the haptics package: it plays with vibration switched off and through the lock.
  engine::sdk::Haptics::Current().Play(engine::sdk::HapticTypes::Success);
  Trigger(_cameraAnimator, "CameraGameEnd");
  Trigger(_patientAnimator, "GameEnd");
  co_await engine::WaitSeconds{_finishWait};
  if (AllergyAlchemistMinigameManager* manager = AllergyAlchemistMinigameManager::Instance.Get())
    manager->FinishMiniGame(true, _endWitDelay);
}

}  // namespace MiniGames::AllergyAlchemist_Minigame::AllergyAlchemistScripts
