#pragma once
// The roll of one bandage along its path: the head appears, then the rolled-up
// end travels from the starting point to the target point while the tube
// behind it disappears; at the end the bandage reports its removal and the
// head goes.
#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Collider;
namespace spline {
class SplineTube;
}
}  // namespace engine

class PlasterPuzzle_Head;

namespace MiniGames::PlasterPuzzle {

class PlasterPuzzle_BandageController;

struct PlasterPuzzle_BandageMovementSettings {
  float _targetPoint = 1.0f;  // path position 0..1 where the roll ends
  float rollDelay = 0.25f;    // the head's entrance
  float rollSeconds = 1.15f;
  float hapticIntensity = 0.4f;
  float hapticDuration = 999.0f;
};

class PlasterPuzzle_BandageMovement : public engine::Component,
                                      public PlasterPuzzle_BandageMovementSettings,
                                      public Common::WiredComponent {
 public:
  engine::Weak<engine::spline::SplineTube> _tubeWay;
  engine::Weak<PlasterPuzzle_Head> _head;
  engine::Weak<engine::Collider> _collider;
  engine::Weak<PlasterPuzzle_BandageController> _bandage;

  // The roll starts at the path's far end from the target: 0 when the target is past the middle, else 1.
  static float StartingPointFor(float targetPoint) { return targetPoint > 0.5f ? 0.0f : 1.0f; }

  void InitMovement(PlasterPuzzle_BandageController& bandage);
  void StartMovement();

  float StartingPoint() const { return _startingPoint; }
  float MovementProgress() const { return _movementProgress; }
  // The tube shows what is not rolled up yet, and the head sits at `value`.
  void SetMovementProgress(float value);

  void ReportWiring(Common::WiringReport& report) override;

 private:
  void Completed();

  float _startingPoint = 0;
  float _movementProgress = 0;
};

}  // namespace MiniGames::PlasterPuzzle
