#pragma once
// Every tuning value of the RingStuck scene: the cream tube and the finger's
// cream watch, the ring and the finger's swelling, the flow's scores and
// delays, and the layout.
#include <string>
#include <string_view>
#include <vector>

#include "minigames/common/DragTool.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/common/ToolSlide.h"
#include "platform/engine/Math.h"
#include "platform/tween/Easing.h"

namespace MiniGames::RingStuck_Minigame {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace RingStuckNames {
inline constexpr std::string_view Root = "RingStuck";
inline constexpr std::string_view Camera = "RingStuckCamera";
inline constexpr std::string_view TouchArea = "TouchArea";
inline constexpr std::string_view Patient = "Patient";
inline constexpr std::string_view Finger = "Finger";
inline constexpr std::string_view FingerSkin = "FingerSkin";
inline constexpr std::string_view CreamSurface = "FingerCream";
inline constexpr std::string_view CreamTube = "CreamTube";
inline constexpr std::string_view CreamTubeTip = "CreamTubeTip";
inline constexpr std::string_view Ring = "Ring";
inline constexpr std::string_view Tutorial = "SwipeTutorial";
}  // namespace RingStuckNames

namespace RingStuckScripts {

struct CreamBehaviourSettings {
  float _painterTreshold = 200.0f;  // changed texels that complete the stage
  float _emitRate = 35.0f;          // particles per second while spreading
  float _hapticIntensityMin = 0.2f;
  float _hapticIntensityMax = 0.3f;
  float _hapticSharpnessMin = 0.1f;
  float _hapticSharpnessMax = 0.4f;
  float _endDelay = 2.0f;  // from passing the threshold to the stage's end
};

struct CreamControllerExitSettings {
  float _exitX = -5.0f;  // local x
  float _exitSeconds = 7.0f;
};

struct RingControllerSettings {
  float _sensitivity = 10.0f;      // not read
  float _stepSize = 0.1f;          // lift per unit of |twist - upward drag|
  float _rotationStepSize = 0.1f;  // degrees of twist per pixel
  float _xMin = -1.0f;
  float _xMax = 1.0f;
  float _yMin = -1.0f;
  float _yMax = 1.0f;
  float _zMin = -1.0f;
  float _zMax = 1.0f;
  float _rollOnSpeed = 1.0f;  // not read
  float _rotationMin = -1.0f;
  float _rotationMax = 1.0f;
  float _moveXTreshold = 0.2f;  // degrees of twist one drag event needs to lift
  float _moveYTreshold = 2.0f;  // upward pixels one drag event needs to lift
  float _ringMaxY = 3.101f;     // local height at which the ring comes off
  float _ringMinY = -0.43f;     // not read
  // A ring still this low after the grace time lifts with upward drags alone.
  float _stuckGraceSeconds = 3.0f;
  float _stuckBelowY = 0.5f;
  float _stuckTwistTreshold = -0.1f;
  // The swelling follows c = (y + _shapeOffset) / _shapeSpan, fixed numbers of the finger's mesh.
  float _shapeOffset = 0.43f;
  float _shapeSpan = 3.531f;
  float _hapticIntensityMin = 0.4f;
  float _hapticIntensityMax = 0.6f;
  float _hapticSharpnessMin = 0.3f;
  float _hapticSharpnessMax = 0.5f;
  float _offY = 7.2f;  // local y the ring flies to
  float _offSeconds = 0.3f;
  float _awayDelay = 0.3f;
  float _awayX = 100.0f;  // local x, out of view
  float _awaySeconds = 1.0f;
  float _deflateSeconds = 0.3f;
};

struct RingStuckGameplaySettings {
  float _enterWaitTime = 1.0f;
  int _stageScore = 80;
  float _ringStartDelay = 2.0f;    // after the cream stage
  float _finishHapticWait = 0.5f;  // after the ring stage
  float _finishWait = 2.1f;
  float _endWithDelay = 0.01f;
};

}  // namespace RingStuckScripts

struct RingStuckLevelSettings {
  std::string id;  // the LevelIDs name it is played for; every level plays the same scene
};

struct RingStuckSettings {
  // --- layout. World units: the finger stands up along +y at the origin, the camera looks along +z. ---
  Common::GameCameraSettings camera{.position = {0.0f, 1.2f, -9.0f},
                                    .fieldOfView = 50.0f,
                                    .nearClipPlane = 0.1f,
                                    .farClipPlane = 100.0f,
                                    .depth = 5.0f,
                                    .eventMask = 1 << 9};
  Common::TouchAreaSettings touchArea{.distance = 3.0f, .size = {12.0f, 12.0f, 0.05f}, .layer = 9, .multiTouch = false};
  float clipLength = 1.0f;

  // The finger's cream texture, facing the camera; the trigger around it tells the tube is on it.
  engine::Vector3 fingerPosition{0.0f, 0.0f, 0.0f};
  engine::Vector2 creamSize{1.0f, 2.0f};
  int creamTexelsX = 10;
  int creamTexelsY = 20;
  engine::Color skinColor{0.95f, 0.72f, 0.62f, 1.0f};
  engine::Color creamColor{0.97f, 0.97f, 0.93f, 1.0f};
  engine::Vector3 fingerTriggerSize{1.0f, 2.0f, 0.4f};
  engine::Vector3 creamSurfaceOffset{0.0f, 1.0f, -0.25f};  // the finger's front, from its base
  float brushRadius = 0.18f;
  float brushReach = 0.1f;

  // The tube: its moving point works in front of the finger, and can leave it sideways; it comes in from the right.
  engine::Vector3 tubeParentPosition{0.0f, 1.0f, -0.25f};
  float tubeStartX = 5.0f;
  engine::Vector3 tubeColliderSize{0.2f, 0.2f, 0.2f};
  Common::ToolSlide tubeEntrance{Common::ToolSlide::Axis::X, true, 0.0f, 0.5f, 0.0f, engine::EaseType::OutBack};
  Common::DragToolSettings tubeDrag{._sensitivity = 10.0f,
                                    ._stepSize = 0.004f,
                                    ._xMin = -1.2f,
                                    ._xMax = 1.2f,
                                    ._yMin = -1.0f,
                                    ._yMax = 1.0f,
                                    ._zMin = -1.0f,
                                    ._zMax = 1.0f};
  RingStuckScripts::CreamControllerExitSettings tubeExit{};
  RingStuckScripts::CreamBehaviourSettings cream{._painterTreshold = 150.0f};  // of 200 texels
  float particleLifetime = 0.5f;

  // The ring sits low on the finger; the swelling shapes show it is stuck.
  engine::Vector3 ringPosition{0.0f, -0.43f, 0.0f};  // local to the finger
  RingStuckScripts::RingControllerSettings ring{};
  engine::Vector3 tutorialPosition{0.8f, 0.5f, -0.5f};  // the swipe hand beside the finger

  RingStuckScripts::RingStuckGameplaySettings flow{};
  // The stages pay the level's money; nothing more at the end.
  int endGameScore = 0;

  std::vector<RingStuckLevelSettings> levels{{"ANa"}, {"ANb"}, {"ANc"}};
};

}  // namespace MiniGames::RingStuck_Minigame
