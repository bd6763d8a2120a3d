#pragma once
// The debug display of frame time, frame rate, resolution, resolution ratio and
// build, drawn in the top-left corner; on a device still below 23 fps eight
// seconds after it started it lowers the quality level to the lowest.
#include <string>
#include <vector>

#include "core/display/DebugGuiLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace MiniGameSystem::Utilities {

class FPSDisplay : public engine::Component {
 public:
  static constexpr float QualityCheckSeconds = 8.0f;
  static constexpr float LowestAcceptedFps = 23.0f;

  // ---- set with the scene ----
  std::string _buildNote = "T1_32_2";

  void Start() override;
  void Update() override;
  // The immediate-mode drawing of the frame.
  void LateUpdate() override;

  const std::vector<DebugGuiLabel>& Labels() const { return _labels; }
  const std::string& TestName() const { return _testName; }
  float Fps() const { return _fps; }

 private:
  engine::Routine LowerQualityOnSlowDevices();

  std::string _testName;
  float _deltaTime = 0.0f;
  float _fps = 0.0f;
  std::vector<DebugGuiLabel> _labels;
};

}  // namespace MiniGameSystem::Utilities
