#pragma once
// The broken sunglasses of the hammer stage: they slide in with their broken
// pieces, take the new lenses in their frame, and leave at the end.
#include <functional>
#include <vector>

#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace MiniGames::EyeTest_Minigame::EyeTestScripts {

class EyeTestSunglassesBehaviour : public engine::Component, public Common::WiredComponent {
 public:
  static constexpr float OutSeconds = 0.3f;

  EyeTestSunglassesBehaviour() : Component(NoUpdates{}) {}

  int GetBrokenParts() const { return static_cast<int>(brokenParts.size()); }

  void Init();
  // Hides the broken pieces and leaves; then runs onComplete and hides itself.
  void Dispose(std::function<void()> onComplete);

  // Set with the scene: the pieces, each with a collider on the broken-glass layer.
  std::vector<engine::Weak<engine::GameObject>> brokenParts;
  engine::Vector3 _initPosition{0.0f, 0.0f, 0.0f};
  float _initTime = 0.0f;
  engine::Weak<engine::Transform> _outPos;

  void ReportWiring(Common::WiringReport& report) override;
};

}  // namespace MiniGames::EyeTest_Minigame::EyeTestScripts
