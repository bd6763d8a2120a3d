#pragma once
// Every tuning value of the ElectricityGrounding scene in one place: the
// scanner and its gauge, the two poles and their points, the charge button, the
// scene delays and the layout. Components that own tuning carry it as their
// settings struct, assigned here whole.
#include <string>
#include <string_view>
#include <vector>

#include "minigames/common/DragTool.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/common/ToolSlide.h"
#include "platform/engine/Math.h"

namespace MiniGames::ElectricityGrounding_Minigame {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace ElectricityGroundingNames {
inline constexpr std::string_view Root = "ElectricityGrounding";
inline constexpr std::string_view Camera = "ElectricityGroundingCamera";
inline constexpr std::string_view TouchArea = "TouchArea";
inline constexpr std::string_view Man = "Man";
inline constexpr std::string_view ScanZone = "ScanZone";
inline constexpr std::string_view Scanner = "Scanner";
inline constexpr std::string_view ScannerGauge = "ScannerGauge";
inline constexpr std::string_view PositivePole = "PositivePole";
inline constexpr std::string_view NegativePole = "NegativePole";
inline constexpr std::string_view PositivePoint = "PositivePoint";
inline constexpr std::string_view NegativePoint = "NegativePoint";
inline constexpr std::string_view ChargeButton = "ChargeButton";
inline constexpr std::string_view ChargeDisplay = "ChargeDisplay";
}  // namespace ElectricityGroundingNames

namespace ElectricityGroundingScripts {

struct MasterSettings {
  float secondSceneDelay = 1.0f;
  float thirdSceneDelay = 1.0f;
  float endDelay = 1.5f;
};

struct GaugeSettings {
  float multiplier = 0.5f;  // gauge units per second while scanning; three times that draining
  float drainFactor = 3.0f;
  float hapticIntensity = 0.2f;
  float hapticSharpness = 0.3f;
  float hapticSeconds = 99.0f;
};

struct PoleSettings {
  float _liftSeconds = 0.2f;    // a snapped pole lifted off its point
  float _returnSeconds = 0.2f;  // a pole let go outside its point slides back
  float _reverseDelay = 0.1f;   // it can still snap this long after the release
  float _reverseHold = 0.2f;    // and cannot until this long after it is back
  float _snapSeconds = 0.2f;
  float _tiltSeconds = 0.2f;
};

struct PoleStageSettings {
  float _arrowsDelay = 1.0f;  // the hint arrows show and the poles come loose
};

struct ExchangeSettings {
  float multiplier = 0.4f;  // charge units per second
  float _tapStep = 0.1f;    // each tap raises the cap by this
  float _tapsDelay = 0.5f;  // taps count from this long after the scene starts
  float _healedAt = 0.95f;
};

}  // namespace ElectricityGroundingScripts

struct ElectricityGroundingLevelSettings {
  std::string id;  // the LevelIDs name it is played for; every level plays the same scene
};

struct ElectricityGroundingSettings {
  // --- layout. World units: the man stands at z 0, the camera looks along +z. ---
  Common::GameCameraSettings camera{.position = {0.0f, 0.0f, -4.0f},
                                    .fieldOfView = 60.0f,
                                    .nearClipPlane = 0.01f,
                                    .farClipPlane = 100.0f,
                                    .depth = 5.0f,
                                    .eventMask = 1 << 9};
  // Behind the man: the poles' pick ray must meet their pick colliders first.
  Common::TouchAreaSettings touchArea{.distance = 6.0f, .size = {12.0f, 12.0f, 0.05f}, .layer = 9, .multiTouch = false};
  engine::Vector3 manPosition{0.0f, 0.0f, 0.0f};
  engine::Vector3 scanZoneSize{0.6f, 0.8f, 1.0f};
  engine::Vector3 scanZoneLocalPosition{0.0f, 0.3f, 0.0f};
  float clipLength = 1.0f;

  // The scanner's rig: local x -18 is its working place (world x 0 at this scale).
  engine::Vector3 scannerRigPosition{1.8f, 0.0f, -0.3f};
  float scannerRigScale = 0.1f;
  engine::Vector3 scannerStartLocal{0.0f, 3.0f, 0.0f};
  engine::Vector3 scannerTriggerSize{1.5f, 1.5f, 3.0f};  // local, at the rig's scale
  Common::ToolSlide scannerEntrance{Common::ToolSlide::Axis::X, true, -18.0f, 0.5f, 0.0f, engine::EaseType::OutBack};
  Common::ToolSlide scannerExit{Common::ToolSlide::Axis::X, false, 2.0f, 0.5f, 0.0f, engine::EaseType::Linear};
  // About one to one with the finger at the man's depth.
  Common::DragToolSettings scannerDrag{._sensitivity = 10.0f,
                                       ._stepSize = 0.024f,
                                       ._xMin = -24.0f,
                                       ._xMax = -12.0f,
                                       ._yMin = -8.0f,
                                       ._yMax = 8.0f,
                                       ._rotationValuesX = {-15.0f, 15.0f},
                                       ._rotationValuesY = {10.0f, -10.0f}};

  // The poles: their rigs, start places and drag, and the points on the man.
  engine::Vector3 positivePoleStart{-0.9f, -1.3f, -0.4f};
  engine::Vector3 negativePoleStart{0.9f, -1.3f, -0.4f};
  // At the poles' depth, so a pole over its point is seen there.
  engine::Vector3 positivePointPosition{-0.45f, -0.6f, -0.4f};
  engine::Vector3 negativePointPosition{0.45f, -0.6f, -0.4f};
  // Shallower than the pick collider, so a pole on its point can still be picked.
  engine::Vector3 pointSize{0.2f, 0.2f, 0.3f};
  engine::Vector3 pickSize{0.25f, 0.25f, 0.4f};  // deep enough to be met before the snap collider
  engine::Vector3 snapColliderSize{0.1f, 0.1f, 0.3f};
  engine::Vector3 snapTilt{0.0f, 0.0f, 25.0f};
  Common::DragToolSettings poleDrag{
      ._sensitivity = 10.0f, ._stepSize = 0.0024f, ._xMin = -0.8f, ._xMax = 0.8f, ._yMin = -0.3f, ._yMax = 1.0f};

  engine::Vector3 buttonPosition{0.0f, -1.6f, -0.4f};
  engine::Vector3 displayPosition{0.8f, 0.9f, -0.4f};

  ElectricityGroundingScripts::MasterSettings master{};
  ElectricityGroundingScripts::GaugeSettings gauge{};
  ElectricityGroundingScripts::PoleSettings pole{};
  ElectricityGroundingScripts::PoleStageSettings poleStage{};
  ElectricityGroundingScripts::ExchangeSettings exchange{};
  int endGameScore = 100;

  std::vector<ElectricityGroundingLevelSettings> levels{{"APa"}, {"APb"}, {"APc"}};
};

}  // namespace MiniGames::ElectricityGrounding_Minigame
