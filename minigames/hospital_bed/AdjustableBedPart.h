#pragma once
// A bed section the remote adjusts, and the shared body of the two kinds: a
// section fits when its value is within its tolerance of its target; while it
// fits it reports so every frame and tints towards green, otherwise back to
// white. Its two buttons drive the value up or down while held.
#include "minigames/common/Wiring.h"
#include "minigames/hospital_bed/HospitalBedSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"

namespace MiniGames::HospitalBed_Minigame::HospitalBedScripts {

class RemoteButton;

class AdjustableBedPart : public engine::Component, public AdjustableBedPartSettings, public Common::WiredComponent {
 public:
  engine::Event<> OnAdjusted;
  engine::Weak<engine::Rigidbody> _rigidbody;
  engine::Weak<engine::Renderer> _meshRenderer;

  float TargetPoint = 0.0f;
  bool Adjusted = false;
  bool ForceAdjusted = false;

  virtual void Dispose() {}
  virtual void ChangeMaterialImmediate() {}

  void ReportWiring(Common::WiringReport& report) override;

 protected:
  // One frame of the fit check's outcome: the report, the flag and the tint.
  void ShowFit(bool fitted);
  void TintTowards(engine::Color color);
};

// Which of the two buttons are held.
struct ActionableBooleans {
  bool Upwards = false;
  bool Downwards = false;
};

// A section driven by a pair of held buttons: each frame the fit check, then,
// while a button is held, one step of the driven value within its limits.
class ButtonDrivenPart : public AdjustableBedPart, public BedPartMotionSettings {
 public:
  engine::Weak<RemoteButton> _upButton;
  engine::Weak<RemoteButton> _downButton;
  ActionableBooleans _actionableBooleans;
  bool _onAction = false;
  bool _isUpwards = false;

  void Start() override;
  void Update() override;

  void OnButtonSelected(bool isUpwards);
  void OnButtonReleased(bool isUpwards);

  void ReportWiring(Common::WiringReport& report) override;

 protected:
  virtual bool Fits() = 0;
  virtual float DrivenValue() const = 0;
  virtual void SetDrivenValue(float value) = 0;
  void RemoveButtonHandlers();
};

}  // namespace MiniGames::HospitalBed_Minigame::HospitalBedScripts
