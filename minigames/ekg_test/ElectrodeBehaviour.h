#pragma once
// An electrode on its cable and the point on the patient it belongs to: an
// electrode that touches the point of its own colour snaps onto it.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/physics/Collider.h"

namespace MiniGames::EKGtest_Minigame::EKGtestScripts {

enum class ElectrodeColor : std::int32_t { Red = 0, Blue = 1, Green = 2, Yellow = 3, Purple = 4, Orange = 5 };

// The layers the touches and the contacts tell electrodes and points by.
inline constexpr int FreeElectrodeLayer = 14;
inline constexpr int ElectrodePointLayer = 11;
inline constexpr int AttachedElectrodeLayer = 0;

class ElectrodePoint : public engine::Component {
 public:
  ElectrodePoint() : Component(NoUpdates{}) {}
  ElectrodeColor Color = ElectrodeColor::Red;
};

class ElectrodeBehaviour : public engine::Component {
 public:
  static constexpr float AttachTime = 0.1f;

  engine::Event<> OnAttached;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void Attach();

  engine::Vector3 InitialPosition() const { return _initialPosition; }
  bool IsAttached() const { return _attached; }

  // Set with the scene.
  ElectrodeColor Color = ElectrodeColor::Red;
  engine::Weak<engine::GameObject> RopePivotPoint;
  float TargetPivotX = 0.0f;

 private:
  engine::Vector3 _initialPosition{0.0f, 0.0f, 0.0f};
  bool _attached = false;
};

}  // namespace MiniGames::EKGtest_Minigame::EKGtestScripts
