#pragma once
// Every tuning value of Reflex: each component's own tuning, and the scene's
// layout. World units: the camera looks along +z from the origin; her eye lies
// in the plane z 1 at the top of the view, her legs below it. The penlight's
// beam comes from the viewer's eye line, so where the penlight shows on screen
// is where its light falls on her eye.
#include <string>
#include <string_view>
#include <vector>

#include "minigames/common/TemplateBuilder.h"
#include "minigames/reflex/Eye_Stage.h"
#include "minigames/reflex/Hammer_Controller.h"
#include "minigames/reflex/ReflexChain.h"
#include "minigames/reflex/Reflex_Circle.h"
#include "minigames/reflex/Reflex_EyeCloseLid.h"
#include "minigames/reflex/Reflex_LightCollision.h"
#include "minigames/reflex/Reflex_LightController.h"
#include "minigames/stage_based/SwingingArrow.h"
#include "platform/engine/Math.h"

namespace MiniGames::Reflex {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace ReflexNames {
inline constexpr std::string_view Root = "Reflex";
inline constexpr std::string_view Camera = "ReflexCamera";
inline constexpr std::string_view TouchArea = "TouchArea";
inline constexpr std::string_view Face = "Face";
inline constexpr std::string_view Eye = "Eye";
inline constexpr std::string_view UpperLid = "UpperLid";
inline constexpr std::string_view LowerLid = "LowerLid";
inline constexpr std::string_view CirclePrefix = "Circle";  // Circle0, Circle1, ...
inline constexpr std::string_view LightRig = "LightRig";
inline constexpr std::string_view Penlight = "Penlight";
inline constexpr std::string_view Beam = "Beam";
// Each leg's objects are its side's name followed by these: "LeftGauge", "RightArrowTip", ...
inline constexpr std::string_view Leg = "Leg";
inline constexpr std::string_view Gauge = "Gauge";
inline constexpr std::string_view ZoneLow = "ZoneLow";  // the zone's ends on the gauge
inline constexpr std::string_view ZoneHigh = "ZoneHigh";
inline constexpr std::string_view ArrowPivot = "ArrowPivot";
inline constexpr std::string_view Arrow = "Arrow";
inline constexpr std::string_view ArrowTip = "ArrowTip";
inline constexpr std::string_view Hammer = "Hammer";
}  // namespace ReflexNames

// One leg, in the order the hit stages play them.
struct ReflexLegSettings {
  std::string side;  // "Left" or "Right": the leg's objects' names begin with it
  StageDirection direction = StageDirection::Left;
  engine::Vector3 legPosition{0, 0, 0};
  engine::Vector3 gaugePosition{0, 0, 0};
  engine::Vector3 hammerPosition{0, 0, 0};
  float swingPeriod = 1.2f;  // seconds of the arrow's "Stage{n}" swing of this leg
  Hammer_ControllerSettings hammer{};
};

// The game has one level; its id is the one the level list names.
struct ReflexLevelSettings {
  std::string id;
};

struct ReflexSettings {
  // Above any camera of the main scene (depth 5); touch casts see only layer 8.
  Common::GameCameraSettings camera{.position = {0.0f, 0.0f, 0.0f},
                                    .fieldOfView = 60.0f,
                                    .nearClipPlane = 0.01f,
                                    .farClipPlane = 100.0f,
                                    .depth = 5.0f,
                                    .eventMask = 1 << 8};
  Common::TouchAreaSettings touchArea{.distance = 0.5f, .size = {3.0f, 3.0f, 0.02f}, .layer = 8};
  int endGameScore = 0;
  Reflex_LevelSettings level{};

  // --- stage 1: the eye ---
  engine::Vector3 facePosition{0.0f, 0.1f, 1.05f};
  engine::Vector3 eyePosition{0.0f, 0.2f, 1.0f};
  // The circles around the pupil, from the eye's centre; the beam at rest falls between them.
  std::vector<engine::Vector3> circleOffsets{
      {-0.06f, 0.0f, 0.0f}, {0.06f, 0.0f, 0.0f}, {0.0f, 0.04f, 0.0f}, {0.0f, -0.04f, 0.0f}};
  float circleRadius = 0.025f;
  engine::Vector3 upperLidOffset{0.0f, 0.085f, 0.0f};
  engine::Vector3 lowerLidOffset{0.0f, -0.085f, 0.0f};
  engine::Vector3 lidSize{0.18f, 0.03f, 0.02f};
  // The penlight's rig is turned half round its x axis, so the light's local y runs down the screen.
  engine::Vector3 lightRigPosition{0.0f, 0.12f, 0.6f};
  float beamLength = 1.2f;
  float beamWidth = 0.004f;
  Reflex_LightControllerSettings light{};
  Reflex_LightCollisionSettings beam{};
  Reflex_CircleSettings circle{};
  Reflex_EyeCloseLidSettings lid{};
  Eye_StageSettings eyeStage{};

  // --- stages 2 and 3: the legs ---
  float arrowLength = 0.06f;  // also the zone marks' distance from the arrow's pivot
  float arrowAmplitude = 60.0f;
  float blowSeconds = 0.5f;  // the hammer's swing; the blow lands at `blowAt` of it
  float blowAt = 0.6f;
  std::vector<ReflexLegSettings> legs{
      {.side = "Left",
       .direction = StageDirection::Left,
       .legPosition = {-0.15f, -0.38f, 1.0f},
       .gaugePosition = {-0.15f, -0.12f, 0.98f},
       .hammerPosition = {-0.15f, -0.26f, 0.95f},
       .swingPeriod = 1.2f,
       .hammer = {._correctAngleUp = 40.0f, ._correctAngleDown = 20.0f}},
      {.side = "Right",
       .direction = StageDirection::Right,
       .legPosition = {0.15f, -0.38f, 1.0f},
       .gaugePosition = {0.15f, -0.12f, 0.98f},
       .hammerPosition = {0.15f, -0.26f, 0.95f},
       .swingPeriod = 0.9f,
       .hammer = {._correctAngleUp = 340.0f, ._correctAngleDown = 320.0f}},
  };

  std::vector<ReflexLevelSettings> levels{{"Ra"}};
};

}  // namespace MiniGames::Reflex
