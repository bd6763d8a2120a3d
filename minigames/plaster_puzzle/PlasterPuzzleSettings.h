#pragma once
// Every tuning value of PlasterPuzzle: each component's own tuning, and the
// scene's layout. World units: the patient's forearm lies across the view at
// the origin, the bandages wound over it towards the camera, which looks at it
// from in front.
#include <string>
#include <string_view>
#include <vector>

#include "minigames/common/TemplateBuilder.h"
#include "minigames/plaster_puzzle/PlasterPuzzleChain.h"
#include "minigames/plaster_puzzle/PlasterPuzzle_BandageMovement.h"
#include "minigames/plaster_puzzle/PlasterPuzzle_GameController.h"
#include "minigames/plaster_puzzle/PlasterPuzzle_Head.h"
#include "minigames/plaster_puzzle/PlasterPuzzle_TshirtStage.h"
#include "platform/engine/Math.h"

namespace MiniGames::PlasterPuzzle {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace PlasterPuzzleNames {
inline constexpr std::string_view Root = "PlasterPuzzle";
inline constexpr std::string_view Camera = "PlasterPuzzleCamera";
inline constexpr std::string_view Patient = "Patient";
inline constexpr std::string_view Arm = "Arm";
inline constexpr std::string_view Bandages = "Bandages";
inline constexpr std::string_view TapHere = "TapHere";  // under each bandage
inline constexpr std::string_view Head = "Head";        // under each bandage
inline constexpr std::string_view Roll = "Roll";        // under each head
inline constexpr std::string_view TshirtStage = "TshirtStage";
inline constexpr std::string_view NewTshirt = "NewTshirt";
inline constexpr std::string_view OldTshirt = "OldTshirt";
inline constexpr std::string_view HoldHint = "HoldHint";
inline constexpr std::string_view HoldArea = "HoldArea";
}  // namespace PlasterPuzzleNames

// One bandage: a straight strip through its centre at an angle across the arm.
struct BandageSettings {
  std::string name;
  engine::Vector3 centre{0.0f, 0.0f, 0.0f};  // in the arm's space; more negative z is nearer the camera
  float angle = 0.0f;                        // degrees about the view axis
  float length = 0.7f;
  PlasterPuzzle_BandageMovementSettings movement{};
};

// The game has one level; its id is the one the level list names.
struct PlasterPuzzleLevelSettings {
  std::string id;
};

struct PlasterPuzzleSettings {
  // Above any camera of the main scene (depth 5); touch casts see only layer 8.
  Common::GameCameraSettings camera{.position = {0.0f, 0.0f, -1.4f},
                                    .fieldOfView = 60.0f,
                                    .nearClipPlane = 0.01f,
                                    .farClipPlane = 100.0f,
                                    .depth = 5.0f,
                                    .eventMask = 1 << 8};
  int endGameScore = 0;
  int touchLayer = 8;

  engine::Vector3 patientPosition{0.0f, 0.0f, 0.3f};
  engine::Vector3 armPosition{0.0f, -0.1f, 0.0f};
  float bandageRadius = 0.04f;
  // The tap hint: one burst of emission, its sparks living as long again.
  float tapHintSeconds = 0.5f;
  float tapHintLifetime = 0.5f;
  // Stacking order, the last on top; each a little nearer the camera than the one below.
  std::vector<BandageSettings> bandages{
      {.name = "Bandage1", .centre = {0.0f, 0.0f, -0.02f}, .angle = 25.0f, .movement = {._targetPoint = 0.8f}},
      {.name = "Bandage2", .centre = {0.0f, 0.0f, -0.04f}, .angle = -25.0f, .movement = {._targetPoint = 0.3f}},
      {.name = "Bandage3", .centre = {0.0f, 0.0f, -0.06f}, .angle = 0.0f, .movement = {._targetPoint = 0.8f}},
  };
  PlasterPuzzle_HeadSettings head{};
  PlasterPuzzle_GameControllerSettings controller{};

  engine::Vector3 tshirtStagePosition{0.0f, 0.1f, 0.2f};
  engine::Vector3 holdHintPosition{0.0f, -0.35f, -0.1f};
  Common::TouchAreaSettings holdArea{.distance = 0.5f, .size = {3.0f, 3.0f, 0.02f}, .layer = 8};
  PlasterPuzzle_TshirtStageSettings tshirt{};
  PlasterPuzzle_GameplaySettings gameplay{};

  std::vector<PlasterPuzzleLevelSettings> levels{{"AMa"}};
};

}  // namespace MiniGames::PlasterPuzzle
