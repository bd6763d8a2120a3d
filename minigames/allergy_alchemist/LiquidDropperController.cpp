/*
 * Defines how the pipette follows the finger, and the bounds that hold it in one of two depth
 * planes. Starting slides it in and then begins the inherited drag; the two ChangeZ methods swap
 * the height range and plane together.
 */
#include "minigames/allergy_alchemist/LiquidDropperController.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

namespace MiniGames::AllergyAlchemist_Minigame::AllergyAlchemistScripts {

using Common::DragAxes;
using Common::DragSpace;

LiquidDropperController::LiquidDropperController()
    : DragToolController(DragAxes::Three(DragSpace::Local, {1.0f, 0.0f, -6.0f}, {0.0f, 1.0f, 0.0f}),
                         {Common::TiltForm::Tweaked, Common::TiltTiming::WhileEnabled, DragSpace::World}) {}

void LiquidDropperController::Starting() {
  engine::Weak<LiquidDropperController> self(this);
  Common::SlideIn(gameObject(), _entrance, [self] {
    if (self) self->Initialize();
  });
}

void LiquidDropperController::ChangeZToForward() {
  _yMin = _frontYMin;
  _yMax = _frontYMax;
  // Equal z bounds leave a single allowed depth, which cancels the backward push of the sideways
  // drag.
  _zMin = _frontZ;
  _zMax = _frontZ;
}

void LiquidDropperController::ChangeZToBack() {
  _yMin = _backYMin;
  _yMax = _backYMax;
  _zMin = _backZ;
  _zMax = _backZ;
}

void LiquidDropperController::Dispose() {
  // Only moves the pipette out; ending the drag is left to TakeControlFromUser.
  if (engine::GameObject* pipette = _movingObject.Get()) engine::Tween::MoveLocalX(*pipette, _disposeX, _disposeTime);
}

}  // namespace MiniGames::AllergyAlchemist_Minigame::AllergyAlchemistScripts
