#pragma once
// The electrode drag tool: a touch picks up the electrode under the finger,
// the drag moves it in the patient's plane, and letting go sends it back to
// where it hangs unless it has snapped on.
#include "core/input/GenericInputHandler.h"
#include "minigames/common/DragTool.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/input/PointerEventData.h"

namespace MiniGames::EKGtest_Minigame::EKGtestScripts {

class ElectrodeController : public engine::Component, public Common::DragTool {
 public:
  // The drag target's depth while an electrode is held (on the patient's
  // chest) and once it is let go (where the electrodes hang).
  static constexpr float HeldZ = 1.365f;
  static constexpr float ReleasedZ = 0.3f;
  static constexpr float BackTime = 0.15f;
  static constexpr float ReleaseTime = 0.1f;

  ElectrodeController()
      : DragTool(Common::DragAxes::Two(Common::DragSpace::World, Common::DragAxes::Axis::X, 1.0f,
                                       Common::DragAxes::Axis::Y, 1.0f)) {}

  void Start() override;
  void Update() override;
  void Move(engine::PointerEventData& data);
  void OnObjectSelected(engine::PointerEventData& data);
  void OnObjectRelease(engine::PointerEventData& data);
  // The first unattached electrode under the finger becomes the one the drag moves.
  void RaycastTouch(engine::Vector2 position);
  void MoveTargetWithLerp();
  void Dispose();

  bool Enabled() const { return DragTool::_enabled; }
  void SetDragEnabled(bool enabled) { DragTool::_enabled = enabled; }

 private:
  void PlaceTarget(engine::Vector3 position);

  engine::Vector3 _initialPosition{0.0f, 0.0f, 0.0f};
};

}  // namespace MiniGames::EKGtest_Minigame::EKGtestScripts
