#pragma once
// Judges a page each frame while drawing: a success once enough of the shape
// is painted (confirmed after a moment, and again while the finger stays
// down), a failure once too much paper outside it is painted or the pencil
// touches the edge. A page gets one verdict: the first.
#include <vector>

#include "core/input/GenericInputHandler.h"
#include "minigames/common/Wiring.h"
#include "minigames/prescription_master/PrescriptionMasterSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/paint/ChangeCounter.h"

namespace MiniGames::PrescriptionMaster_Minigame::PrescriptionMasterScripts {

class PencilController;

class DrawingCorrectionChecker : public engine::Component,
                                 public DrawingCorrectionCheckerSettings,
                                 public Common::WiredComponent {
 public:
  // ---- set with the scene: the current page's counters and thresholds, then the following pages' ----
  engine::Weak<engine::paint::ChangeCounter> _paperPainterCount;
  engine::Weak<engine::paint::ChangeCounter> _drawingPainterCounter;
  float _outsideDrawTreshold = 0.0f;
  float _shapeDrawTreshold = 0.0f;
  std::vector<float> _outsideDrawTresholdArray;
  std::vector<float> _shapeDrawTresholdArray;
  std::vector<engine::Weak<engine::paint::ChangeCounter>> _drawingPainterCounterArray;
  std::vector<engine::Weak<engine::paint::ChangeCounter>> _paperPainterCounterArray;
  std::vector<engine::Weak<engine::paint::ChangeCounter>> _exactDrawTreshold;  // not read
  engine::Weak<PencilController> _pencilController;
  engine::Weak<GenericInputHandler> _inputManager;

  engine::Event<bool> OnUserFinishedDrwaing;

  void Initialize();
  void Disable();
  void FinishStage(bool success);
  void UpdatePageAndShape();
  void Update() override;
  void ReportWiring(Common::WiringReport& report) override;

  bool IsEnabled() const { return _isEnabled; }
  int UpdateCounter() const { return _updateCounter; }

 private:
  void OnSelected(engine::PointerEventData& data);
  void OnReleased(engine::PointerEventData& data);
  void ConfirmSuccess();
  int ShapeCount() const;

  bool _isEnabled = false;
  bool _isHolding = false;
  // This page has had its verdict; later ones (an edge touched while a success is confirmed) are not heard.
  bool _judged = false;
  int _updateCounter = 0;
};

}  // namespace MiniGames::PrescriptionMaster_Minigame::PrescriptionMasterScripts
