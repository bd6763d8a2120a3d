#pragma once
// Every value of the game's scene in one place: the flow's delays, the
// syringes, the ventilator, the layout and the level entries.
#include <string>
#include <vector>

#include "minigames/check_draw/Controller.h"
#include "minigames/check_draw/SyringeController.h"
#include "minigames/check_draw/VentilatorController.h"
#include "minigames/common/TemplateBuilder.h"
#include "platform/engine/Math.h"

namespace MiniGames::CheckDraw_Minigame::CheckDrawScripts {

struct CheckDrawLevel {
  std::string id;  // the level identifier the entry stands for
};

struct CheckDrawSettings {
  int endGameScore = 100;

  ControllerSettings controller{};
  // The clipboard's label at the start: the patient's heart rate before any syringe.
  std::string startHeartRate = "58";
  // The adrenaline raises the rate, the sedative lowers it.
  SyringeSettings adrenaline{._syringeType = SyringeType::Adrenaline, ._rhythmMultiplier = 40.0f};
  SyringeSettings sedative{._syringeType = SyringeType::Sedative, ._rhythmMultiplier = -40.0f};
  VentilatorSettings ventilator{};

  // --- the layout (world units; the camera looks along +z) ---
  Common::GameCameraSettings camera{.position = {0.0f, 1.0f, -6.0f}, .fieldOfView = 60.0f};
  Common::TouchAreaSettings syringeTouchArea{};
  // Nearer the camera than the syringes' area, so it takes the taps once shown.
  Common::TouchAreaSettings ventilatorTouchArea{.distance = 2.0f};
  engine::Vector3 adrenalinePosition{1.3f, 0.8f, 0.0f};
  engine::Vector3 sedativePosition{-1.3f, 0.8f, 0.0f};
  float plungerHeight = 0.12f;  // local y of a full syringe's plunger
  engine::Vector3 doctorPosition{0.0f, 0.0f, 2.0f};
  engine::Vector3 clipboardPosition{0.0f, 2.2f, 0.5f};
  engine::Vector3 serumPosition{0.0f, 2.8f, 1.0f};
  engine::Vector3 ventilatorPosition{0.0f, -0.8f, 0.5f};

  // --- clips (seconds) ---
  float cameraClipLength = 1.0f;
  float doctorClipLength = 1.5f;
  float clipboardClipLength = 0.8f;
  float tapClipLength = 0.5f;

  // --- the level entries, one per variant of the level list; every run plays the first ---
  std::vector<CheckDrawLevel> levels = {{"AOa"}, {"AOb"}, {"AOc"}};
};

}  // namespace MiniGames::CheckDraw_Minigame::CheckDrawScripts
