#pragma once
// The plaster: once both tapes are peeled it turns to the work area and can be
// dragged; held on the wound it wraps itself over it.
#include "minigames/bug_therapy/MedicalToolControllerBase.h"
#include "minigames/bug_therapy/RemovableTape.h"
#include "minigames/common/DragTool.h"
#include "platform/engine/Object.h"
#include "platform/input/PointerEventData.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts {

class PlasterController : public MedicalToolControllerBase, public Common::DragTool {
 public:
  void ReportWiring(Common::WiringReport& report) override {
    DragTool::ReportWiring(report);
    report.Need("_removableTape", static_cast<bool>(_removableTape));
    report.Need("_plasterBand", static_cast<bool>(_plasterBand));
  }

  engine::Weak<RemovableTape> _removableTape;
  // Its first blend shape wraps the band.
  engine::Weak<engine::SkinnedMeshRenderer> _plasterBand;

  void Start() override;
  void Initialize() override;
  void Dispose() override;
  void Update() override;

  // The band wraps over the wound; once.
  void Apply();
  // The band settles after the wound closes.
  void OnHealing();
  // Both tapes are off: the plaster turns to the work area and becomes draggable.
  void PostInitialize();

  bool IsApplied() const { return _applied; }

 private:
  void OnDragged(engine::PointerEventData& data);
  void OnSelected(engine::PointerEventData& data);
  void OnReleased(engine::PointerEventData& data);

  bool _applied = false;
};

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts
