/*
 * Shows progress on the device's bar by setting its blend shape through a zero-length tween, and
 * plays the detection tick with a haptic pulse, held back by a flag that a delayed call clears.
 */
#include "minigames/xray_plaster/XRayVisual.h"

#include "core/feedback/VibrationManager.h"
#include "minigames/common/DelayedCall.h"
#include "platform/tween/Tween.h"

namespace MiniGames::XRayPlaster_Minigame::XRayPlasterScripts {

using MiniGameSystem::Managers::VibrationManager;

// The weight runs against the value: 0.25 gives 100 - 25 = 75, and 1 gives 0, the full bar.
void XRayVisual::BarSet(float value) {
  engine::SkinnedMeshRenderer* bar = _barBlendShape.Get();
  if (!bar) return;
  // A tween of no length: the bar jumps to the new value.
  engine::Weak<engine::SkinnedMeshRenderer> weak(bar);
  engine::Tween::Value(gameObject(), bar->GetBlendShapeWeight(0), 100.0f - 100.0f * value, 0.0f)
      .SetOnUpdate([weak](float weight) {
        if (engine::SkinnedMeshRenderer* b = weak.Get()) b->SetBlendShapeWeight(0, weight);
      });
}

void XRayVisual::DeviceOnTargetAnim() {
  // Calls during the wait are dropped, not queued. The flag is set even without an animator, so
  // the vibration is limited too.
  if (_deviceOnTargetAnimOnWait) return;
  _deviceOnTargetAnimOnWait = true;
  Common::After(*this, _tickWait, [](XRayVisual& visual) { visual._deviceOnTargetAnimOnWait = false; });
  if (engine::Animator* animator = _targetDetectAnimator.Get()) animator->SetTrigger(TickTrigger);
  VibrationManager::Vibrate(engine::sdk::HapticTypes::MediumImpact);
}

void XRayVisual::ReportWiring(Common::WiringReport& report) {
  report.Need("_barBlendShape", static_cast<bool>(_barBlendShape));
  report.Need("_targetDetectAnimator", static_cast<bool>(_targetDetectAnimator));
}

}  // namespace MiniGames::XRayPlaster_Minigame::XRayPlasterScripts
