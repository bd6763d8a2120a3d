#pragma once
// The bandage section: the roll rides the bandage path, the laid bandage grows
// behind it, and at each stop point it waits, with a tap prompt, until the
// player taps; at the path's end the game ends.
#include "core/input/GenericInputHandler.h"
#include "minigames/common/Wiring.h"
#include "minigames/xray_plaster/XRayPlasterSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/input/PointerEventData.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplineTube.h"

namespace MiniGames::XRayPlaster_Minigame::XRayPlasterScripts {

class PlasterController : public engine::Component, public PlasterControllerSettings, public Common::WiredComponent {
 public:
  // ---- set with the scene ----
  engine::Weak<GenericInputHandler> _inputHandler;
  engine::Weak<engine::spline::SplineFollower> _follower;
  engine::Weak<engine::spline::SplineTube> _tubeGenerator;
  engine::Weak<engine::SkinnedMeshRenderer> _rollRenderer;
  engine::Weak<engine::GameObject> _followerIndicatorObject;

  engine::Event<> OnUpdate;  // every frame

  void Update() override { OnUpdate.Raise(); }

  void Control_Enabled();
  void Control_Disabled();
  void Control_Update();
  void SetRollBlend(double percent);
  void OnTap(engine::PointerEventData& data);
  // Called by the path's stop points and by the follower's end.
  void SetFollowerSpeedZero();
  void OnFollowerReachedFinish();
  void ReportWiring(Common::WiringReport& report) override;
};

}  // namespace MiniGames::XRayPlaster_Minigame::XRayPlasterScripts
