#pragma once
// Every value of the game's scene in one place: the flow's delays, the scanner
// and its gauges, the teeth, the layout and the level entries.
#include <string>
#include <vector>

#include "minigames/common/TemplateBuilder.h"
#include "minigames/dental_tomography/BarController.h"
#include "minigames/dental_tomography/Controller.h"
#include "minigames/dental_tomography/TomographyController.h"
#include "minigames/dental_tomography/ToothController.h"
#include "platform/engine/Math.h"

namespace MiniGames::DentalTomography_Minigame::DentalTomographyScripts {

struct DentalTooth {
  ToothNumber number = ToothNumber::Tooth001;
  engine::Vector3 position{0.0f, 0.0f, 0.0f};  // world
};

struct DentalTomographyLevel {
  std::string id;  // the level identifier the entry stands for
  std::vector<DentalTooth> teeth;
};

struct DentalTomographySettings {
  int endGameScore = 100;

  ControllerSettings controller{};
  TomographySettings scanner{._stepSize = 0.05f};
  // Where the head starts, tilted away from straight (local angles, degrees).
  engine::Vector3 headStartAngles{20.0f, 40.0f, 0.0f};
  // The windows stand where the head is nearly straight: about -4..4 degrees
  // on the upper gauge and -4..6 on the right one.
  BarSettings upperBar{._minZ = -0.012f, ._maxZ = 0.032f};
  BarSettings rightBar{._minZ = -0.1495f, ._maxZ = -0.0992f};
  float toothAnimTime = 0.5f;
  engine::Vector3 toothTapSize{0.3f, 0.3f, 0.3f};

  // --- the layout (world units; the camera looks along +z) ---
  Common::GameCameraSettings camera{.position = {0.0f, 1.2f, -5.0f}, .fieldOfView = 60.0f};
  Common::TouchAreaSettings dragArea{};
  engine::Vector3 patientPosition{0.0f, 0.0f, 1.0f};
  engine::Vector3 devicePosition{0.0f, 1.8f, 0.5f};
  engine::Vector3 upperBarPosition{0.0f, 1.2f, -0.2f};  // in the device
  engine::Vector3 rightBarPosition{1.4f, 0.0f, -0.2f};

  float cameraClipLength = 1.0f;
  float patientClipLength = 1.5f;
  float toothClipLength = 0.5f;

  // --- the level entries, one per variant of the level list; every run plays the first ---
  std::vector<DentalTomographyLevel> levels = {
      {"AKa",
       {{ToothNumber::Tooth001, {-0.5f, 0.6f, 0.2f}},
        {ToothNumber::Tooth005, {0.0f, 0.5f, 0.2f}},
        {ToothNumber::Tooth012, {0.5f, 0.6f, 0.2f}}}},
      {"AKb", {{ToothNumber::Tooth003, {-0.3f, 0.6f, 0.2f}}, {ToothNumber::Tooth007, {0.3f, 0.6f, 0.2f}}}},
      {"AKc",
       {{ToothNumber::Tooth001, {-0.6f, 0.6f, 0.2f}},
        {ToothNumber::Tooth003, {-0.3f, 0.5f, 0.2f}},
        {ToothNumber::Tooth005, {0.0f, 0.5f, 0.2f}},
        {ToothNumber::Tooth007, {0.3f, 0.5f, 0.2f}},
        {ToothNumber::Tooth012, {0.6f, 0.6f, 0.2f}}}},
  };
};

}  // namespace MiniGames::DentalTomography_Minigame::DentalTomographyScripts
