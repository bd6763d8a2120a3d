#pragma once
// The gum brush: slides in for the last stage, plays its working animation and
// a long continuous haptic, follows the finger only while it drags (lifting
// stops it where it is) and turns its brush head and sphere with its place.
#include <string_view>

#include "minigames/tooth_repair/DentistTool.h"
#include "platform/anim/Animator.h"

namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts {

struct DentistBrushSettings {
  float _zAngleClamp = 40.0f;  // brush roll range in degrees
  float _hapticIntensity = 0.2f;
  float _hapticSharpness = 1.0f;
  float _hapticDuration = 99.0f;  // seconds: the whole stage
};

class DentistBrushController : public DentistTool, public DentistBrushSettings {
 public:
  static constexpr std::string_view WorkingState = "DentBrushWorking";

  DentistBrushController();

  // ---- set with the template ----
  engine::Weak<engine::GameObject> _dentBrush;
  engine::Weak<engine::Animator> _brushAnim;
  engine::Weak<engine::GameObject> _sphere;

  engine::Vector3 _targetSphereRot{0.0f, 0.0f, 0.0f};

  void Init() override;
  void ControlDeactivate() override;
  void OnReleased(engine::PointerEventData& data);
  void RotateAround();

  void ReportWiring(Common::WiringReport& report) override;

 protected:
  void OnArrived() override;
  void Tilt(float fraction) override;
  void ApplyTilt() override { RotateAround(); }
};

}  // namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts
