/*
 * Runs the level as a chain of callbacks: each completion handler starts the next part and
 * subscribes to its end event, so Start needs to hook up only the first plaster. The parts are
 * weak links and a missing one is skipped, but the chain goes no further if the missing one was to
 * raise the next event. The painting stages also switch their change counters on as they begin.
 */
#include "minigames/hair_implant/HairImplantGameplayManager.h"

#include "minigames/common/DelayedCall.h"
#include "minigames/hair_implant/HairImplantMinigameManager.h"
#include "minigames/hair_implant/HairImplantScene.h"
#include "minigames/hair_implant/HairRollOnController.h"
#include "minigames/hair_implant/HairToolController.h"
#include "minigames/hair_implant/PlasterController.h"
#include "platform/engine/GameObject.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tween.h"

namespace MiniGames::HairImplant_Minigame::HairImplantScripts {

namespace {

// Acts on the counter behind the behaviour, not on the behaviour itself; a null at either level
// leaves things as they are.
void SetCounting(HairImplantGameplayManager::ChangeCounterBehaviour* behaviour, bool on) {
  if (!behaviour) return;
  if (engine::paint::ChangeCounter* counter = behaviour->Counter.Get()) counter->SetEnabled(on);
}

}  // namespace

void HairImplantGameplayManager::Start() {
  if (PlasterController* plaster = _firstPlaster.Get()) {
    plaster->Initialize();
    plaster->OnPlasterCompleted.Add(this, &HairImplantGameplayManager::OnFirstPlasterCompleted);
  }
}

// Without a running manager neither score nor report goes out. With the default 50 points, the
// four calls of a full run pay 200.
void HairImplantGameplayManager::StageDone(bool report) {
  HairImplantMinigameManager* manager = HairImplantMinigameManager::Instance.Get();
  if (!manager) return;
  manager->GainScore(_stageScore, {});
  if (report) manager->StageCompleted(true);
}

void HairImplantGameplayManager::OnFirstPlasterCompleted() {
  if (PlasterController* plaster = _secondPlaster.Get()) {
    plaster->Initialize();
    plaster->OnPlasterCompleted.Add(this, &HairImplantGameplayManager::OnSecondPlasterCompleted);
  }
  StageDone(true);
}

void HairImplantGameplayManager::OnSecondPlasterCompleted() {
  if (HairRollOnController* rollOn = _hairRollOnController.Get()) rollOn->Initialize();
  ChangeCounterBehaviour* counter = _rollOnChangeCounterBehaviour.Get();
  // The template builds this counter switched off, so counting starts with the roll-on's own
  // stage.
  SetCounting(counter, true);
  if (counter) counter->OnPaintEnd.Add(this, &HairImplantGameplayManager::OnRollOnCompleted);
  StageDone(true);
}

void HairImplantGameplayManager::OnRollOnCompleted() {
  if (HairRollOnController* rollOn = _hairRollOnController.Get()) rollOn->Dispose();
  if (HairToolController* tool = _hairToolController.Get()) tool->Initialize();
  ChangeCounterBehaviour* hairCounter = _hairToolChangeCounterBehaviour.Get();
  SetCounting(hairCounter, true);
  if (hairCounter) hairCounter->OnPaintEnd.Add(this, &HairImplantGameplayManager::OnHairToolCompleted);
  // The finished patch stops counting and is hidden as the hair surface, built inactive, takes its
  // place.
  SetCounting(_rollOnChangeCounterBehaviour.Get(), false);
  if (engine::paint::PaintSurface* patch = _hairRollOn.Get()) patch->gameObject().SetActive(false);
  if (engine::paint::PaintSurface* hair = _hairTool.Get()) hair->gameObject().SetActive(true);
  if (HairImplantCameraFollower* follower = _hairImplantCameraFollower.Get()) follower->Activate();
  StageDone(true);
}

void HairImplantGameplayManager::OnHairToolCompleted() {
  // No stage report here: the last stage is closed by FinishMiniGame below.
  StageDone(false);
  if (engine::paint::PaintSurface* hair = _hairTool.Get()) {
    if (auto* renderer = hair->GetComponent<engine::Renderer>()) {
      // Both tween callbacks outlive this method, so they hold the renderer weakly; white is only
      // the getter's answer once it has gone.
      engine::Weak<engine::Renderer> weak(renderer);
      engine::Tween::ColorOf(
          hair->gameObject(), [weak] { return weak ? weak->material().color() : engine::Color::white; },
          [weak](engine::Color c) {
            if (weak) weak->material().SetColor(c);
          },
          _hairTint, _tintSeconds);
    }
  }
  if (HairToolController* tool = _hairToolController.Get()) tool->Dispose();
  // The follower and the patient are looked up when the delay ends, through the flow handed to the
  // callback, not captured now.
  Common::After(*this, _cameraFinishDelay, [](HairImplantGameplayManager& flow) {
    if (HairImplantCameraFollower* follower = flow._hairImplantCameraFollower.Get()) follower->Deactivate();
    if (engine::Animator* patient = flow._patientAnimator.Get()) patient->SetTrigger(FinishTrigger);
  });
  // Called at once rather than inside the delayed call. With the defaults, the patient's trigger
  // at 0.65 seconds leaves 1.35 of the 2.0 second finish delay, enough for the 1.0 second clip.
  if (HairImplantMinigameManager* manager = HairImplantMinigameManager::Instance.Get())
    manager->FinishMiniGame(true, _finishDelay);
}

void HairImplantGameplayManager::ReportWiring(Common::WiringReport& report) {
  report.Need("_firstPlaster", static_cast<bool>(_firstPlaster));
  report.Need("_secondPlaster", static_cast<bool>(_secondPlaster));
  report.Need("_hairRollOnController", static_cast<bool>(_hairRollOnController));
  report.Need("_rollOnChangeCounterBehaviour", static_cast<bool>(_rollOnChangeCounterBehaviour));
  report.Need("_hairRollOn", static_cast<bool>(_hairRollOn));
  report.Need("_hairToolController", static_cast<bool>(_hairToolController));
  report.Need("_hairToolChangeCounterBehaviour", static_cast<bool>(_hairToolChangeCounterBehaviour));
  report.Need("_hairTool", static_cast<bool>(_hairTool));
  report.Need("_patientAnimator", static_cast<bool>(_patientAnimator));
  report.Need("_hairImplantCameraFollower", static_cast<bool>(_hairImplantCameraFollower));
}

}  // namespace MiniGames::HairImplant_Minigame::HairImplantScripts
