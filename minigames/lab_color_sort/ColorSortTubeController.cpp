/*
 * Turns taps into a selection shared by all tubes and into a chain of tweens that carries out a
 * pour. The tapped target drives the chain: it rises, the lifted tube travels to it and pours
 * through its ColorSortTubeBehaviour, and PourEnded sends both back. The three events are raised
 * on the target, so a listener has to subscribe to each tube. The selection is held until the
 * source has travelled back.
 */
#include "minigames/lab_color_sort/ColorSortTubeController.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/lab_color_sort/ColorSortTubeBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

namespace MiniGames::LabColorSort_Minigame::LabColorSortScripts {

using engine::Tween;
using MiniGameSystem::Managers::VibrationManager;
using Tube = engine::Weak<ColorSortTubeController>;

ColorSortTubeBehaviour* ColorSortTubeController::FirstTube() const {
  ColorSortTubeController* lifted = Selected();
  return lifted ? lifted->_tubeBehaviour.Get() : nullptr;
}

// Must run while the tube is at rest, as later moves return to this local position.
void ColorSortTubeController::Init() { _startPosition = transform().localPosition(); }

void ColorSortTubeController::SetActiveInputs(bool active) {
  if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(active);
}

void ColorSortTubeController::OnObjectSelected(engine::PointerEventData& /*data*/) {
  ColorSortTubeBehaviour* own = SecondTube();
  // A completed tube ignores taps, so it can be neither lifted nor poured into.
  if (!own || own->IsTubeFilled()) return;
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Selection);
  ColorSortTubeController* lifted = Selected();
  if (!lifted) {
    statics->_selected = this;
    Lift();
    return;
  }
  ColorSortTubeBehaviour* first = FirstTube();
  if (lifted == this || !first) {
    LowerSelected();
    return;
  }
  first->SetFillTubeRef(own);
  // Both tubes are refreshed because the check below compares their top colours.
  first->UpdateTopColorsValues();
  own->UpdateTopColorsValues();
  // An empty tube has nothing to pour, whatever top colour it showed last.
  if (first->numberOfColorsInBottle <= 0 || !own->FillBottleCheck(first->topColor)) {
    LowerSelected();
    return;
  }
  // From the go-ahead to the end of the pour no tap reaches any tube.
  OnFillStarted.Raise();
  ReceivePour(*lifted);
}

engine::TweenDescr ColorSortTubeController::Lift() {
  return Tween::MoveLocalY(gameObject(), _selectedPositionY, _selectedMoveTime);
}

void ColorSortTubeController::LowerSelected() {
  // The tween needs the selected tube, so the selection is cleared after it starts.
  if (ColorSortTubeController* lifted = Selected())
    Tween::MoveLocal(lifted->gameObject(), lifted->_startPosition, lifted->_selectedMoveTime);
  statics->_selected.Reset();
}

void ColorSortTubeController::ReceivePour(ColorSortTubeController& lifted) {
  // The callbacks hold weak references instead of raw pointers, so if either tube is destroyed
  // between steps the chain stops there.
  const Tube self(this);
  const Tube source(&lifted);
  Lift().SetOnComplete([self, source] {
    ColorSortTubeController* target = self.Get();
    ColorSortTubeController* from = source.Get();
    if (!target || !from) return;
    // A world position, unlike _startPosition, and taken once the source is already lifted. The
    // way back therefore goes to this raised point first and then down to the rest position.
    from->_moveStartPosition = from->transform().position();
    // Without a pouring place the source goes to the target's own position.
    engine::Transform* place = target->_targetMovePos.Get();
    Tween::Move(from->gameObject(), place ? place->position() : target->transform().position(), from->_moveTime)
        .SetOnComplete([self, source] {
          ColorSortTubeController* target = self.Get();
          ColorSortTubeController* from = source.Get();
          ColorSortTubeBehaviour* liquid = from ? from->_tubeBehaviour.Get() : nullptr;
          if (!target || !liquid) return;
          liquid->StartColorTransfer(
              [self, source] {
                if (self && source) self->PourEnded(*source.Get());
              },
              [self] {
                if (self) self->OnTubeFilled.Raise();
              });
        });
  });
}

void ColorSortTubeController::PourEnded(ColorSortTubeController& lifted) {
  if (ColorSortTubeBehaviour* liquid = lifted._tubeBehaviour.Get()) liquid->UpdateTopColorsValues();
  if (ColorSortTubeBehaviour* own = SecondTube()) own->UpdateTopColorsValues();
  // The target starts down at once, alongside the source's journey back; neither waits for the
  // other.
  Tween::MoveLocal(gameObject(), _startPosition, _selectedMoveTime);
  const Tube self(this);
  const Tube source(&lifted);
  Tween::Move(lifted.gameObject(), lifted._moveStartPosition, lifted._moveTime).SetOnComplete([self, source] {
    VibrationManager::Vibrate(VibrationManager::HapticTypes::RigidImpact);
    if (ColorSortTubeController* from = source.Get())
      Tween::MoveLocal(from->gameObject(), from->_startPosition, from->_selectedMoveTime);
    // Raised as the source starts its last drop, not when it lands, so listeners can let taps
    // through while that short move is still running.
    if (ColorSortTubeController* target = self.Get()) target->OnFillEnd.Raise();
    statics->_selected.Reset();
  });
}

void ColorSortTubeController::ReportWiring(Common::WiringReport& report) {
  report.Need("_tubeBehaviour", static_cast<bool>(_tubeBehaviour));
  report.Need("_collider", static_cast<bool>(_collider));
  report.Need("_targetMovePos", static_cast<bool>(_targetMovePos));
}

}  // namespace MiniGames::LabColorSort_Minigame::LabColorSortScripts
