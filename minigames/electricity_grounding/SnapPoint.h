#pragma once
// A point on the man and a pole's snap collider: the matching pole tilts over
// its point and snaps on when no finger holds it; leaving a point tilts it back.
#include "minigames/electricity_grounding/ElectroPoleController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace MiniGames::ElectricityGrounding_Minigame::ElectricityGroundingScripts {

class ElectroPoleSnapBehaviour : public engine::Component {
 public:
  engine::Weak<ElectroPoleController> _thisPoleController;

  bool CanISnap() const;
  ElectroPoleController::Type PoleType() const;
  bool IsRotated() const { return isRotated; }
  void SnapToPos(engine::Vector3 position, engine::Vector3 rotation);
  void RotateTool(engine::Vector3 rotation);
  void RotateBack();

 private:
  bool isRotated = false;
};

class SnapPoint : public engine::Component {
 public:
  ElectroPoleController::Type trueType = ElectroPoleController::Type::Positive;
  engine::Vector3 _snapPosition{0.0f, 0.0f, 0.0f};
  engine::Vector3 _snapRotation{0.0f, 0.0f, 0.0f};

  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace MiniGames::ElectricityGrounding_Minigame::ElectricityGroundingScripts
