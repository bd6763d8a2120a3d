#pragma once
// A new lens in the case, touched through its own collider: held (0.15 s after
// the touch) it follows drags and tilts; near its slot in the frame it fits
// there; let go elsewhere it flies back to its place in the case.
#include "core/input/PlayerInputBase.h"
#include "minigames/common/Wiring.h"
#include "minigames/eye_test/EyeTestSettings.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/input/PointerEventData.h"
#include "platform/physics/Collider.h"
#include "platform/tween/TweenDescr.h"

namespace engine {
class Camera;
}

namespace MiniGames::EyeTest_Minigame::EyeTestScripts {

class EyeTestGlassController : public MiniGameSystem::Utilities::PlayerInputBase,
                               public EyeTestGlassSettings,
                               public Common::WiredComponent {
 public:
  static constexpr float HoldSeconds = 0.15f;  // the pick-up, the tilt and the way back
  static constexpr float FitSeconds = 0.15f;
  static constexpr float FitTiltDegrees = 15.0f;

  engine::Event<> OnGlassFit;

  void Init();
  // For scene events: the lens can be touched, or not.
  void InputSetActive(bool active);
  void Update() override;

  engine::Camera* Cam() const;
  float GetDampen() const { return _dampenFactor; }
  bool IsSelected() const { return _isSelected; }
  bool IsFitted() const { return _isDisabled; }

  // Set with the scene.
  engine::Weak<engine::Collider> _collider;
  engine::Weak<engine::Transform> _glassFitPosition;
  engine::Weak<engine::Transform> _parent;  // tilts while the lens is held

  void ReportWiring(Common::WiringReport& report) override;

 protected:
  void OnMultitouchOtherFingersDragged(engine::PointerEventData& /*data*/) override {}
  void OnObjectDragged(engine::PointerEventData& data) override;
  void OnObjectSelected(engine::PointerEventData& data) override;
  void OnObjectReleased(engine::PointerEventData& data) override;
  void OnFingerChanged(engine::PointerEventData& /*oldFingerData*/, int /*newFingerID*/) override {}
  void InitOnActivate() override {}

 private:
  void Fit();
  void MoveTo(engine::Vector3 localPosition, bool holdAfter);
  void TiltTo(engine::Vector3 worldEuler);

  engine::Vector3 _targetPosition{0.0f, 0.0f, 0.0f};
  engine::Vector3 _startPosition{0.0f, 0.0f, 0.0f};
  engine::Vector3 _startRotation{0.0f, 0.0f, 0.0f};
  engine::Vector3 _refVel{0.0f, 0.0f, 0.0f};
  bool _isSelected = false;
  bool _isDisabled = false;
  // One move and one tilt at a time: a release cancels a pick-up still under way.
  engine::TweenId _moveTween = 0;
  engine::TweenId _tiltTween = 0;
};

}  // namespace MiniGames::EyeTest_Minigame::EyeTestScripts
