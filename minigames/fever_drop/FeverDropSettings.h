#pragma once
// Every tuning value of FeverDrop: each component's own tuning, and the scene's
// layout. World units: the camera looks along +z from the origin, her face
// lies at z 3.
#include <string>
#include <string_view>
#include <vector>

#include "minigames/common/TemplateBuilder.h"
#include "minigames/fever_drop/ColdPress_Stage.h"
#include "minigames/fever_drop/FeverDrop_Bag.h"
#include "minigames/fever_drop/FeverDrop_ThermoController.h"
#include "minigames/fever_drop/Measure_Stage.h"
#include "minigames/fever_drop/Measure_ThermoCollision.h"
#include "minigames/fever_drop/PillStage_DoctorHand.h"
#include "minigames/fever_drop/PillStage_PillController.h"
#include "minigames/fever_drop/PillStage_Pourer.h"
#include "minigames/fever_drop/Pill_Stage.h"
#include "minigames/stage_based/CameraRotator.h"
#include "platform/engine/Math.h"

namespace MiniGames::FeverDrop {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace FeverDropNames {
inline constexpr std::string_view Root = "FeverDrop";
inline constexpr std::string_view Camera = "FeverDropCamera";
inline constexpr std::string_view TouchArea = "TouchArea";
inline constexpr std::string_view Face = "Face";
inline constexpr std::string_view Body = "WomanBody";
inline constexpr std::string_view Mouth = "Mouth";
inline constexpr std::string_view Bag = "Bag";
inline constexpr std::string_view BagBody = "BagBody";
inline constexpr std::string_view Thermometer = "Thermometer";
inline constexpr std::string_view ThermoBody = "ThermoBody";
inline constexpr std::string_view ThermoTip = "ThermoTip";
inline constexpr std::string_view ThermoRing = "ThermoRing";
inline constexpr std::string_view DoctorHand = "DoctorHand";
inline constexpr std::string_view HandBody = "HandBody";
inline constexpr std::string_view PillMouth = "PillMouth";
inline constexpr std::string_view PillPrefix = "Pill";
}  // namespace FeverDropNames

// The game has one level; its id is the one the level list names.
struct FeverDropLevelSettings {
  std::string id;
};

struct FeverDropSettings {
  // Above any camera of the main scene (depth 5), so touches reach this game's
  // touch area first; its touch casts see only the touch area's layer 8.
  Common::GameCameraSettings camera{.position = {0.0f, 0.0f, 0.0f},
                                    .fieldOfView = 60.0f,
                                    .nearClipPlane = 0.01f,
                                    .farClipPlane = 100.0f,
                                    .depth = 5.0f,
                                    .eventMask = 1 << 8};
  Common::TouchAreaSettings touchArea{.distance = 1.0f, .size = {6.0f, 6.0f, 0.02f}, .layer = 8};
  // Yaw of the camera at the bag's full sideways deflection, and how fast it follows.
  CameraRotatorSettings cameraRotator{._angleClamp = 6.0f, ._lerpMultiplier = 4.0f};
  int endGameScore = 0;

  // --- the patient ---
  engine::Vector3 facePosition{0.0f, 0.0f, 3.0f};
  engine::Vector2 faceSize{1.0f, 1.0f};
  int faceTexels = 32;  // per side of the wiped texture
  engine::Color skinColor{0.95f, 0.75f, 0.65f, 1.0f};
  engine::Color wipedColor{0.9f, 0.8f, 0.8f, 1.0f};
  engine::Vector3 mouthPosition{0.0f, -0.3f, 2.9f};
  engine::Vector3 mouthSize{0.22f, 0.14f, 0.3f};
  engine::Vector3 eyeOffset{0.22f, 0.45f, 0.0f};  // from the mouth, mirrored for the left eye
  engine::Vector3 eyeSize{0.16f, 0.1f, 0.3f};
  float sweatRate = 12.0f;

  // --- stage 1: the cold bag ---
  engine::Vector3 bagPosition{0.0f, 0.0f, 2.5f};
  engine::Vector3 bagRest{0.35f, -0.35f, 0.0f};
  float brushRadius = 0.2f;
  float brushAhead = 0.15f;  // the brush sits ahead of the bag, towards her
  float brushReach = 0.12f;  // from her face's plane
  FeverDrop_BagSettings bag{};
  ColdPress_StageSettings coldPress{};

  // --- stage 2: the thermometer ---
  engine::Vector3 thermometerPosition{0.0f, 0.0f, 2.3f};
  engine::Vector3 thermometerOffset{0.0f, 0.0f, -0.1f};  // from its place, until it is put there
  engine::Vector3 thermometerRest{0.35f, -0.45f, 0.0f};
  engine::Vector3 tipOffset{0.0f, 0.1f, 0.2f};
  engine::Vector3 tipSize{0.05f, 0.05f, 0.1f};
  engine::Vector3 ringOffset{0.0f, 0.25f, 0.0f};
  engine::Vector3 thermoCorrectPlace{0.4f, -0.35f, 0.0f};
  Measure_StageSettings measure{};
  FeverDrop_ThermoControllerSettings thermometer{};
  Measure_ThermoCollisionSettings tip{};

  // --- stage 3: the pills ---
  engine::Vector3 handPosition{0.0f, 0.35f, 2.85f};
  engine::Vector3 handRest{0.3f, 0.0f, 0.0f};
  int pillCount = 5;
  engine::Vector3 pillSize{0.05f, 0.05f, 0.05f};
  engine::Vector3 pillMouthSize{0.14f, 0.06f, 0.3f};
  engine::Vector3 missPosition{0.0f, -0.5f, 2.85f};
  engine::Vector3 missSize{2.0f, 0.06f, 0.3f};
  Pill_StageSettings pillStage{};
  PillStage_DoctorHandSettings hand{};
  PillStage_PourerSettings pourer{};
  PillStage_PillControllerSettings pill{};

  std::vector<FeverDropLevelSettings> levels{{"Ia"}};
};

}  // namespace MiniGames::FeverDrop
