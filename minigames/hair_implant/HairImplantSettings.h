#pragma once
// Every tuning value of the HairImplant scene in one place: the plasters, the
// roll-on and the hair tool, the hair particles, the camera, the flow's scores
// and delays, and the layout. Components that own tuning carry it as their
// settings struct, assigned whole.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "minigames/common/CameraFollower.h"
#include "minigames/common/DragTool.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/common/ToolSlide.h"
#include "platform/engine/Math.h"
#include "platform/tween/Easing.h"

namespace MiniGames::HairImplant_Minigame {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace HairImplantNames {
inline constexpr std::string_view Root = "HairImplant";
inline constexpr std::string_view Camera = "HairImplantCamera";
inline constexpr std::string_view TouchArea = "TouchArea";
inline constexpr std::string_view Head = "PatientHead";
inline constexpr std::string_view FirstPlaster = "FirstPlaster";
inline constexpr std::string_view SecondPlaster = "SecondPlaster";
inline constexpr std::string_view BaldArea = "BaldArea";
inline constexpr std::string_view Hair = "Hair";
inline constexpr std::string_view RollOn = "HairRollOn";
inline constexpr std::string_view RollOnPivot = "RollOnPivot";
inline constexpr std::string_view HairTool = "HairTool";
inline constexpr std::string_view HairToolPivot = "HairToolPivot";
inline constexpr std::string_view Laser = "Laser";
inline constexpr std::string_view HairParticles = "HairParticles";
}  // namespace HairImplantNames

namespace HairImplantScripts {

enum class PlasterDirection : std::int32_t { Left = 0, Right = 1 };

struct PlasterSettings {
  PlasterDirection _direction = PlasterDirection::Left;
  float _stepSize = 0.002f;  // progress per pixel
  // The first touch lifts the plaster halfway by itself.
  float _indicateTo = 0.5f;
  float _indicateSeconds = 0.25f;
  float _tickStep = 0.01f;  // progress between haptic ticks
  float _tickIntensity = 0.25f;
  float _tickSharpness = 0.35f;
  float _offAt = 0.95f;  // the rest comes off at once
  float _liftZ = -0.4f;  // local z, towards the camera
  float _liftSeconds = 0.3f;
  float _exitX = -2.0f;  // local x, out of view
  float _exitSeconds = 0.5f;
};

// The roll-on's and the hair tool's slide out of view and what follows it.
struct ToolExitSettings {
  float _exitX = -2.0f;
  float _exitSeconds = 0.3f;
  float _deactivateDelay = 1.5f;  // the roll-on only
};

struct HairToolBehaviourSettings {
  int _skip = 2;  // counter growth per frame that counts as painting
  float _emitSeconds = 0.5f;
  float _frameStep = 1.0f / 60.0f;  // the timer runs per frame, not on the clock
  float _hapticIntensity = 0.35f;
  float _hapticSharpness = 1.0f;
  float _hapticSeconds = 0.04f;
};

struct HairImplantGameplaySettings {
  int _stageScore = 50;
  engine::Color _hairTint{0.34f, 0.15f, 0.0f, 1.0f};
  float _tintSeconds = 0.25f;
  float _cameraFinishDelay = 0.65f;  // after the last paint end
  float _finishDelay = 2.0f;
};

}  // namespace HairImplantScripts

struct HairImplantLevelSettings {
  std::string id;  // the LevelIDs name it is played for; every level plays the same scene
};

struct HairImplantSettings {
  // --- layout. World units: the bald patch is centred on the origin, the camera looks along +z. ---
  Common::GameCameraSettings camera{.position = {0.0f, -0.35f, -3.0f},
                                    .fieldOfView = 60.0f,
                                    .nearClipPlane = 0.01f,
                                    .farClipPlane = 100.0f,
                                    .depth = 5.0f,
                                    .eventMask = 1 << 9};
  Common::TouchAreaSettings touchArea{.distance = 2.0f, .size = {8.0f, 8.0f, 0.05f}, .layer = 9, .multiTouch = false};
  engine::Vector3 headPosition{0.0f, -0.2f, 0.3f};
  float finishClipLength = 1.0f;

  // The plasters lie on the patch, just in front of it.
  engine::Vector3 firstPlasterPosition{-0.2f, 0.05f, -0.01f};
  engine::Vector3 secondPlasterPosition{0.2f, 0.05f, -0.01f};
  engine::Vector3 plasterSize{0.3f, 0.12f, 0.01f};
  float plasterClipLength = 1.0f;
  HairImplantScripts::PlasterSettings firstPlaster{._direction = HairImplantScripts::PlasterDirection::Right};
  HairImplantScripts::PlasterSettings secondPlaster{._direction = HairImplantScripts::PlasterDirection::Left};

  // The bald patch the roll-on paints, facing the camera.
  engine::Vector2 patchSize{0.8f, 0.5f};
  int patchTexelsX = 24;
  int patchTexelsY = 16;
  engine::Color skinColor{0.93f, 0.78f, 0.67f, 1.0f};
  engine::Color rollOnColor{0.8f, 0.85f, 0.95f, 1.0f};
  float rollOnPaintValue = 270.0f;  // of 384 texels

  // The hair grows on a patch tilted back at 45°: the hair tool moves deeper as it moves up.
  engine::Vector3 hairAngles{45.0f, 0.0f, 0.0f};
  engine::Vector2 hairSize{0.8f, 0.71f};
  int hairTexelsX = 24;
  int hairTexelsY = 20;
  engine::Color hairBaseColor{0.9f, 0.75f, 0.62f, 1.0f};
  engine::Color hairPaintColor{0.55f, 0.4f, 0.25f, 1.0f};
  engine::Color hairMaterialColor{0.75f, 0.6f, 0.45f, 1.0f};
  float hairPaintValue = 336.0f;  // of 480 texels

  float brushRadius = 0.06f;
  float brushReach = 0.05f;

  // The roll-on: its pivot comes in from the left, after half a second, to world x -0.1.
  float rollOnPivotStartX = -2.0f;
  engine::Vector3 rollOnModelOffset{0.0f, 0.0f, -0.15f};
  Common::ToolSlide rollOnEntrance{Common::ToolSlide::Axis::X, false, -0.1f, 1.0f, 0.5f, engine::EaseType::OutBack};
  // About one to one with the finger at the patch's depth; the tip sits 0.1 left of the moving point.
  Common::DragToolSettings rollOnDrag{._sensitivity = 10.0f,
                                      ._stepSize = 0.0018f,
                                      ._xMin = -0.3f,
                                      ._xMax = 0.5f,
                                      ._yMin = -0.25f,
                                      ._yMax = 0.25f,
                                      ._rotationValue = {.Max = {.x = -40.0f, .y = 40.0f, .z = 0.0f}, .Min = {}}};
  HairImplantScripts::ToolExitSettings rollOnExit{};

  // The hair tool: its pivot comes in to world x -0.06 after half a second.
  float hairToolPivotStartX = -2.0f;
  engine::Vector3 hairToolModelOffset{0.0f, 0.0f, -0.25f};
  Common::ToolSlide hairToolEntrance{Common::ToolSlide::Axis::X, false, -0.06f, 0.75f, 0.5f, engine::EaseType::OutBack};
  Common::DragToolSettings hairToolDrag{._sensitivity = 10.0f,
                                        ._stepSize = 0.0018f,
                                        ._xMin = -0.34f,
                                        ._xMax = 0.46f,
                                        ._yMin = -0.25f,
                                        ._yMax = 0.25f,
                                        ._rotationValue = {.Max = {.x = 0.0f, .y = 25.0f, .z = -50.0f}, .Min = {}}};
  HairImplantScripts::ToolExitSettings hairToolExit{};
  float hairParticleRate = 30.0f;
  float hairParticleLifetime = 0.5f;
  HairImplantScripts::HairToolBehaviourSettings hairParticles{};

  // The camera turns a little with the hair tool's tilt.
  Common::CameraFollowerSettings cameraFollow{.FollowSpeed = 5.0f,
                                              .FollowMethod = Common::FollowType::Lerp,
                                              ._xMin = -0.05f,
                                              ._xMax = 0.05f,
                                              ._yMin = -0.05f,
                                              ._yMax = 0.05f};

  HairImplantScripts::HairImplantGameplaySettings flow{};
  // The stages pay the level's 200; nothing more at the end.
  int endGameScore = 0;

  std::vector<HairImplantLevelSettings> levels{{"Va"}, {"Vb"}, {"Vc"}};
};

}  // namespace MiniGames::HairImplant_Minigame
