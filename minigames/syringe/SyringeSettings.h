#pragma once
// Every tuning value of Syringe: each component's own tuning, and the scene's
// layout. World units: the syringe stands upright at the origin, the camera
// looks at it from in front.
#include <string>
#include <string_view>
#include <vector>

#include "minigames/common/TemplateBuilder.h"
#include "minigames/syringe/Fiske_HandController.h"
#include "minigames/syringe/SyringeStages.h"
#include "minigames/syringe/Syringe_ArrowSwing.h"
#include "platform/engine/Math.h"

namespace MiniGames::Syringe {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace SyringeNames {
inline constexpr std::string_view Root = "Syringe";
inline constexpr std::string_view Camera = "SyringeCamera";
inline constexpr std::string_view TouchArea = "TouchArea";
inline constexpr std::string_view Syringe = "SyringeBody";
inline constexpr std::string_view FlickHand = "FlickHand";
inline constexpr std::string_view LeftHand = "LeftHand";
inline constexpr std::string_view Gauge = "Gauge";
inline constexpr std::string_view ZoneLow = "ZoneLow";  // the marked zone's ends on the gauge
inline constexpr std::string_view ZoneHigh = "ZoneHigh";
inline constexpr std::string_view ArrowPivot = "ArrowPivot";
inline constexpr std::string_view Arrow = "Arrow";
inline constexpr std::string_view ArrowTip = "ArrowTip";
inline constexpr std::string_view AirBar = "AirBar";
inline constexpr std::string_view Capsule = "Capsule";
inline constexpr std::string_view BreakBar = "BreakBar";
inline constexpr std::string_view TapPrompt = "TapPrompt";
}  // namespace SyringeNames

// The game has one level; its id is the one the level list names.
struct SyringeLevelSettings {
  std::string id;
};

struct SyringeSettings {
  // Above any camera of the main scene (depth 5); touch casts see only layer 8.
  Common::GameCameraSettings camera{.position = {0.0f, 0.05f, -1.2f},
                                    .fieldOfView = 60.0f,
                                    .nearClipPlane = 0.01f,
                                    .farClipPlane = 100.0f,
                                    .depth = 5.0f,
                                    .eventMask = 1 << 8};
  Common::TouchAreaSettings touchArea{.distance = 0.5f, .size = {3.0f, 3.0f, 0.02f}, .layer = 8};
  int endGameScore = 0;

  engine::Vector3 flickHandPosition{-0.18f, 0.05f, 0.0f};
  engine::Vector3 leftHandPosition{0.15f, -0.1f, 0.0f};

  // --- stage 1: the flick ---
  engine::Vector3 gaugePosition{0.0f, 0.3f, 0.0f};
  float arrowLength = 0.12f;  // also the zone marks' distance from the arrow's pivot
  engine::Vector3 airBarPosition{0.3f, 0.1f, 0.0f};
  float airBarStart = 0.9f;  // "_Fill" before the first flick
  Fiske_HandControllerSettings hand{};
  Syringe_ArrowSwingSettings swing{};

  // --- stage 2: the capsule ---
  engine::Vector3 capsulePosition{0.2f, -0.15f, 0.0f};
  engine::Vector3 breakBarPosition{0.0f, -0.35f, 0.0f};
  engine::Vector3 tapPromptPosition{0.0f, -0.25f, 0.0f};
  Break_StageSettings breakStage{};

  // --- stages 3 and 4: drawing and the eject ---
  Suck_StageSettings suck{};
  Eject_StageSettings eject{};

  std::vector<SyringeLevelSettings> levels{{"Na"}};
};

}  // namespace MiniGames::Syringe
