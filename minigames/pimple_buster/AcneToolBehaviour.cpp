/*
 * Switches one tool between searching and squeezing. Activate slides it to its working place and
 * then starts the search; a found pimple ends the search and draws the tool onto it. The squeeze
 * starts only when the owner calls ActivateSqueezing, and its end is passed on as
 * OnAcneRemovalCompleted. The owner then asks for another search or sends the tool away. Each
 * round adds its subscriptions and takes them off again.
 */
#include "minigames/pimple_buster/AcneToolBehaviour.h"

#include "minigames/common/ToolSlide.h"
#include "minigames/pimple_buster/AcneBehaviour.h"
#include "minigames/pimple_buster/SearchingMovement.h"
#include "minigames/pimple_buster/SqueezingMovement.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tween.h"

namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts {

void AcneToolBehaviour::Initialize() {
  gameObject().SetActive(false);
  if (SqueezingMovement* squeeze = squeezing.Get()) squeeze->Initialize();
  if (SearchingMovement* search = _searching.Get()) search->Initialize();
}

void AcneToolBehaviour::Activate() {
  engine::Transform* place = _acneToolTransform.Get();
  // With no working place set, the tool just appears where it stands and the search is not started
  // from here.
  if (!place) {
    gameObject().SetActive(true);
    return;
  }
  engine::Weak<AcneToolBehaviour> self(this);
  Common::SlideInTo(gameObject(), place->position(), _activateTime, [self] {
    AcneToolBehaviour* tool = self.Get();
    if (!tool) return;
    // The slide aimed at the place as it was when it began; reading it again puts the tool right
    // even if the place has moved since.
    if (engine::Transform* at = tool->_acneToolTransform.Get()) tool->transform().SetPosition(at->position());
    tool->ActivateSearching();
  });
}

void AcneToolBehaviour::ActivateSearching() {
  SearchingMovement* search = _searching.Get();
  if (!search) return;
  search->Activate();
  search->OnAcneFound.Add(this, &AcneToolBehaviour::OnAcneFound);
}

// Takes off the handler that ActivateSearching added, since each new search adds it again and one
// find should be handled once. The search stops before the snap, so the two do not both steer the
// tool.
void AcneToolBehaviour::OnAcneFound(AcneBehaviour& acne, engine::Transform& acneTransform) {
  OnLevelAcneFound.Raise(acne, acneTransform);
  if (SearchingMovement* search = _searching.Get()) {
    search->OnAcneFound.Remove(this, &AcneToolBehaviour::OnAcneFound);
    search->Deactivate();
  }
  // A pimple at z 0.5 has the tool stop at z 0.4.
  const engine::Vector3 at = acneTransform.position();
  engine::Tween::Move(gameObject(), {at.x, at.y, at.z - SnapInFront}, _snapTime);
}

void AcneToolBehaviour::ActivateSqueezing(AcneBehaviour& acne) {
  SqueezingMovement* squeeze = squeezing.Get();
  if (!squeeze) return;
  squeeze->Activate(acne);
  squeeze->OnAcneSqueezeCompleted.Add(this, &AcneToolBehaviour::OnAcneSqueezeCompleted);
}

// The squeeze is shut down before the event goes out, because the level manager may answer it by
// starting the next search at once.
void AcneToolBehaviour::OnAcneSqueezeCompleted() {
  if (SqueezingMovement* squeeze = squeezing.Get()) {
    squeeze->Deactivate();
    squeeze->OnAcneSqueezeCompleted.Remove(this, &AcneToolBehaviour::OnAcneSqueezeCompleted);
  }
  OnAcneRemovalCompleted.Raise();
}

void AcneToolBehaviour::Deactivate() {
  // The target is relative to where the tool is now: from x 0.3 it leaves for x 1.1.
  const Common::ToolSlide exit{.axis = Common::ToolSlide::Axis::X,
                               .to = transform().position().x + ExitDistance,
                               .duration = _deactivateTime,
                               .ease = engine::EaseType::InBack};
  engine::Weak<AcneToolBehaviour> self(this);
  // Both movements are stopped only once the tool is out, whichever of them was last in use.
  Common::SlideOut(gameObject(), exit, [self] {
    AcneToolBehaviour* tool = self.Get();
    if (!tool) return;
    if (SearchingMovement* search = tool->_searching.Get()) search->Deactivate();
    if (SqueezingMovement* squeeze = tool->squeezing.Get()) squeeze->Deactivate();
  });
}

void AcneToolBehaviour::ReportWiring(Common::WiringReport& report) {
  report.Need("squeezing", static_cast<bool>(squeezing));
  report.Need("_searching", static_cast<bool>(_searching));
  report.Need("_acneToolTransform", static_cast<bool>(_acneToolTransform));
}

}  // namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts
