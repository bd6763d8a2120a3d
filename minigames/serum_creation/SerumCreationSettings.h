#pragma once
// Every tuning value of the serum mixing in one place: the bottles, the serum
// container and its layers, the syringe and its plunger push, the trash bin,
// the camera's two places and the final animations.
#include <string>
#include <string_view>
#include <vector>

#include "minigames/common/DragTool.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/serum_creation/LiquidType.h"
#include "platform/engine/Math.h"

namespace MiniGames::SerumCreation_Minigame {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace SerumCreationNames {
inline constexpr std::string_view Root = "SerumCreation";
inline constexpr std::string_view Camera = "SerumCreationCamera";
inline constexpr std::string_view TouchArea = "SerumCreationTouchArea";
inline constexpr std::string_view Syringe = "Syringe";
inline constexpr std::string_view SyringeTarget = "SyringeTarget";
inline constexpr std::string_view Needle = "SyringeNeedle";
inline constexpr std::string_view SyringeLiquid = "SyringeLiquid";
inline constexpr std::string_view Plunger = "SyringePlunger";
inline constexpr std::string_view SyringeTrigger = "SyringeTrigger";
inline constexpr std::string_view Indicator = "SyringeIndicator";
inline constexpr std::string_view InjectionBar = "InjectionBar";
inline constexpr std::string_view Bottle = "Bottle";  // Bottle0, Bottle1, ...
inline constexpr std::string_view BottleNeck = "Neck";
inline constexpr std::string_view Serum = "Serum";
inline constexpr std::string_view SerumMouth = "SerumMouth";
inline constexpr std::string_view SerumLayer = "SerumLayer";  // SerumLayer0, 1, ...
inline constexpr std::string_view TrashBin = "TrashBin";
inline constexpr std::string_view TrashBinMouth = "TrashBinMouth";
inline constexpr std::string_view TutorialHand = "TutorialHand";
inline constexpr std::string_view Doctor = "Doctor";
inline constexpr std::string_view Patient = "SerumPatient";
}  // namespace SerumCreationNames

namespace SerumCreationScripts {

struct SyringeSettings {
  float _timeToTakePos = 0.5f;
  engine::Vector3 _rotateToFill{0.0f, 0.0f, 0.0f};
  engine::Vector3 _rotationToTransfer{0.0f, 0.0f, -10.0f};
  float _movingPartOffset = 0.09f;
  float fillMoveTime = 0.2f;  // to the bottle and down into it
  float returnDelay = 0.5f;   // the syringe given back after a dump
  float fullYMin = -0.02f;    // the drag tool's lower bound while full
  float emptyYMin = -0.1f;    // and at rest
  int emptyLayer = 18;
  int fullLayer = 19;
};

struct InjectionSettings {
  float _stepSize = 0.000045f;  // plunger travel per pixel: empty with the liquid
  float _yMin = 0.0f;           // plunger pushed in
  float _yMax = 0.09f;
  float _blendShapeValue = 0.05f;
  float _progressBarTime = 0.05f;
  engine::Vector2 _progressBarScale{0.06f, 0.5f};
  float transientIntensity = 0.4f;
  float transientSharpness = 0.1f;
};

struct SerumFlowSettings {
  float _waitAtStart = 0.5f;
  float _waitAtEnd = 0.5f;
  float _waitToFinishGame = 2.0f;
  float syringeDelay = 0.2f;  // after the camera has come to the table
  float refillDelay = 0.5f;   // after an injection, before the syringe is free again
};

}  // namespace SerumCreationScripts

struct SerumCreationLevel {
  std::string id;  // the level identifier; every level plays the same scene
};

struct SerumCreationSettings {
  // The level index is not used: every level plays the same scene.
  static constexpr bool kOneSceneForAllVariants = true;
  int endGameScore = 100;

  // --- layout. World units: the table's middle is at `table`; the camera looks along +z. ---
  engine::Vector3 table{60.0f, 0.0f, 0.0f};
  Common::GameCameraSettings camera{.position = {63.0f, 0.6f, -3.2f},
                                    .fieldOfView = 60.0f,
                                    .nearClipPlane = 0.01f,
                                    .farClipPlane = 100.0f,
                                    .depth = 5.0f,
                                    .eventMask = 1 << 13};
  Common::TouchAreaSettings touchArea{.distance = 3.6f, .size = {9.0f, 9.0f, 0.05f}, .layer = 13, .multiTouch = false};
  engine::Vector3 gameStage{60.0f, 0.1f, -3.2f};
  engine::Vector3 animStage{63.0f, 0.6f, -3.2f};
  float cameraMoveTime = 1.0f;
  float clipLength = 1.0f;

  // What the syringe's trigger meets: the bottles while empty, the serum and the bin while full.
  int bottleLayer = 20;
  int serumLayer = 21;
  int binLayer = 22;

  // The recipe, and the bottles left to right, in the table's space.
  std::vector<SerumCreationScripts::LiquidType> recipe{SerumCreationScripts::LiquidType::Red,
                                                       SerumCreationScripts::LiquidType::Yellow,
                                                       SerumCreationScripts::LiquidType::Blue};
  std::vector<SerumCreationScripts::LiquidType> bottles{SerumCreationScripts::LiquidType::Yellow,
                                                        SerumCreationScripts::LiquidType::Red,
                                                        SerumCreationScripts::LiquidType::Blue};
  float firstBottleX = -0.8f;
  float bottleSpacing = 0.4f;
  float bottleY = -0.45f;
  engine::Vector3 bottleSize{0.25f, 0.5f, 0.6f};
  engine::Vector3 neckOffset{0.0f, 0.3f, -0.2f};  // the fill spot, from the bottle

  engine::Vector3 serumAt{0.65f, -0.45f, 0.0f};
  engine::Vector3 serumSize{0.35f, 0.5f, 0.6f};
  engine::Vector3 serumMouthOffset{0.0f, 0.45f, -0.2f};
  float layerHeight = 0.15f;  // _scaleYMax: a full layer's height
  float layerWidth = 0.3f;

  engine::Vector3 binIn{-0.5f, 0.75f, 0.0f};
  engine::Vector3 binOut{-3.0f, 0.75f, 0.0f};
  engine::Vector3 binSize{0.4f, 0.3f, 0.6f};
  engine::Vector3 binMouthOffset{0.0f, 0.25f, -0.2f};
  float binMoveTime = 0.5f;

  // The syringe rests over the middle; its needle's tip carries the trigger.
  engine::Vector3 syringeRest{0.0f, 0.3f, -0.2f};
  engine::Vector3 needleOffset{0.0f, -0.2f, 0.0f};
  engine::Vector3 syringeTriggerSize{0.08f, 0.1f, 0.6f};
  engine::Vector3 barOffset{0.2f, 0.0f, 0.0f};
  // A pixel of finger movement moves the syringe about a pixel on screen.
  Common::DragToolSettings syringeDrag{._stepSize = 0.002f, ._yMin = -0.1f};
  SerumCreationScripts::SyringeSettings syringe{};
  SerumCreationScripts::InjectionSettings injection{};
  SerumCreationScripts::SerumFlowSettings flow{};

  // The doctor and the patient, seen at the start and at the end.
  engine::Vector3 doctorAt{62.4f, 0.0f, 0.0f};
  engine::Vector3 patientAt{63.5f, 0.0f, 0.0f};
  engine::Vector3 patientHappyAngles{0.0f, 30.0f, 0.0f};
  float patientAnimationTime = 0.5f;
  engine::Vector3 tutorialHandOffset{0.3f, -0.3f, -0.3f};  // from the serum

  std::vector<SerumCreationLevel> levels{{"AQa"}, {"AQb"}, {"AQc"}};
};

}  // namespace MiniGames::SerumCreation_Minigame
