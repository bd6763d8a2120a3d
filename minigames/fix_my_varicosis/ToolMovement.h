#pragma once
// The one design both tools of the game move by: a drag moves a raw target in
// the tool's local space (finger x along local z, finger y along local x, each
// with its own step and bounds), and the visible model closes a share of the
// gap to it every frame.
#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/input/PointerEventData.h"

namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts {

struct ToolMovementSettings {
  float _xStepSize = 0.005f;  // local units per screen pixel
  float _yStepSize = 0.005f;
  float _xMin = -1.0f;  // bounds of the target's local z
  float _xMax = 1.0f;
  float _yMin = -1.0f;  // bounds of its local x
  float _yMax = 1.0f;
  float _smoothSpeed = 10.0f;  // per second
};

class ToolMovement : public engine::Component, public ToolMovementSettings, public Common::WiredComponent {
 public:
  engine::Weak<engine::Transform> _modelTransform;
  engine::Weak<engine::Transform> _targetTransform;

  // Every frame while the object is active.
  engine::Event<> OnUpdate;

  engine::Transform* ModelTransform() const { return _modelTransform.Get(); }

  void Control_Activate();
  void Control_DeActivate();
  virtual void Control_OnDrag(engine::PointerEventData& data);

  void Update() override { OnUpdate.Raise(); }
  void ReportWiring(Common::WiringReport& report) override;

 private:
  void Control_Update();

  engine::Vector3 _targetPos{0.0f, 0.0f, 0.0f};
};

class ShaverMovement : public ToolMovement {
 public:
  // Each drag's vertical delta, before the target moves.
  engine::Event<float> OnDrag;

  void Control_OnDrag(engine::PointerEventData& data) override {
    OnDrag.Raise(data.delta.y);
    ToolMovement::Control_OnDrag(data);
  }
};

class NeedleMovement : public ToolMovement {};

}  // namespace MiniGames::FixMyVaricosis_Minigame::FixMyVaricosisScripts
