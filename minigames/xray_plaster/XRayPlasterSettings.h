#pragma once
// Every tuning value of the XRayPlaster scene: the X-ray device and its scan,
// the bandage roll and its stops, the flow's delays, and the layout.
#include <string>
#include <string_view>
#include <vector>

#include "minigames/common/TemplateBuilder.h"
#include "platform/engine/Math.h"

namespace MiniGames::XRayPlaster_Minigame {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace XRayPlasterNames {
inline constexpr std::string_view Root = "XRayPlaster";
inline constexpr std::string_view Camera = "XRayPlasterCamera";
inline constexpr std::string_view XRayTouchArea = "XRayTouchArea";
inline constexpr std::string_view BandageTouchArea = "BandageTouchArea";
inline constexpr std::string_view StandardCharacter = "StandardPatient";
inline constexpr std::string_view RewardedCharacter = "RewardedPatient";
inline constexpr std::string_view FinishedPlaster = "FinishedPlaster";
inline constexpr std::string_view Device = "XRayDevice";
inline constexpr std::string_view DeviceTarget = "XRayDeviceTarget";
inline constexpr std::string_view TargetSpot = "FractureSpot";
inline constexpr std::string_view Bar = "XRayBar";
inline constexpr std::string_view TargetDetect = "TargetDetect";
inline constexpr std::string_view Bandage = "BandageSection";
inline constexpr std::string_view BandagePath = "BandagePath";
inline constexpr std::string_view Roll = "BandageRoll";
inline constexpr std::string_view LaidBandage = "LaidBandage";
inline constexpr std::string_view TapPrompt = "TapPrompt";
}  // namespace XRayPlasterNames

namespace XRayPlasterScripts {

struct ControllerSettings {
  int _xRayTriggerStayFrameTargetCount = 60;  // physics steps over the target
  float _plasterStartDelay = 1.4f;            // from the end of the scan
  float _finishDelay = 1.5f;                  // from the end of the bandage
};

struct XRayControllerSettings {
  float _xSteepSize = 0.006f;  // units per pixel
  float _ySteepSize = 0.006f;
  float _smoothSpeed = 8.0f;
  float _xMin = -3.0f;
  float _xMax = 3.0f;
  float _yMin = -2.5f;
  float _yMax = 2.5f;
};

struct XRayVisualSettings {
  float _tickWait = 0.3f;  // at most one tick a wait
};

struct PlasterControllerSettings {
  float _followerSpeed = 1.0f;  // world units per second while rolling
};

}  // namespace XRayPlasterScripts

struct XRayPlasterLevelSettings {
  std::string id;  // the LevelIDs name it is played for
};

struct XRayPlasterSettings {
  // --- layout. World units: the patient's arm lies along x at the origin, the camera looks along +z. ---
  Common::GameCameraSettings camera{.position = {0.0f, 0.0f, -10.0f},
                                    .fieldOfView = 60.0f,
                                    .nearClipPlane = 0.1f,
                                    .farClipPlane = 100.0f,
                                    .depth = 5.0f,
                                    .eventMask = 1 << 9};
  Common::TouchAreaSettings touchArea{.distance = 3.0f, .size = {12.0f, 12.0f, 0.05f}, .layer = 9, .multiTouch = false};
  float clipLength = 1.0f;

  engine::Vector3 patientPosition{0.0f, 0.0f, 0.0f};
  engine::Vector3 finishedPlasterOffset{0.2f, 0.0f, -0.3f};

  // The device hovers in front of the arm; the fracture spot's trigger reaches through to it.
  engine::Vector3 deviceStart{-2.0f, 1.5f, -1.0f};
  engine::Vector3 deviceTriggerSize{0.4f, 0.4f, 0.4f};
  engine::Vector3 targetSpotPosition{0.8f, -0.3f, 0.0f};
  engine::Vector3 targetSpotSize{0.3f, 0.3f, 3.0f};
  engine::Vector3 barOffset{0.0f, 0.5f, 0.0f};  // above the device
  XRayPlasterScripts::XRayControllerSettings device{};
  XRayPlasterScripts::XRayVisualSettings visual{};

  // The bandage winds along the arm; the roll stops at each stop point until tapped.
  std::vector<engine::Vector3> bandagePath{
      {-1.2f, 0.3f, -0.3f}, {-0.6f, -0.3f, -0.3f}, {0.0f, 0.3f, -0.3f}, {0.6f, -0.3f, -0.3f}, {1.2f, 0.3f, -0.3f}};
  std::vector<double> stopPoints{0.25, 0.5, 0.75};
  float bandageRadius = 0.08f;
  XRayPlasterScripts::PlasterControllerSettings plaster{};
  float followerStartSpeed = 1.0f;  // the roll rolls as soon as the section starts

  XRayPlasterScripts::ControllerSettings flow{};
  // The game pays only its end.
  int endGameScore = 100;

  std::vector<XRayPlasterLevelSettings> levels{{"Ea"}};
};

}  // namespace MiniGames::XRayPlaster_Minigame
