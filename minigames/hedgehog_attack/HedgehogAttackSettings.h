#pragma once
// Every tuning value of the HedgehogAttack scene in one place: the three scene
// delays, the spines, the vacuum hand, the spray and its bubble points, the
// plaster, the camera and its intro, and the layout. Components that own
// tuning carry it as their settings struct, assigned here whole.
#include <string>
#include <string_view>
#include <vector>

#include "minigames/common/CameraFollower.h"
#include "minigames/common/DragTool.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/common/ToolSlide.h"
#include "platform/engine/Math.h"
#include "platform/tween/Easing.h"

namespace MiniGames::HedgehogAttack_Minigame {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace HedgehogAttackNames {
inline constexpr std::string_view Root = "HedgehogAttack";
inline constexpr std::string_view Camera = "HedgehogAttackCamera";
inline constexpr std::string_view TouchArea = "TouchArea";
inline constexpr std::string_view Patient = "Patient";
inline constexpr std::string_view Hedgehog = "Hedgehog";
// "Spine0", "Spine1", ... in the patient's skin.
inline constexpr std::string_view SpinePrefix = "Spine";
inline constexpr std::string_view Hand = "DoctorHand";
inline constexpr std::string_view Vacuum = "Vacuum";
inline constexpr std::string_view Spray = "Spray";
inline constexpr std::string_view Nozzle = "SprayNozzle";
// "BubblePoint0", ... on the wound, each with its "Bubbles".
inline constexpr std::string_view BubblePointPrefix = "BubblePoint";
inline constexpr std::string_view Bubbles = "Bubbles";
inline constexpr std::string_view Wound = "Wound";
inline constexpr std::string_view HealedWound = "HealedWound";
inline constexpr std::string_view Plaster = "Plaster";
inline constexpr std::string_view PlasterTutorialHand = "PlasterTutorialHand";
}  // namespace HedgehogAttackNames

namespace HedgehogAttackScripts {

struct MasterSettings {
  float secondSceneDelay = 1.0f;
  float thirdSceneDelay = 1.5f;
  float gameEndDelay = 1.5f;
};

struct SingleSpikeSettings {
  engine::Vector3 additionalRotate{0.0f, 0.0f, 0.0f};
  float shrinkDelay = 0.32f;  // after the fetch, the spine shrinks and starts flying
  float shrinkScale = 0.1f;
  float shrinkSeconds = 0.2f;
  float turnSpeed = 5.0f;  // slerp factor per second
  float flySpeed = 3.0f;   // units per second
  float arrivedDistance = 0.003f;
  float vanishSeconds = 0.1f;
};

struct DoctorHandSettings {
  float vacuumDelay = 0.3f;  // a touch shorter than this never switches the vacuum on
  float hapticIntensity = 0.17f;
  float hapticSharpness = 0.24f;
  float hapticSeconds = 99.0f;
};

struct SprayControllerSettings {
  engine::Vector3 camOffset{0.0f, 0.0f, -1.02f};
  float hapticIntensity = 0.2f;
  float hapticSharpness = 0.3f;
  float hapticSeconds = 99.0f;
};

struct BubbleMasterSettings {
  float fadeDelay = 1.35f;
  float fadeSeconds = 2.0f;
};

struct PlasterSettings {
  float plasterBendMultiplier = 0.002f;  // "MotionTime" per pixel of downward drag
  engine::Vector3 _offset{0.0f, 0.0f, -1.0f};
  float introDelay = 0.5f;
  float introMotionTime = 0.62f;
  float introSeconds = 1.0f;
  float hideHandAt = 0.8f;
  int firstBSIndex = 1;  // not read
  int secondBSIndex = 0;
};

struct CameraIntroSettings {
  float delay = 0.2f;
};

}  // namespace HedgehogAttackScripts

struct HedgehogAttackLevelSettings {
  std::string id;  // the LevelIDs name it is played for; every level plays the same scene
};

struct HedgehogAttackSettings {
  int endGameScore = 100;

  // --- layout. World units: the patient's back is the plane z 0, the camera looks along +z. ---
  Common::GameCameraSettings camera{.position = {0.1f, -0.25f, -1.05f},
                                    .fieldOfView = 60.0f,
                                    .nearClipPlane = 0.01f,
                                    .farClipPlane = 50.0f,
                                    .depth = 5.0f,
                                    .eventMask = 1 << 9};
  // Nearer than every tool, so it takes every touch.
  Common::TouchAreaSettings touchArea{.distance = 0.4f, .size = {2.0f, 2.0f, 0.01f}, .layer = 9, .multiTouch = false};
  float cameraSmoothTime = 0.3f;
  engine::Vector3 handCameraOffset{0.0f, 0.05f, -0.9f};
  float clipLength = 1.0f;
  float hedgehogIntroLength = 1.5f;
  float cameraIntroLength = 1.2f;
  float handIntroLength = 0.8f;
  engine::Vector3 hedgehogPosition{0.5f, -0.45f, -0.2f};

  // The spines stand in the skin, a little out of it.
  // All in view from where the hand starts (the view is narrow), so a look shows them all.
  std::vector<engine::Vector2> spines{{-0.15f, 0.1f}, {0.0f, 0.18f}, {0.12f, 0.04f}, {-0.08f, -0.12f}, {0.16f, -0.15f}};
  float spineDepth = -0.05f;
  float spineRadius = 0.012f;
  float spineLength = 0.08f;
  HedgehogAttackScripts::SingleSpikeSettings spike{};

  // The vacuum hand moves in the plane of its rig, just off the skin.
  engine::Vector3 handRigPosition{0.0f, 0.0f, -0.15f};
  engine::Vector3 handStartLocal{0.1f, -0.3f, 0.0f};
  engine::Vector3 vacuumLocal{0.0f, 0.0f, 0.15f};  // reaches into the skin
  engine::Vector3 vacuumSize{0.06f, 0.06f, 0.3f};
  Common::DragToolSettings handDrag{._sensitivity = 10.0f,
                                    ._stepSize = 0.0012f,
                                    ._xMin = -0.4f,
                                    ._xMax = 0.4f,
                                    ._yMin = -0.35f,
                                    ._yMax = 0.35f,
                                    ._rotationValuesX = {-12.0f, 12.0f},
                                    ._rotationValuesY = {8.0f, -8.0f}};
  Common::ToolSlide handExit{Common::ToolSlide::Axis::X, true, -2.0f, 0.5f, 0.0f, engine::EaseType::Linear};
  HedgehogAttackScripts::DoctorHandSettings hand{};

  // The spray: local x -0.326 of its rig is its working place, over the wound.
  engine::Vector3 sprayRigPosition{0.326f, 0.0f, -0.3f};
  engine::Vector3 sprayStartLocal{-1.6f, -0.1f, 0.0f};
  Common::ToolSlide sprayEntrance{Common::ToolSlide::Axis::X, true, -0.326f, 0.5f, 0.0f, engine::EaseType::OutBack};
  Common::ToolSlide sprayExit{Common::ToolSlide::Axis::X, true, 2.0f, 1.0f, 0.0f, engine::EaseType::Linear};
  engine::Vector3 sprayZoneLocal{0.0f, 0.0f, 0.3f};
  engine::Vector3 sprayZoneSize{0.08f, 0.08f, 0.6f};
  float sprayRate = 30.0f;  // particles per second
  Common::DragToolSettings sprayDrag{._sensitivity = 10.0f,
                                     ._stepSize = 0.0012f,
                                     ._xMin = -0.75f,
                                     ._xMax = 0.1f,
                                     ._yMin = -0.35f,
                                     ._yMax = 0.35f,
                                     ._rotationValuesX = {-10.0f, 10.0f},
                                     ._rotationValuesY = {6.0f, -6.0f}};
  HedgehogAttackScripts::SprayControllerSettings spray{};

  // The bubble points on the wound and their hit quota.
  std::vector<engine::Vector2> bubblePoints{{-0.12f, 0.06f},  {0.0f, 0.06f},  {0.12f, 0.06f},
                                            {-0.12f, -0.06f}, {0.0f, -0.06f}, {0.12f, -0.06f}};
  float bubbleDepth = -0.02f;
  engine::Vector3 bubblePointSize{0.04f, 0.04f, 0.04f};
  int bubbleHits = 15;
  float foamRadius = 0.05f;
  engine::Vector2 woundSize{0.4f, 0.25f};
  HedgehogAttackScripts::BubbleMasterSettings bubbles{};

  // The plaster is bent over the wound.
  engine::Vector3 plasterPosition{0.0f, 0.0f, -0.03f};
  engine::Vector3 plasterTutorialHandLocal{0.0f, 0.1f, -0.05f};
  HedgehogAttackScripts::PlasterSettings plaster{};

  HedgehogAttackScripts::MasterSettings master{};
  HedgehogAttackScripts::CameraIntroSettings cameraIntro{};

  std::vector<HedgehogAttackLevelSettings> levels{{"AHa"}, {"AHb"}, {"AHc"}};
};

}  // namespace MiniGames::HedgehogAttack_Minigame
