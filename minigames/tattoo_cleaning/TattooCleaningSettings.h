#pragma once
// Every tuning value of the TattooCleaning scene in one place: the spray and
// its foam points, the gloved hand, the laser eraser and its glow, the paint
// thresholds, the camera and the layout. Components that own tuning carry it
// as their settings struct, assigned here whole.
#include <string>
#include <string_view>
#include <vector>

#include "minigames/common/DragTool.h"
#include "minigames/common/ManagerStyles.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/common/ToolSlide.h"
#include "platform/engine/Math.h"
#include "platform/tween/Easing.h"

namespace MiniGames::TattooCleaning_Minigame {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace TattooCleaningNames {
inline constexpr std::string_view Root = "TattooCleaning";
inline constexpr std::string_view Camera = "TattooCleaningCamera";
inline constexpr std::string_view TouchArea = "TouchArea";
inline constexpr std::string_view Arm = "PatientArm";
inline constexpr std::string_view Tattoo = "Tattoo";
inline constexpr std::string_view Foam = "Foam";
inline constexpr std::string_view Spray = "Spray";
inline constexpr std::string_view Nozzle = "SprayNozzle";
// "FoamPoint0", ... on the tattoo, each with its "Bubbles".
inline constexpr std::string_view FoamPointPrefix = "FoamPoint";
inline constexpr std::string_view Bubbles = "Bubbles";
inline constexpr std::string_view Hand = "DoctorHand";
inline constexpr std::string_view Eraser = "LaserEraser";
inline constexpr std::string_view EraserDevice = "EraserDevice";
inline constexpr std::string_view Beam = "EraserBeam";
}  // namespace TattooCleaningNames

namespace TattooCleaningScripts {

inline constexpr std::string_view ActivateToolEvent = "ActivateTool";
inline constexpr std::string_view DeactivateToolEvent = "DeactivateTool";

struct SprayToolSettings {
  float hapticIntensity = 0.2f;
  float hapticSharpness = 1.0f;
  float hapticSeconds = 99.0f;
};

struct SprayingStageSettings {
  float endDelay = 2.0f;
  float painterSeconds = 0.25f;
};

struct DoctorHandStageSettings {
  float endDelay = 0.5f;
  float fadeSeconds = 0.5f;
};

// The eraser's tilt: its angles follow its place within the bounds.
struct EraserTiltSettings {
  float pitchOffset = -90.0f;
  float roll = -188.0f;
};

struct EreaserDeviceAnimSettings {
  float fadeSeconds = 0.3f;
  float hapticIntensity = 0.65f;
  float hapticSharpness = 1.0f;
  float hapticSeconds = 0.05f;
};

}  // namespace TattooCleaningScripts

struct TattooCleaningLevelSettings {
  std::string id;  // the LevelIDs name it is played for; every level plays the same scene
};

struct TattooCleaningSettings {
  int endGameScore = 100;
  float finishDelay = 0.5f;
  Common::MiniGameFlags flags{};

  // --- layout. World units: the arm's skin is the plane z 0, the camera looks along +z. ---
  engine::Vector3 tattooCentre{-0.65f, 0.0f, 0.0f};
  Common::GameCameraSettings camera{.position = {-0.65f, 0.0f, -1.0f},
                                    .fieldOfView = 50.0f,
                                    .nearClipPlane = 0.01f,
                                    .farClipPlane = 50.0f,
                                    .depth = 5.0f,
                                    .eventMask = 1 << 9};
  engine::Vector3 restCameraOffset{0.0f, 0.0f, -1.0f};  // from the tattoo while the spray works
  engine::Vector3 _cameraOffset{0.0f, 0.0f, -0.8f};     // from the hand and the eraser
  Common::TouchAreaSettings touchArea{.distance = 0.3f, .size = {2.0f, 2.0f, 0.01f}, .layer = 9, .multiTouch = false};
  float clipLength = 1.0f;

  engine::Vector2 tattooSize{0.4f, 0.3f};
  int texelsX = 32;
  int texelsY = 24;
  engine::Color ink{0.1f, 0.1f, 0.25f, 1.0f};
  engine::Color skin{0.95f, 0.8f, 0.7f, 1.0f};
  engine::Color foam{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color rubbed{0.9f, 0.9f, 0.85f, 1.0f};
  float foamDepth = -0.01f;
  float rubbedShare = 0.6f;  // of the foam's texels rubbed in ends the rubbing
  float erasedShare = 0.6f;  // of the tattoo's texels erased ends the laser
  float brushRadius = 0.05f;
  float brushReach = 0.08f;
  // The zones over the tattoo that note the first tool in, and the tools' reach into them.
  engine::Vector3 zoneSize{0.4f, 0.3f, 0.1f};
  engine::Vector3 toolReachSize{0.04f, 0.04f, 0.1f};

  // The tools work in a plane just off the skin; each arrives at its world x.
  float toolDepth = -0.06f;
  engine::Vector3 sprayStart{-1.6f, -0.05f, -0.12f};
  Common::ToolSlide sprayEntrance{Common::ToolSlide::Axis::X, false, -0.7f, 0.5f, 0.0f, engine::EaseType::OutBack};
  Common::ToolSlide sprayExit{Common::ToolSlide::Axis::X, false, 2.0f, 1.0f, 0.0f, engine::EaseType::Linear};
  Common::DragToolSettings sprayDrag{._sensitivity = 10.0f,
                                     ._stepSize = 0.0012f,
                                     ._xMin = -0.95f,
                                     ._xMax = -0.35f,
                                     ._yMin = -0.2f,
                                     ._yMax = 0.2f,
                                     ._rotationValuesX = {-10.0f, 10.0f},
                                     ._rotationValuesY = {6.0f, -6.0f}};
  engine::Vector3 sprayZoneLocal{0.0f, 0.0f, 0.06f};
  engine::Vector3 sprayZoneSize{0.08f, 0.08f, 0.2f};
  float sprayRate = 30.0f;  // particles per second
  TattooCleaningScripts::SprayToolSettings spray{};
  TattooCleaningScripts::SprayingStageSettings spraying{};

  // The foam points on the tattoo and their hit quota.
  std::vector<engine::Vector2> foamPoints{
      {-0.12f, 0.07f}, {0.12f, 0.07f}, {0.0f, 0.0f}, {-0.12f, -0.07f}, {0.12f, -0.07f}};
  engine::Vector3 foamPointSize{0.05f, 0.05f, 0.05f};
  int foamHits = 12;
  float foamRadius = 0.25f;  // the foam painter covers the tattoo

  engine::Vector3 handStart{-1.6f, -0.05f, -0.06f};
  Common::ToolSlide handEntrance{Common::ToolSlide::Axis::X, false, -0.63f, 0.5f, 0.0f, engine::EaseType::OutBack};
  Common::ToolSlide handExit{Common::ToolSlide::Axis::X, false, -2.0f, 0.5f, 0.0f, engine::EaseType::Linear};
  Common::DragToolSettings handDrag{
      ._sensitivity = 10.0f, ._stepSize = 0.0012f, ._xMin = -0.9f, ._xMax = -0.4f, ._yMin = -0.16f, ._yMax = 0.16f};
  TattooCleaningScripts::DoctorHandStageSettings handStage{};

  engine::Vector3 eraserStart{-1.6f, -0.05f, -0.06f};
  Common::ToolSlide eraserEntrance{Common::ToolSlide::Axis::X, false, -0.63f, 0.5f, 0.0f, engine::EaseType::OutBack};
  Common::ToolSlide eraserExit{Common::ToolSlide::Axis::Y, false, -3.0f, 0.5f, 0.0f, engine::EaseType::Linear};
  Common::DragToolSettings eraserDrag{._sensitivity = 10.0f,
                                      ._stepSize = 0.0012f,
                                      ._xMin = -0.9f,
                                      ._xMax = -0.4f,
                                      ._yMin = -0.16f,
                                      ._yMax = 0.16f,
                                      ._rotationValuesX = {-8.0f, 8.0f},
                                      ._rotationValuesY = {-6.0f, 6.0f}};
  TattooCleaningScripts::EraserTiltSettings eraserTilt{};
  TattooCleaningScripts::EreaserDeviceAnimSettings eraserDevice{};
  float eraserFireLength = 0.4f;  // one loop of the device animation
  float beamOnAt = 0.1f;          // of the loop, the beam shows
  float beamOffAt = 0.9f;         // and goes

  std::vector<TattooCleaningLevelSettings> levels{{"Ma"}, {"Mb"}, {"Mc"}};
};

}  // namespace MiniGames::TattooCleaning_Minigame
