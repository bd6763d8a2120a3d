#pragma once
// Every tuning value of BabyDetector: each component's own tuning, and the
// scene's layout. World units: the belly lies flat at the origin, the camera
// looks down at it from above her feet.
#include <string>
#include <string_view>
#include <vector>

#include "minigames/baby_detector/BabyDetector_BottleBehaviour.h"
#include "minigames/baby_detector/BabyDetector_DetectorSprite.h"
#include "minigames/baby_detector/BabyDetector_SpreadStage.h"
#include "minigames/baby_detector/BabyDetector_SteeredTool.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/stage_based/CameraRotator.h"
#include "platform/engine/Math.h"

namespace MiniGames::BabyDetector {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace BabyDetectorNames {
inline constexpr std::string_view Root = "BabyDetector";
inline constexpr std::string_view Camera = "BabyDetectorCamera";
inline constexpr std::string_view BottleTouchArea = "BottleTouchArea";
inline constexpr std::string_view TouchArea = "TouchArea";
inline constexpr std::string_view Belly = "Belly";
inline constexpr std::string_view Bottle = "GelBottle";
inline constexpr std::string_view Cap = "Cap";
inline constexpr std::string_view Hand = "SpreadHand";
inline constexpr std::string_view Probe = "Probe";
inline constexpr std::string_view Screen = "UltrasoundScreen";
inline constexpr std::string_view ScanImage = "ScanImage";
inline constexpr std::string_view BabyMark = "BabyMark";
inline constexpr std::string_view ScanFill = "ScanFill";
inline constexpr std::string_view Device = "ScanDevice";
inline constexpr std::string_view RewardedDevice = "ScanDeviceRewarded";
}  // namespace BabyDetectorNames

// The game has one level; its id is the one the level list names.
struct BabyDetectorLevelSettings {
  std::string id;
};

struct BabyDetectorSettings {
  // Above any camera of the main scene (depth 5); touch casts see only layer 8.
  Common::GameCameraSettings camera{.position = {0.0f, 1.6f, -0.9f},
                                    .fieldOfView = 60.0f,
                                    .nearClipPlane = 0.01f,
                                    .farClipPlane = 100.0f,
                                    .depth = 5.0f,
                                    .eventMask = 1 << 8};
  engine::Vector3 cameraAngles{60.0f, 0.0f, 0.0f};  // looking down at the belly
  CameraRotatorSettings cameraRotator{._angleClamp = 6.0f, ._lerpMultiplier = 4.0f};
  // The bottle's squeeze area lies in front of the joystick's until the bottle stage ends.
  Common::TouchAreaSettings bottleTouchArea{.distance = 0.9f, .size = {6.0f, 6.0f, 0.02f}, .layer = 8};
  Common::TouchAreaSettings touchArea{.distance = 1.0f, .size = {6.0f, 6.0f, 0.02f}, .layer = 8};
  float bottleMaxDelta = 200.0f;  // pixels of upward travel for a full squeeze reading
  int endGameScore = 0;

  // --- the belly ---
  engine::Vector2 bellySize{0.8f, 0.7f};
  int bellyTexelsX = 32;
  int bellyTexelsY = 28;
  engine::Color skinColor{0.95f, 0.78f, 0.68f, 1.0f};
  engine::Color gelColor{0.6f, 0.85f, 1.0f, 1.0f};

  // --- stage 1: the gel bottle ---
  engine::Vector3 bottlePosition{0.0f, 0.35f, 0.0f};
  engine::Vector3 capOffset{0.0f, 0.12f, 0.0f};
  engine::Vector3 gelBlobPosition{0.0f, 0.01f, 0.0f};
  BabyDetector_BottleBehaviourSettings bottle{};

  // --- stage 2: the gel hand ---
  engine::Vector3 handPosition{0.0f, 0.08f, 0.0f};
  float gelBrushRadius = 0.12f;
  float gelBrushReach = 0.12f;  // above the belly
  BabyDetector_SteeredToolSettings hand{};
  BabyDetector_SpreadStageSettings spread{};

  // --- stage 3: the probe and the screen ---
  engine::Vector3 probePosition{0.0f, 0.06f, 0.0f};
  BabyDetector_SteeredToolSettings probe{};
  engine::Vector3 screenPosition{0.0f, 0.55f, 0.45f};
  engine::Vector3 screenAngles{-30.0f, 0.0f, 0.0f};  // facing the camera
  engine::Vector3 babyMark{0.15f, -0.1f, 0.0f};      // on the screen
  engine::Vector3 scanFillOffset{0.0f, 0.28f, 0.0f};
  BabyDetector_DetectorSpriteSettings scan{};

  std::vector<BabyDetectorLevelSettings> levels{{"Ba"}};
};

}  // namespace MiniGames::BabyDetector
