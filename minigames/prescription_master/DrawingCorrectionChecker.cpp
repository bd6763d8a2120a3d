/*
 * Compares the paint counters with the page's thresholds each frame and turns the first result
 * into one event. Initialize opens a page for judging and subscribes to the pencil and the input;
 * both verdicts pass through FinishStage, which loads the next page's counters and ends in
 * Disable. A success takes a detour through ConfirmSuccess, so its event comes later than a
 * failure's. Initialize must be called again before another page is judged.
 */
#include "minigames/prescription_master/DrawingCorrectionChecker.h"

#include <cstddef>

#include "minigames/common/DelayedCall.h"
#include "minigames/prescription_master/PencilController.h"
#include "platform/engine/Log.h"

namespace MiniGames::PrescriptionMaster_Minigame::PrescriptionMasterScripts {

void DrawingCorrectionChecker::Initialize() {
  _isEnabled = true;
  _judged = false;
  if (PencilController* pencil = _pencilController.Get())
    pencil->PenEdgeCollision.Add(this, &DrawingCorrectionChecker::FinishStage);
  if (GenericInputHandler* input = _inputManager.Get()) {
    input->OnSelect.Add(this, &DrawingCorrectionChecker::OnSelected);
    input->OnRelease.Add(this, &DrawingCorrectionChecker::OnReleased);
  }
}

void DrawingCorrectionChecker::Disable() {
  _isEnabled = false;
  if (PencilController* pencil = _pencilController.Get())
    pencil->PenEdgeCollision.Remove(this, &DrawingCorrectionChecker::FinishStage);
  if (GenericInputHandler* input = _inputManager.Get()) {
    input->OnSelect.Remove(this, &DrawingCorrectionChecker::OnSelected);
    input->OnRelease.Remove(this, &DrawingCorrectionChecker::OnReleased);
  }
}

void DrawingCorrectionChecker::OnSelected(engine::PointerEventData& /*data*/) { _isHolding = true; }
void DrawingCorrectionChecker::OnReleased(engine::PointerEventData& /*data*/) { _isHolding = false; }

// A missing counter reads as 0, which passes no threshold of zero or more.
int DrawingCorrectionChecker::ShapeCount() const {
  const engine::paint::ChangeCounter* shape = _drawingPainterCounter.Get();
  return shape ? shape->Count() : 0;
}

void DrawingCorrectionChecker::Update() {
  if (!_isEnabled) return;
  // The shape is checked before the paper, so a frame that crosses both limits is a success. The
  // comparison is strict: with a threshold of 100, a count of 100 is not enough and 101 is.
  if (static_cast<float>(ShapeCount()) > _shapeDrawTreshold) {
    FinishStage(true);
    return;
  }
  const engine::paint::ChangeCounter* paper = _paperPainterCount.Get();
  if (paper && static_cast<float>(paper->Count()) > _outsideDrawTreshold) FinishStage(false);
}

void DrawingCorrectionChecker::FinishStage(bool success) {
  if (_judged) return;
  _judged = true;
  if (success) {
    // This stops Update from polling but keeps the subscriptions, because ConfirmSuccess still
    // needs OnSelected and OnReleased to keep _isHolding current.
    _isEnabled = false;
    Common::After(*this, _confirmSeconds, [](DrawingCorrectionChecker& checker) { checker.ConfirmSuccess(); });
    return;
  }
  OnUserFinishedDrwaing.Raise(false);
  UpdatePageAndShape();
  Disable();
}

void DrawingCorrectionChecker::ConfirmSuccess() {
  // The wait repeats only while the finger is down and the count is back at or below the
  // threshold. Once the finger is up, the success stands whatever the count is.
  if (_isHolding && !(static_cast<float>(ShapeCount()) > _shapeDrawTreshold)) {
    Common::After(*this, _confirmSeconds, [](DrawingCorrectionChecker& checker) { checker.ConfirmSuccess(); });
    return;
  }
  // Disabling before the event means that an Initialize called by a listener is not undone here.
  Disable();
  OnUserFinishedDrwaing.Raise(true);
  UpdatePageAndShape();
}

void DrawingCorrectionChecker::UpdatePageAndShape() {
  // The lists hold the pages after the first, so the first verdict loads entry 0 and the second
  // entry 1; later verdicts change nothing.
  if (_updateCounter > 1) return;
  const auto i = static_cast<std::size_t>(_updateCounter);
  // All four lists must have the entry, so counters and thresholds from different pages are never
  // mixed.
  if (i < _paperPainterCounterArray.size() && i < _drawingPainterCounterArray.size() &&
      i < _outsideDrawTresholdArray.size() && i < _shapeDrawTresholdArray.size()) {
    _paperPainterCount = _paperPainterCounterArray[i];
    _drawingPainterCounter = _drawingPainterCounterArray[i];
    _outsideDrawTreshold = _outsideDrawTresholdArray[i];
    _shapeDrawTreshold = _shapeDrawTresholdArray[i];
  } else {
    engine::Debug::LogErrorFormat("DrawingCorrectionChecker: no page {} in the scene's lists; the page stays", i);
  }
  // The counter advances even when the entry was lacking, so the next verdict tries the following
  // entry.
  ++_updateCounter;
}

void DrawingCorrectionChecker::ReportWiring(Common::WiringReport& report) {
  report.Need("_paperPainterCount", static_cast<bool>(_paperPainterCount));
  report.Need("_drawingPainterCounter", static_cast<bool>(_drawingPainterCounter));
  report.NeedAll("_drawingPainterCounterArray", _drawingPainterCounterArray);
  report.NeedAll("_paperPainterCounterArray", _paperPainterCounterArray);
  report.Need("_pencilController", static_cast<bool>(_pencilController));
  report.Need("_inputManager", static_cast<bool>(_inputManager));
}

}  // namespace MiniGames::PrescriptionMaster_Minigame::PrescriptionMasterScripts
