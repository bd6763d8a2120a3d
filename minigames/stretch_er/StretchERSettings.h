#pragma once
// Every tuning value of the StretchER corridor in one place: the stretcher's
// steering, the IV bag, the patient's throw, the camera and the layout of the
// corridor with its obstacles, pick-ups, door and final trigger. Components
// that own tuning carry it as their settings struct, assigned whole.
#include <string>
#include <string_view>
#include <vector>

#include "minigames/common/TemplateBuilder.h"
#include "platform/engine/Math.h"

namespace MiniGames::StretchER_Minigame {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace StretchERNames {
inline constexpr std::string_view Root = "StretchER";
inline constexpr std::string_view Camera = "StretchERCamera";
inline constexpr std::string_view TouchArea = "TouchArea";
inline constexpr std::string_view Stretcher = "StretcherController";
inline constexpr std::string_view Runner = "Runner";
inline constexpr std::string_view LookAt = "LookAtPoint";
inline constexpr std::string_view End = "CorridorEnd";
inline constexpr std::string_view StretcherBody = "StretcherBody";
inline constexpr std::string_view Doctor = "Doctor";
inline constexpr std::string_view Patient = "Patient";
inline constexpr std::string_view SerumBag = "SerumBag";
inline constexpr std::string_view EarlyTrigger = "EarlyCollision";
// "Obstacle0", "Obstacle1", ... and "Serum0", ... along the corridor.
inline constexpr std::string_view ObstaclePrefix = "Obstacle";
inline constexpr std::string_view SerumPrefix = "Serum";
inline constexpr std::string_view Door = "FinishDoor";
inline constexpr std::string_view Final = "GameFinal";
inline constexpr std::string_view WallLeft = "WallLeft";
inline constexpr std::string_view WallRight = "WallRight";
}  // namespace StretchERNames

namespace StretchERScripts {

struct StretcherControllerSettings {
  float _verticalSpeed = 4.0f;     // not read
  float _horizontalSpeed = 0.02f;  // sideways units per pixel of drag
  float _rotateSpeed = 0.01f;      // look-at movement per pixel of drag
  float _retakeSpeed = 0.05f;      // per frame, back behind the runner
  float _lerpSens = 0.08f;         // smooth time of the sideways move
  float _maxX = 2.0f;
  float _minX = -2.0f;
  float _runSeconds = 35.0f;       // the forward move down the whole corridor
  float _loseDelay = 2.5f;         // from the crash to the second chance
  float _headingSharpness = 5.0f;  // per second, of the turn towards the look-at point
  float _stillDelta = 3.0f;        // pixels of drag below which the heading does not turn
};

struct SerumControllerSettings {
  float _serumLoseSpeed = 2.5f;  // weight per second: the bag runs dry in 40 s
  float _addSerumPerCollect = 25.0f;
  engine::Color targetColor{0.3f, 1.0f, 0.4f, 1.0f};
  float _refillSeconds = 0.3f;
  float _flashSeconds = 0.3f;
};

struct RagdollSettings {
  float force = 8.0f;
  float radius = 20.0f;
  float upwardsModifier = 5.0f;
};

}  // namespace StretchERScripts

struct StretchERObstacleSettings {
  engine::Vector3 position;  // world; the corridor runs along +z
  engine::Vector3 size{1.2f, 1.2f, 0.6f};
  // Where its hit box moves once its animation has run (its centre, local); none keeps the box.
  bool movesCollider = false;
  engine::Vector3 afterAnimationCenter{0.0f, 0.0f, 0.0f};
};

struct StretchERLevelSettings {
  std::string id;  // the LevelIDs name it is played for; every level plays the one corridor
};

struct StretchERSettings {
  // --- layout. World units: the stretcher starts at the origin and runs along +z. ---
  Common::GameCameraSettings camera{.position = {0.0f, 5.0f, -6.0f},
                                    .fieldOfView = 60.0f,
                                    .nearClipPlane = 0.1f,
                                    .farClipPlane = 200.0f,
                                    .depth = 5.0f,
                                    .eventMask = 1 << 9};
  engine::Vector3 cameraAngles{25.0f, 0.0f, 0.0f};
  float cameraSmoothTime = 0.3f;
  Common::TouchAreaSettings touchArea{.distance = 2.0f, .size = {8.0f, 8.0f, 0.05f}, .layer = 9, .multiTouch = false};

  engine::Vector3 lookAtLocal{0.0f, 0.0f, 3.0f};  // ahead of the runner
  float corridorEndZ = 140.0f;
  engine::Vector3 stretcherSize{1.0f, 0.6f, 2.0f};
  // The corridor's walls, just outside the stretcher's reach.
  float wallX = 2.7f;
  engine::Vector3 wallSize{0.2f, 2.5f, 150.0f};
  engine::Vector3 doctorLocal{0.0f, 0.0f, -1.4f};
  engine::Vector3 patientLocal{0.0f, 0.5f, 0.0f};
  std::vector<engine::Vector3> patientParts{{0.0f, 0.0f, 0.6f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -0.6f}};
  float patientPartRadius = 0.25f;
  engine::Vector3 patientThrowPointLocal{0.0f, -0.3f, 0.8f};
  engine::Vector3 patientBelowSize{1.0f, 0.1f, 2.0f};
  engine::Vector3 serumBagLocal{0.4f, 1.2f, 0.7f};
  engine::Color serumBagColor{0.85f, 0.2f, 0.2f, 1.0f};
  // Carried ahead of the stretcher: obstacles start moving before it gets there.
  engine::Vector3 earlyTriggerLocal{0.0f, 0.5f, 8.0f};
  engine::Vector3 earlyTriggerSize{6.0f, 2.0f, 1.0f};
  float clipLength = 1.0f;

  std::vector<StretchERObstacleSettings> obstacles{
      {.position = {0.0f, 0.6f, 15.0f}},
      {.position = {-1.5f, 0.6f, 30.0f}},
      {.position = {1.5f, 0.6f, 30.0f}},
      // A wet-floor sign that tips over: its hit box drops with it.
      {.position = {1.5f, 0.6f, 48.0f},
       .size = {1.2f, 1.2f, 0.6f},
       .movesCollider = true,
       .afterAnimationCenter = {0.0f, -0.4f, 0.0f}},
      {.position = {-1.5f, 0.6f, 64.0f}},
      {.position = {0.0f, 0.6f, 64.0f}},
      {.position = {0.0f, 0.6f, 82.0f}},
      {.position = {1.5f, 0.6f, 100.0f}},
      {.position = {-1.5f, 0.6f, 100.0f}},
  };
  std::vector<engine::Vector3> serums{
      {0.0f, 0.3f, 22.0f}, {0.0f, 0.3f, 40.0f}, {-1.5f, 0.3f, 56.0f}, {1.5f, 0.3f, 90.0f}};
  engine::Vector3 serumSize{0.6f, 0.6f, 0.6f};
  engine::Vector3 doorPosition{0.0f, 0.0f, 118.0f};
  engine::Vector3 doorSize{6.0f, 3.0f, 0.5f};
  engine::Vector3 finalPosition{0.0f, 0.5f, 125.0f};
  engine::Vector3 finalSize{6.0f, 2.0f, 0.5f};

  StretchERScripts::StretcherControllerSettings controller{};
  StretchERScripts::SerumControllerSettings serum{};
  StretchERScripts::RagdollSettings ragdoll{};

  int endGameScore = 100;

  std::vector<StretchERLevelSettings> levels{{"Qa"}, {"Qb"}, {"Qc"}};
};

}  // namespace MiniGames::StretchER_Minigame
