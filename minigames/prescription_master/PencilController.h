#pragma once
// The pencil: slides in, then follows the finger's drags over the page (x with
// the horizontal drag, z with the vertical one), drawing with its painter; any
// trigger it touches is the drawing area's edge. After a page it lifts, moves
// aside and comes down again for the next.
#include "minigames/common/DragTool.h"
#include "minigames/prescription_master/PrescriptionMasterSettings.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/physics/Collider.h"

namespace MiniGames::PrescriptionMaster_Minigame::PrescriptionMasterScripts {

class PencilController : public Common::DragToolController, public PencilControllerSettings {
 public:
  // ---- set with the scene ----
  engine::Weak<engine::Collider> _collider;
  engine::Weak<engine::GameObject> _painter;
  float _rollOnSpeed = 1.0f;  // not read

  engine::Event<bool> PenEdgeCollision;

  PencilController();

  // The entrance, then Initialize.
  void Starting();
  // Takes the finger without an entrance: the painter and the collider on.
  void Initialize() override;
  void TakeControlFromUser();
  void Dispose() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void ReportWiring(Common::WiringReport& report) override;

  bool Following() const { return DragTool::_enabled; }

 protected:
  void OnArrived() override;
  void OnMoved(engine::PointerEventData& data) override;

 private:
  float _lastPositionX = 0.0f;
  float _lastPositionZ = 0.0f;
  int _stageCounter = 0;
};

// The pencil's behaviour; its initialisation has nothing to do.
class PencilBehaviour : public engine::Component {
 public:
  PencilBehaviour() : Component(NoUpdates{}) {}
  void Initialize() {}
};

}  // namespace MiniGames::PrescriptionMaster_Minigame::PrescriptionMasterScripts
