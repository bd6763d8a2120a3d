#pragma once
// The burning torch: a drag tool moved over the floor (x with the finger's x,
// z with its y) that slides in along x; a touch lights it (flame, melt painter
// and the flame's trigger), letting go puts it out. A finger already down when
// it arrives lights it at once.
#include "minigames/common/DragTool.h"
#include "minigames/ice_hypothermia/IceHypothermiaSettings.h"
#include "platform/engine/Object.h"
#include "platform/paint/PaintBrush.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"

namespace MiniGames::IceHypothermia_Minigame::IceHypothermiaScripts {

class FireTorchController : public Common::DragToolController, public FireTorchSettings {
 public:
  FireTorchController()
      : DragToolController(Common::DragAxes::Two(Common::DragSpace::World, Common::DragAxes::Axis::X, 1.0f,
                                                 Common::DragAxes::Axis::Z, 1.0f)) {}

  engine::Weak<engine::ParticleSystem> _fire;
  engine::Weak<engine::paint::PaintBrush> _painter;
  engine::Weak<engine::Collider> _collider;

  bool Lit() const { return _lit; }

  void OnObjectSelected(engine::PointerEventData& data) override;
  void OnObjectRelease(engine::PointerEventData& data) override;

  void ReportWiring(Common::WiringReport& report) override;

 protected:
  void OnArrived() override;

 private:
  void Light();
  void PutOut();

  bool _lit = false;
};

}  // namespace MiniGames::IceHypothermia_Minigame::IceHypothermiaScripts
