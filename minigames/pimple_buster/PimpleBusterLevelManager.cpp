/*
 * Leads a level through two stages, squeezing each pimple and then covering them all with cream.
 * In the first, the tool's events drive a loop of find, squeeze and search again until the
 * squeezed count reaches the total. StartSecondStage then retires the tool and, after a delay,
 * wakes the hints and the tube. The acne manager's completion event ends the level. Initialize
 * must come before StartFirstStage, as it sets the total and hides the pimples that stage shows.
 */
#include "minigames/pimple_buster/PimpleBusterLevelManager.h"

#include "minigames/common/DelayedCall.h"
#include "minigames/pimple_buster/AcneBehaviour.h"
#include "minigames/pimple_buster/AcneManager.h"
#include "minigames/pimple_buster/AcneToolBehaviour.h"
#include "minigames/pimple_buster/TubeBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts {

void PimpleBusterLevelManager::Initialize() {
  // Makes the level reachable through Instance, which the hints use to find the tube.
  StoreInstance(this);
  _currentAcneSqueezedCnt = 0;
  _isFirstAcneFound = false;
  AcneManager* acnes = _acneManager.Get();
  _totalAcneCount = acnes ? acnes->Initialize() : 0;
  // With no pimples, neither a find nor a covered hint can ever move the level on.
  if (_totalAcneCount == 0)
    engine::Debug::LogErrorFormat("PimpleBusterLevelManager {}: the level has no pimples; it cannot be finished",
                                  gameObject().name());
  if (AcneToolBehaviour* tool = _acneToolBehaviour.Get()) tool->Initialize();
  if (PimpleBusterScripts::TubeBehaviour* tube = TubeBehaviour()) tube->Initialize();
  if (acnes) acnes->OnAcneCompleted.Add(this, &PimpleBusterLevelManager::FinishLevel);
}

void PimpleBusterLevelManager::StartFirstStage() {
  if (AcneManager* acnes = _acneManager.Get()) acnes->ActivateFirstStep();
  AcneToolBehaviour* tool = _acneToolBehaviour.Get();
  if (!tool) return;
  tool->Activate();
  tool->OnAcneRemovalCompleted.Add(this, &PimpleBusterLevelManager::OnAcneSqueezed);
  tool->OnLevelAcneFound.Add(this, &PimpleBusterLevelManager::OnAcneFound);
}

void PimpleBusterLevelManager::ActivateSqueezing() {
  AcneToolBehaviour* tool = _acneToolBehaviour.Get();
  // Does nothing until a find has set _currBehaviour.
  AcneBehaviour* acne = _currBehaviour.Get();
  if (tool && acne) tool->ActivateSqueezing(*acne);
}

void PimpleBusterLevelManager::OnAcneFound(AcneBehaviour& acne, engine::Transform& /*acneTransform*/) {
  _currBehaviour = &acne;
  // The first find only announces itself and starts listening for a swipe; its squeeze is not
  // started here. Later finds go straight to the timer below.
  if (!_isFirstAcneFound) {
    _isFirstAcneFound = true;
    OnFirstAcneFound.Raise();
    if (GenericInputHandler* input = _inputManager.Get()) input->OnDrag.Add(this, &PimpleBusterLevelManager::OnDraggin);
    return;
  }
  // Gives the tool time to snap onto the pimple before the squeeze takes over.
  Common::After(*this, _snapWaitTime, [](PimpleBusterLevelManager& level) { level.ActivateSqueezing(); });
}

// Adds up downward drags only; an upward one is skipped and takes nothing back. The sum runs
// negative: with a _threshold of -1, a _stepSize of 0.01 and a sum starting at 0, three drags of
// -40 give -0.4, -0.8 and -1.2, and the third one passes. The handler is removed before the event,
// so the swipe is announced once.
void PimpleBusterLevelManager::OnDraggin(engine::PointerEventData& data) {
  if (data.delta.y > 0.0f) return;
  _swipeThreshold += data.delta.y * _stepSize;
  if (_threshold <= _swipeThreshold) return;
  if (GenericInputHandler* input = _inputManager.Get())
    input->OnDrag.Remove(this, &PimpleBusterLevelManager::OnDraggin);
  OnFirstSwipeDone.Raise();
}

// With three pimples, the first two squeezes send the tool searching again and the third starts
// the second stage.
void PimpleBusterLevelManager::OnAcneSqueezed() {
  ++_currentAcneSqueezedCnt;
  if (_currentAcneSqueezedCnt < _totalAcneCount) {
    if (AcneToolBehaviour* tool = _acneToolBehaviour.Get()) tool->ActivateSearching();
    return;
  }
  StartSecondStage();
}

void PimpleBusterLevelManager::StartSecondStage() {
  OnStageComplete.Raise();
  if (AcneToolBehaviour* tool = _acneToolBehaviour.Get()) {
    // The tool's events are dropped before it leaves, so nothing it raises on the way out can
    // restart the first stage.
    tool->OnLevelAcneFound.Remove(this, &PimpleBusterLevelManager::OnAcneFound);
    tool->OnAcneRemovalCompleted.Remove(this, &PimpleBusterLevelManager::OnAcneSqueezed);
    tool->Deactivate();
  }
  // The hints and the tube wake together after the delay, hints first, so they already take
  // contacts when the tube is activated.
  Common::After(*this, _delayTime, [](PimpleBusterLevelManager& level) {
    if (AcneManager* acnes = level._acneManager.Get()) acnes->ActivateSecondStage();
    if (PimpleBusterScripts::TubeBehaviour* tube = level.TubeBehaviour()) tube->Activate();
  });
}

// The tube is sent off at once, while OnCompleted waits for _delayTime.
void PimpleBusterLevelManager::FinishLevel() {
  if (PimpleBusterScripts::TubeBehaviour* tube = TubeBehaviour()) tube->Deactivate();
  Common::After(*this, _delayTime, [](PimpleBusterLevelManager& level) { level.OnCompleted.Raise(); });
}

void PimpleBusterLevelManager::ReportWiring(Common::WiringReport& report) {
  report.Need("_acneToolBehaviour", static_cast<bool>(_acneToolBehaviour));
  report.Need("_tubeBehaviour", static_cast<bool>(_tubeBehaviour));
  report.Need("_acneManager", static_cast<bool>(_acneManager));
  report.Need("_inputManager", static_cast<bool>(_inputManager));
}

}  // namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts
