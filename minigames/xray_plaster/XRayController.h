#pragma once
// The X-ray device's movement: drags move an unsmoothed target within bounds
// by the finger's pixels times a step per axis, and each frame the visible
// device closes a share of the gap to it.
#include "minigames/common/Wiring.h"
#include "minigames/xray_plaster/XRayPlasterSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/input/PointerEventData.h"

namespace MiniGames::XRayPlaster_Minigame::XRayPlasterScripts {

class XRayController : public engine::Component, public XRayControllerSettings, public Common::WiredComponent {
 public:
  // ---- set with the scene ----
  engine::Weak<engine::Transform> _modelTransform;
  engine::Weak<engine::Transform> _targetTransform;

  engine::Event<> OnUpdate;  // every frame

  void Update() override { OnUpdate.Raise(); }

  void Control_Activate();
  void Control_DeActivate();
  void Control_OnDrag(engine::PointerEventData& data);
  void Control_Update();
  void ReportWiring(Common::WiringReport& report) override;

  engine::Vector3 TargetPosition() const { return _targetPos; }

 private:
  engine::Vector3 _targetPos{0.0f, 0.0f, 0.0f};
};

}  // namespace MiniGames::XRayPlaster_Minigame::XRayPlasterScripts
