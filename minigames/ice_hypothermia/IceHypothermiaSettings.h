#pragma once
// Every tuning value of the IceHypothermia scene in one place: the torch and
// its drag, the flame's melting, the ice spots and their bars, the patient's
// wake-up and breathing, the camera and its follower, the flow's finish and
// the layout. Components that own tuning carry it as their settings struct,
// assigned whole.
#include <string>
#include <string_view>
#include <vector>

#include "minigames/common/CameraFollower.h"
#include "minigames/common/DragTool.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/common/ToolSlide.h"
#include "platform/engine/Math.h"
#include "platform/tween/Easing.h"

namespace MiniGames::IceHypothermia_Minigame {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace IceHypothermiaNames {
inline constexpr std::string_view Root = "IceHypothermia";
inline constexpr std::string_view CameraRig = "IceHypothermiaCameraRig";
inline constexpr std::string_view Camera = "IceHypothermiaCamera";
inline constexpr std::string_view TouchArea = "TouchArea";
inline constexpr std::string_view Torch = "FireTorch";
inline constexpr std::string_view Flame = "Flame";
inline constexpr std::string_view Ice = "IceBlock";
inline constexpr std::string_view Patient = "Patient";
// "<part>Spot": the ice spot over a body part; "<part>Tick": its melted sparkle.
inline constexpr std::string_view SpotSuffix = "Spot";
inline constexpr std::string_view TickSuffix = "Tick";
inline constexpr std::string_view Head = "Head";
inline constexpr std::string_view LeftArm = "LeftArm";
inline constexpr std::string_view RightArm = "RightArm";
inline constexpr std::string_view LeftLeg = "LeftLeg";
inline constexpr std::string_view RightLeg = "RightLeg";
}  // namespace IceHypothermiaNames

namespace IceHypothermiaScripts {

struct FireTorchSettings {
  float _litIntensity = 1.0f;
  float _litSharpness = 0.75f;
  float _outIntensity = 1.0f;
  float _outSharpness = 0.45f;
};

struct FireTorchBehaviourSettings {
  int _spotLayer = 14;        // the ice spots' layer
  float _meltStep = 0.05f;    // movement on an axis that takes one unit
  float _xIntensity = 0.45f;  // a unit taken by movement along x
  float _xSharpness = 0.95f;
  float _zIntensity = 0.45f;  // and along z
  float _zSharpness = 0.35f;
};

struct DetectionPointSettings {
  float _totalCounter = 30.0f;   // units of melting the spot takes
  float _barShowSeconds = 0.2f;  // ease out-back
  float _barHideSeconds = 0.15f;
  float _barGap = 1.0f / 12.0f;  // share of the way to the bar's value each frame
  float _showIntensity = 1.0f;
  float _showSharpness = 0.85f;
  float _painterSeconds = 1.0f;  // the melted look is painted, then the spot goes
};

struct HypothermiaPatientSettings {
  float _faceFrom = 100.0f;  // the frozen expression fades out
  float _faceTo = 0.0f;
  float _faceSeconds = 1.0f;
  float _relaxFrom = 100.0f;  // then the face relaxes back and forth
  float _relaxTo = 80.0f;
  float _relaxSeconds = 1.0f;
  float _relaxDelay = 5.0f;
  int _relaxRoundTrips = 8;
  float _breathZ = 2.5f;  // the body's local z at the top of a breath
  float _breathSeconds = 0.6f;
};

struct IceHypothermiaGameplaySettings {
  float _finishDelay = 1.5f;
  engine::Vector3 _cameraEnd{-7.99f, 9.7f, 15.6f};  // the camera's local position
  float _cameraDelay = 0.25f;
  float _cameraSeconds = 1.0f;  // ease in-out quint
};

struct IceHypothermiaManagerSettings {
  int _activeAntiAliasing = 2;
  int _inactiveAntiAliasing = 0;
};

}  // namespace IceHypothermiaScripts

struct IceHypothermiaLevelSettings {
  std::string id;  // the LevelIDs name it is played for; every level plays the same scene
};

// One ice spot over a body part: where it and its body part lie.
struct IceSpotLayout {
  std::string_view part;
  engine::Vector3 position{0.0f, 0.0f, 0.0f};  // world
  engine::Vector3 bodySize{0.3f, 0.3f, 0.3f};
};

struct IceHypothermiaSettings {
  // --- layout. World units: the patient lies frozen on the floor (y = 0) around x = 11.28, head towards +z;
  // the camera looks down from above the feet. ---
  Common::GameCameraSettings camera{.position = {11.28f, 6.0f, -3.5f},
                                    .fieldOfView = 60.0f,
                                    .nearClipPlane = 0.1f,
                                    .farClipPlane = 100.0f,
                                    .depth = 5.0f,
                                    .eventMask = 1 << 9,
                                    .parentPosition = {11.28f, 0.0f, 0.0f}};
  engine::Vector3 cameraAngles{60.0f, 0.0f, 0.0f};
  Common::TouchAreaSettings touchArea{.distance = 3.0f, .size = {10.0f, 10.0f, 0.05f}, .layer = 9, .multiTouch = false};
  // The rig follows the torch along x within bounds; its z stays (the torch's height plus the offset is the rig's).
  Common::CameraFollowerSettings follow{.FollowOffset = {0.0f, -0.5f, 0.0f},
                                        .FollowSpeed = 5.0f,
                                        .FollowMethod = Common::FollowType::Lerp,
                                        ._xMin = 10.78f,
                                        ._xMax = 11.78f,
                                        ._yMin = 0.0f,
                                        ._yMax = 0.0f};
  float introSeconds = 1.2f;  // the intro animation; its event brings the torch

  engine::Vector3 icePosition{11.28f, 0.0f, 0.0f};
  // The ice lies on the floor: its painted plane (local x-y) turned onto world x-z.
  engine::Vector3 iceAngles{90.0f, 0.0f, 0.0f};
  engine::Vector2 iceSize{3.6f, 4.6f};
  int iceTexelsX = 36;
  int iceTexelsY = 46;
  engine::Color iceColor{0.75f, 0.9f, 1.0f, 1.0f};
  engine::Color meltColor{0.55f, 0.75f, 0.95f, 1.0f};
  engine::Vector3 floorPosition{11.28f, -0.6f, 0.0f};
  engine::Vector3 floorSize{8.0f, 0.2f, 8.0f};

  std::vector<IceSpotLayout> spots{
      {IceHypothermiaNames::Head, {11.28f, 0.1f, 1.6f}, {0.4f, 0.4f, 0.4f}},
      {IceHypothermiaNames::LeftArm, {10.28f, 0.1f, 0.4f}, {0.25f, 0.25f, 0.9f}},
      {IceHypothermiaNames::RightArm, {12.28f, 0.1f, 0.4f}, {0.25f, 0.25f, 0.9f}},
      {IceHypothermiaNames::LeftLeg, {10.88f, 0.1f, -1.4f}, {0.3f, 0.3f, 1.1f}},
      {IceHypothermiaNames::RightLeg, {11.68f, 0.1f, -1.4f}, {0.3f, 0.3f, 1.1f}},
  };
  engine::Vector3 bodyPosition{11.28f, 0.1f, 0.4f};
  // The armature's bones move in centimetres.
  engine::Vector3 armatureScale{0.01f, 0.01f, 0.01f};
  float spotRadius = 0.35f;
  engine::Vector3 spotBarOffset{0.0f, 0.4f, 0.0f};
  float spotPainterRadius = 0.5f;
  float spotTickLifetime = 0.5f;
  float spotTickSeconds = 1.0f;
  float breathLifetime = 1.0f;
  int faceShapes = 2;  // relaxed, frozen

  // The torch waits hidden at x = 0 and slides in along x to the patient.
  engine::Vector3 torchStart{0.0f, 0.5f, -1.0f};
  Common::ToolSlide torchEntrance{Common::ToolSlide::Axis::X, false, 11.28f, 0.5f, 0.0f, engine::EaseType::OutBack};
  Common::ToolSlide torchExit{Common::ToolSlide::Axis::X, false, 0.0f, 0.75f, 0.0f, engine::EaseType::OutBack};
  // x follows the finger's x, z its y; the bounds keep the flame over the ice.
  Common::DragToolSettings torchDrag{
      ._sensitivity = 10.0f, ._stepSize = 0.005f, ._xMin = 9.58f, ._xMax = 12.98f, ._yMin = -2.2f, ._yMax = 2.2f};
  IceHypothermiaScripts::FireTorchSettings torch{};
  float flameRadius = 0.25f;
  float brushRadius = 0.12f;
  float brushReach = 0.8f;
  float fireLifetime = 0.4f;
  float particleRate = 40.0f;  // of the flame, the sparkles and the breath

  IceHypothermiaScripts::FireTorchBehaviourSettings melting{};
  IceHypothermiaScripts::DetectionPointSettings spot{};
  IceHypothermiaScripts::HypothermiaPatientSettings patient{};
  IceHypothermiaScripts::IceHypothermiaGameplaySettings flow{};
  IceHypothermiaScripts::IceHypothermiaManagerSettings manager{};
  int endGameScore = 100;

  std::vector<IceHypothermiaLevelSettings> levels{{"ALa"}, {"ALb"}, {"ALc"}};
};

}  // namespace MiniGames::IceHypothermia_Minigame
