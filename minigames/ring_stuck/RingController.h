#pragma once
// The ring on the swollen finger: each drag twists it by the horizontal
// movement within its yaw bounds and, when the drag both twists and pulls up
// enough, lifts it; the finger's swelling follows its height, and at the top
// it flies off.
#include "core/input/GenericInputHandler.h"
#include "minigames/common/Wiring.h"
#include "minigames/ring_stuck/RingStuckSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/input/PointerEventData.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace MiniGames::RingStuck_Minigame::RingStuckScripts {

// The ring's marker in the scene; it has no behaviour.
class RingBehaviour : public engine::Component {
 public:
  RingBehaviour() : Component(NoUpdates{}) {}
};

class RingController : public engine::Component, public RingControllerSettings, public Common::WiredComponent {
 public:
  RingController() : Component(NoUpdates{}) {}

  engine::Event<> OnRingRemoved;

  // ---- set with the scene ----
  engine::Weak<GenericInputHandler> _inputManager;
  engine::Weak<engine::GameObject> _movingObject;
  engine::Weak<engine::SkinnedMeshRenderer> _blendShape;
  engine::Weak<engine::SkinnedMeshRenderer> _blendShapeSecond;
  engine::Weak<engine::SkinnedMeshRenderer> _blendShapeOverRing;
  engine::Vector3 _objectPosition{0.0f, 0.0f, 0.0f};
  engine::Vector3 _velocity{0.0f, 0.0f, 0.0f};  // not read

  void Initialize();
  void Move(engine::PointerEventData& data);
  void OnObjectSelected(engine::PointerEventData& /*data*/) {}
  void OnObjectRelease(engine::PointerEventData& /*data*/) {}
  void ReportWiring(Common::WiringReport& report) override;

  bool Removed() const { return _removed; }

 private:
  void ReleaseFinger();
  void SetShapes(float ringY);
  void RemoveRing();

  bool _removed = false;
};

}  // namespace MiniGames::RingStuck_Minigame::RingStuckScripts
