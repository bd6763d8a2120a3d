#pragma once
// What the scaler and the gum brush share: a drag tool whose finger moves the
// target's local x and z within bounds, followed in the world once moved; the
// tilt fraction of the tool's place across its x bounds; and the slide in and
// out along x, after which the finger is taken.
#include "core/input/GenericInputHandler.h"
#include "minigames/common/DragTool.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/input/PointerEventData.h"

namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts {

struct DentistToolSettings {
  float _moveTime = 0.2f;       // the slide in and out
  float _slideDistance = 1.0f;  // along x, in the parent's space
  float _xAngleClamp = 30.0f;   // tilt range in degrees
};

class DentistTool : public engine::Component, public Common::DragTool, public DentistToolSettings {
 public:
  // ---- set with the template ----
  engine::Weak<GenericInputHandler> _inputHandler;
  engine::Weak<engine::GameObject> _collider;

  engine::Vector3 _targetRot{0.0f, 0.0f, 0.0f};
  float _xCenter = 0.0f;
  bool _isEnable = false;
  bool _isMoved = false;

  // Off stage until activated.
  virtual void Init();
  void ControlActivate();
  virtual void ControlDeactivate();
  void Move(engine::PointerEventData& data);
  void MoveTargetWithLerp();
  void Update() override;

  // +1 with the tool's place at _xMin, 0 at the centre, -1 at _xMax (beyond them, past ±1).
  float TiltFraction() const;

  void ReportWiring(Common::WiringReport& report) override;

 protected:
  // The slide in goes this way along x (+1 or -1); the slide out the other way.
  explicit DentistTool(float slideInSign);

  // In place: the finger is the tool's.
  virtual void OnArrived() = 0;
  // The drag step's tilt, from the tilt fraction.
  virtual void Tilt(float fraction) = 0;
  // The per-frame step's tilt.
  virtual void ApplyTilt() = 0;
  // Slides out the other way and goes off stage.
  void SlideOut();
  void TakeCenter() { _xCenter = (_xMin + _xMax) / 2.0f; }

 private:
  float _slideInSign;
};

}  // namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts
