#pragma once
// Every value of the game's scene in one place: the electrodes and their
// points, the drag, the tap stage, the monitor and the layout.
#include <string>
#include <vector>

#include "minigames/common/DragTool.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/ekg_test/ElectrodeBehaviour.h"
#include "platform/engine/Math.h"

namespace MiniGames::EKGtest_Minigame::EKGtestScripts {

struct EKGElectrode {
  ElectrodeColor color = ElectrodeColor::Red;
  engine::Vector3 restPosition{0.0f, 0.0f, 0.0f};   // where it hangs, world
  engine::Vector3 pointPosition{0.0f, 0.0f, 0.0f};  // its point on the patient, world
};

struct EKGTestLevel {
  std::string id;  // the level identifier; every level plays the same scene
};

struct EKGTestSettings {
  // The level index is not used: every level plays the same scene.
  static constexpr bool kOneSceneForAllVariants = true;
  int endGameScore = 100;

  // About one world unit of drag per 500 pixels: the electrode stays under the finger.
  Common::DragToolSettings drag{._stepSize = 0.002f};
  std::vector<EKGElectrode> electrodes = {
      {ElectrodeColor::Red, {-0.6f, -0.6f, 0.3f}, {-0.35f, 0.55f, 1.4f}},
      {ElectrodeColor::Green, {0.0f, -0.7f, 0.3f}, {0.0f, 0.2f, 1.4f}},
      {ElectrodeColor::Yellow, {0.6f, -0.6f, 0.3f}, {0.35f, 0.55f, 1.4f}},
  };
  engine::Vector3 electrodeSize{0.15f, 0.15f, 0.15f};
  engine::Vector3 pointSize{0.3f, 0.3f, 0.4f};
  float ropePivotX = 0.02f;

  float barSpeed = 0.3f;    // fill lost per 60 frames
  float barAmount = 0.08f;  // fill per tap
  float beatFrequency = 1.0f;

  // --- the layout (world units; the camera looks along +z) ---
  Common::GameCameraSettings camera{.position = {0.0f, 0.0f, -3.0f}, .fieldOfView = 60.0f};
  Common::TouchAreaSettings touchArea{};
  engine::Vector3 patientPosition{0.0f, 0.0f, 1.8f};
  engine::Vector3 treadmillPosition{0.0f, -1.0f, 1.8f};
  engine::Vector3 monitorPosition{1.2f, 1.0f, 1.8f};
  float patientClipLength = 1.0f;
  float finishClipLength = 1.5f;

  std::vector<EKGTestLevel> levels = {{"Pa"}, {"Pb"}, {"Pc"}};
};

}  // namespace MiniGames::EKGtest_Minigame::EKGtestScripts
