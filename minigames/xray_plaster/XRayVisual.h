#pragma once
// The device's progress bar (blend shape 0: 100 empty, 0 full) and its
// detection tick, which plays at most once a wait while over the target.
#include <string_view>

#include "minigames/common/Wiring.h"
#include "minigames/xray_plaster/XRayPlasterSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace MiniGames::XRayPlaster_Minigame::XRayPlasterScripts {

class XRayVisual : public engine::Component, public XRayVisualSettings, public Common::WiredComponent {
 public:
  static constexpr std::string_view TickTrigger = "Tick";

  XRayVisual() : Component(NoUpdates{}) {}

  // ---- set with the scene ----
  engine::Weak<engine::SkinnedMeshRenderer> _barBlendShape;
  engine::Weak<engine::Animator> _targetDetectAnimator;

  void BarSet(float value);
  void DeviceOnTargetAnim();
  void ReportWiring(Common::WiringReport& report) override;

 private:
  bool _deviceOnTargetAnimOnWait = false;
};

}  // namespace MiniGames::XRayPlaster_Minigame::XRayPlasterScripts
