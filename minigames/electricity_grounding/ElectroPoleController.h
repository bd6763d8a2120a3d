#pragma once
// One pole on its cable: a touch that hits its own pick collider lifts it (off
// its point, if snapped) and drags it; let go outside its point it slides
// back and cannot snap for a moment; over its point it tilts, and let go there
// it snaps on. PoleRaycastingCollider marks the pick collider of a pole id.
#include <cstdint>

#include "minigames/common/DragTool.h"
#include "minigames/electricity_grounding/ElectricityGroundingSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace engine {
class Camera;
}

namespace MiniGames::ElectricityGrounding_Minigame::ElectricityGroundingScripts {

class PoleRaycastingCollider : public engine::Component {
 public:
  int raycastForID = 0;
};

class ElectroPoleController : public engine::Component, public Common::DragTool, public PoleSettings {
 public:
  enum class Type : std::int32_t { Positive = 0, Negative = 1 };

  engine::Event<> OnSnap;

  engine::Weak<engine::Camera> _camera;
  Type poleType = Type::Positive;
  int id = 0;
  engine::Weak<engine::GameObject> arrow;
  engine::Weak<engine::Transform> _objectToRotate;

  ElectroPoleController();

  GenericInputHandler* InputHandler() const { return _inputManager.Get(); }
  bool SnapCondition() const { return _isSnapped; }
  bool Reversing() const { return reverseFlag; }

  void Init() { SetEnabled(true); }
  void Start() override;
  void Update() override;
  void OnPointerDown(engine::PointerEventData& data);
  void OnPointerUp(engine::PointerEventData& data);
  void Move(engine::PointerEventData& data);
  void MoveToPos(engine::Vector3 position, engine::Vector3 rotation);
  void RotateLocal(engine::Vector3 rotation);
  void RotateToolBack();
  void StopInput();
  void MoveTargetWithLerp();

 private:
  bool HitsOwnPick(engine::Vector2 screen) const;

  bool _isSnapped = false;
  engine::Vector3 _startPos{0.0f, 0.0f, 0.0f};
  engine::Vector3 _startRot{0.0f, 0.0f, 0.0f};
  bool reverseFlag = false;
};

}  // namespace MiniGames::ElectricityGrounding_Minigame::ElectricityGroundingScripts
