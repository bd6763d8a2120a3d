#pragma once
// The debug label of the current level: its mini-game kind and level identifier.
#include <vector>

#include "core/display/DebugGuiLabel.h"
#include "platform/engine/Component.h"

namespace MiniGameSystem::Utilities {

class GameNameGuiDisplay : public engine::Component {
 public:
  // The immediate-mode drawing of the frame.
  void LateUpdate() override;

  const std::vector<DebugGuiLabel>& Labels() const { return _labels; }

 private:
  std::vector<DebugGuiLabel> _labels;
};

// Sets the game's time scale: a quarter while slowed, else normal speed.
class SlowmoToggler : public engine::Component {
 public:
  static constexpr float SlowTimeScale = 0.25f;
  SlowmoToggler() : Component(NoUpdates{}) {}
  void Slowmo(bool slowmo);
};

}  // namespace MiniGameSystem::Utilities
