/*
 * Chains the level's stages through events. Init waits, starts the phoropter and subscribes;
 * OnLensFound closes it and brings in the hammer; OnGlassClean sends the hammer away and brings
 * the case; GlassFit counts lenses and ends the level on the last one. The phoropter and the
 * hammer are given the same input handler, so the first is disposed before the second is set up.
 */
#include "minigames/eye_test/EyeTestLevelManager.h"

#include <utility>

#include "core/config/FeedbackType.h"
#include "minigames/common/DelayedCall.h"
#include "minigames/eye_test/EyeTestMinigameManager.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"

namespace MiniGames::EyeTest_Minigame::EyeTestScripts {

namespace {

// Asked for twice in a level, after the lens and after the hammer, so 2 × 50 = 100; a fitted lens
// is reported without pay.
constexpr int StageScore = 50;

EyeTestMinigameManager* Manager() { return EyeTestMinigameManager::Instance.Get(); }

// A stage is over: its report, then its money with the base's default feedback.
void StageDone(bool paid) {
  // Without a manager the stages still follow one another, only unreported and unpaid.
  EyeTestMinigameManager* manager = Manager();
  if (!manager) return;
  manager->StageCompleted(true);
  if (paid) manager->GainScore(StageScore, {});
}

}  // namespace

// The callback runs only after a slide, so without a parent the lenses are never set up.
void EyeTestLevelManager::GlassesCase::Init(std::function<void()> onComplete) {
  engine::GameObject* parent = _parent.Get();
  if (!parent) return;
  engine::Tween::Move(*parent, _initPosition, _initTime).SetOnComplete(std::move(onComplete));
}

void EyeTestLevelManager::Init(GenericInputHandler& inputHandler) {
  _inputHandler = &inputHandler;
  const EyeTestSunglassesBehaviour* sunglasses = _sunglassesBehaviour.Get();
  // The hammer compares its count with the total only after a hit, when the count is at least 1,
  // so a total of 0 can never be met.
  if (sunglasses && sunglasses->GetBrokenParts() == 0)
    engine::Debug::LogError("EyeTestLevelManager: the sunglasses have no broken pieces; the hammer stage cannot end");
  if (_glasses.empty()) engine::Debug::LogError("EyeTestLevelManager: no new lenses; the glasses stage cannot end");
  // The parts are looked up after the wait, not before, so one that disappears in the meantime is
  // noticed.
  Common::After(*this, _enterAnimWaitTime, [](EyeTestLevelManager& level) {
    EyeTestPhoropterController* phoropter = level._phoropterController.Get();
    EyeTestHammerController* hammer = level._hammerController.Get();
    GenericInputHandler* input = level._inputHandler.Get();
    // Everything is checked before the first stage starts, so the phoropter never runs without a
    // hammer stage to follow it.
    if (!phoropter || !hammer || !hammer->HammerBehaviour() || !input) {
      engine::Debug::LogError("EyeTestLevelManager: the level set-up lacks its phoropter, hammer or input");
      return;
    }
    if (EyeTestWomanBehaviour* woman = level._woman.Get()) woman->PlayWomanAnim(WomanState::PhoropterIdle);
    phoropter->Init(*input, level._sunglasses.Get());
    phoropter->OnCorrectLens.Add(&level, &EyeTestLevelManager::OnLensFound);
    // Subscribed long before the hammer slides in; the event cannot come earlier than a knocked
    // piece.
    hammer->HammerBehaviour()->OnGlassCleaned.Add(&level, &EyeTestLevelManager::OnGlassClean);
  });
}

void EyeTestLevelManager::OnLensFound() {
  StageDone(true);
  if (EyeTestPhoropterController* phoropter = _phoropterController.Get()) phoropter->Dispose();
  EyeTestSunglassesBehaviour* sunglasses = _sunglassesBehaviour.Get();
  if (sunglasses) sunglasses->Init();
  EyeTestCamBehaviour* cam = _camBehaviour.Get();
  if (cam) cam->BreakTransitionAnim();
  if (EyeTestWomanBehaviour* woman = _woman.Get()) woman->PlayWomanAnim(WomanState::Idle);
  EyeTestHammerController* hammer = _hammerController.Get();
  GenericInputHandler* input = _inputHandler.Get();
  // The camera is required here because the hammer's Init takes it by reference. The piece count
  // is read now but reaches the hammer's head only when the slide-in ends.
  if (hammer && input && cam) hammer->Init(*input, sunglasses ? sunglasses->GetBrokenParts() : 0, *cam);
}

void EyeTestLevelManager::OnGlassClean() {
  if (EyeTestHammerController* hammer = _hammerController.Get()) hammer->Dispose();
  StageDone(true);
  engine::Weak<EyeTestLevelManager> self(this);
  // The lenses wait for the case to arrive, because each one records its current place as the
  // place to return to. The weak reference covers the level going away during the slide.
  _case.Init([self] {
    EyeTestLevelManager* level = self.Get();
    if (!level) return;
    for (const auto& glass : level->_glasses) {
      EyeTestGlassController* lens = glass.Get();
      if (!lens) continue;
      lens->Init();
      lens->OnGlassFit.Add(level, &EyeTestLevelManager::GlassFit);
    }
  });
}

void EyeTestLevelManager::GlassFit() {
  StageDone(false);
  ++_glassCounter;
  // With two lenses the first fit makes the counter 1 and returns; the second makes it 2 and goes
  // on. The size includes null entries, so the list must hold only real lenses.
  if (_glassCounter < static_cast<int>(_glasses.size())) return;
  engine::Weak<EyeTestLevelManager> self(this);
  if (EyeTestSunglassesBehaviour* sunglasses = _sunglassesBehaviour.Get())
    sunglasses->Dispose([self] {
      if (EyeTestLevelManager* level = self.Get()) level->Swap();
    });
  if (EyeTestCamBehaviour* cam = _camBehaviour.Get()) cam->FinishAnim();
  if (EyeTestWomanBehaviour* woman = _woman.Get()) woman->PlayWomanAnim(WomanState::Finish);
  if (EyeTestMinigameManager* manager = Manager()) manager->Finish();
}

// Shows the repaired pair by switching objects: the worn sunglasses appear, their broken cells go
// and the clean glasses take their place. Null entries are skipped.
void EyeTestLevelManager::Swap() {
  if (engine::GameObject* worn = _sunglasses.Get()) worn->SetActive(true);
  for (const auto& cell : _brokenCells)
    if (engine::GameObject* object = cell.Get()) object->SetActive(false);
  for (const auto& glass : _cleanGlasses)
    if (engine::GameObject* object = glass.Get()) object->SetActive(true);
}

void EyeTestLevelManager::ReportWiring(Common::WiringReport& report) {
  report.Need("_phoropterController", static_cast<bool>(_phoropterController));
  report.Need("_hammerController", static_cast<bool>(_hammerController));
  report.Need("_sunglassesBehaviour", static_cast<bool>(_sunglassesBehaviour));
  // NeedAll takes the whole list, since GlassFit relies on its size as well as on its lenses.
  report.NeedAll("_glasses", _glasses);
  report.Need("_woman", static_cast<bool>(_woman));
  report.Need("_camBehaviour", static_cast<bool>(_camBehaviour));
  report.Need("_sunglasses", static_cast<bool>(_sunglasses));
  report.NeedAll("_brokenCells", _brokenCells);
  report.NeedAll("_cleanGlasses", _cleanGlasses);
  report.Need("_case._parent", static_cast<bool>(_case._parent));
}

}  // namespace MiniGames::EyeTest_Minigame::EyeTestScripts
