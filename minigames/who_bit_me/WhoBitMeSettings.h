#pragma once
// Every tuning value of the WhoBitMe scene in one place: the suction cup, the
// bites and the salve, the epipen and its bars, the level's flow, the camera
// and the layout. Components that own tuning carry it as their settings
// struct, assigned whole.
#include <string>
#include <string_view>
#include <vector>

#include "minigames/common/ProgressBar.h"
#include "minigames/common/TemplateBuilder.h"
#include "platform/engine/Math.h"

namespace MiniGames::WhoBitMe_Minigame {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace WhoBitMeNames {
inline constexpr std::string_view Root = "WhoBitMe";
inline constexpr std::string_view Camera = "WhoBitMeCamera";
inline constexpr std::string_view TouchArea = "TouchArea";
inline constexpr std::string_view Canvas = "WhoBitMeCanvas";
inline constexpr std::string_view StagePanel = "StagePanel";
inline constexpr std::string_view StageMarkPrefix = "StageMark";
inline constexpr std::string_view Patient = "Patient";
inline constexpr std::string_view Arm = "Arm";
inline constexpr std::string_view Neck = "Neck";
inline constexpr std::string_view Leg = "Leg";
inline constexpr std::string_view SuctionCup = "SuctionCup";
inline constexpr std::string_view PoisonPrefix = "Poison";
inline constexpr std::string_view RednessPrefix = "Redness";
inline constexpr std::string_view BitePrefix = "Bite";
inline constexpr std::string_view BiteMarkerPrefix = "BiteMarker";
inline constexpr std::string_view Salve = "Salve";
inline constexpr std::string_view SalveSpray = "SalveSpray";
inline constexpr std::string_view SalveNozzle = "SalveNozzle";
inline constexpr std::string_view Epipen = "Epipen";
inline constexpr std::string_view EpipenPlunger = "EpipenPlunger";
inline constexpr std::string_view EpipenTip = "EpipenTip";
inline constexpr std::string_view InjectionPoint = "InjectionPoint";
inline constexpr std::string_view ChargeBar = "EpipenChargeBar";
inline constexpr std::string_view ChargeFill = "EpipenChargeFill";
inline constexpr std::string_view InjectionBar = "InjectionBar";
}  // namespace WhoBitMeNames

namespace WhoBitMeScripts {

struct WhoBiteLevelSettings {
  float _enterAnimWait = 0.5f;
  int _stageScore = 50;  // after each of the first two stages
};

struct WhoBiteCupSettings {
  float _dampenFactor = 10.0f;                      // not used by the flow
  float _pumpSpeed = 0.1f;                          // not used by the flow
  float _motionSpeed = 0.0f;                        // not read
  float _vibrationInterval = 0.1f;                  // not used by the flow
  engine::Vector3 _initPosition{0.0f, 0.0f, 0.0f};  // local, where it works
  float _initTime = 0.5f;
  float _endMotionTime = 0.05f;
  float _pumpAmount = 0.2f;
  float _pumpSeconds = 0.15f;  // one tap's suction tween
  float _doneAt = 0.89f;       // the patient's "MotionTime" that ends the suction
  float _leaveDelay = 0.3f;    // after the poison shows
};

struct WhoBiteBugWoundSettings {
  float _healedMotion = 0.8f;  // "MotionTime" the heal tween runs to
  float _fadeSeconds = 0.2f;   // then on to 1
};

// What a continuous haptic is asked for with (the package plays nothing for it).
struct ContinuousHapticSettings {
  float intensity = 0.5f;
  float sharpness = 0.5f;
  float duration = 10.0f;
};

struct WhoBiteSalveBehaviourSettings {
  float _motionTime = 1.0f;  // seconds to heal a fresh bite
  ContinuousHapticSettings _sprayHaptic{};
};

struct WhoBiteSalveControllerSettings {
  float _xMinClamp = -1.0f;
  float _xMaxClamp = 1.0f;
  float _yMinClamp = -1.0f;
  float _yMaxClamp = 1.0f;
  float _dampenFactor = 10.0f;
  float _stepValue = 0.1f;                          // units per pixel
  engine::Vector3 _initPosition{0.0f, 0.0f, 0.0f};  // local, of the tool's root
  float _initTime = 0.5f;
};

struct WhoBiteEpipenSettings {
  float _fillTime = 1.0f;        // seconds of a full injection
  float _decreaseSpeed = 0.15f;  // charge lost per second
  float _tapAmount = 0.12f;      // charge per tap
  float _amount = 0.01f;         // charge per pixel of vertical swipe
  float _epipenMoveTime = 0.5f;
  engine::Vector3 _initPosition{0.0f, 0.0f, 0.0f};  // world, where it charges
  float _initTime = 0.5f;
  float _vibrationInterval = 0.07f;
  float _currentVibrationIntensity = 0.3f;  // not read
  float _barSeconds = 0.15f;                // the charge bar's scale in and out
  float _fullAt = 0.99f;                    // the charge that sends the epipen to the leg
  float _plungerTravel = 1.3f;              // over the whole injection
  float _swipeIntensity = 0.3f;             // + _swipeIntensityPerFill × fill
  float _swipeIntensityPerFill = 0.7f;
  float _swipeSharpness = 0.5f;
  ContinuousHapticSettings _injectionHaptic{.intensity = 1.0f, .sharpness = 1.0f};
};

}  // namespace WhoBitMeScripts

// One level set-up: the variants differ in the bites on the neck.
struct WhoBitMeLevelSettings {
  std::string id;                            // the LevelIDs name it is played for
  std::vector<engine::Vector3> biteOffsets;  // from the neck
};

struct WhoBitMeSettings {
  // --- layout. World units: the patient stands at the origin facing the camera, which looks along +z. ---
  Common::GameCameraSettings camera{.position = {0.0f, 0.0f, -8.0f},
                                    .fieldOfView = 60.0f,
                                    .nearClipPlane = 0.1f,
                                    .farClipPlane = 100.0f,
                                    .depth = 5.0f,
                                    .eventMask = 1 << 9};
  Common::TouchAreaSettings touchArea{.distance = 2.0f, .size = {8.0f, 8.0f, 0.05f}, .layer = 9, .multiTouch = false};
  float clipLength = 1.0f;  // the characters', camera's and panel's animations

  engine::Vector3 patientPosition{0.0f, 0.0f, 0.5f};
  engine::Vector3 armPosition{-1.2f, -1.0f, 0.0f};
  engine::Vector3 neckPosition{0.0f, 2.0f, 0.0f};
  engine::Vector3 legPosition{0.6f, -3.0f, 0.0f};

  // Stage 1: the cup slides in from the left onto the arm's bite.
  engine::Vector3 cupOutPosition{-4.5f, -0.6f, -0.2f};
  WhoBitMeScripts::WhoBiteCupSettings cup{._initPosition = {-1.2f, -0.6f, -0.2f}, ._initTime = 0.6f};
  std::vector<engine::Vector3> poisonOffsets{{-0.1f, 0.1f, -0.05f}, {0.1f, 0.15f, -0.05f}, {0.0f, 0.25f, -0.05f}};
  std::vector<engine::Vector3> rednessOffsets{{0.0f, 0.0f, -0.02f}, {0.08f, -0.05f, -0.02f}};

  // Stage 2: the level's bites on the neck; the salve slides in from the right.
  engine::Vector3 biteSize{0.25f, 0.25f, 0.6f};
  WhoBitMeScripts::WhoBiteBugWoundSettings bite{};
  engine::Vector3 salveOutPosition{3.5f, 2.0f, -0.3f};
  // About one to one with the finger at the neck's depth (about 208 pixels a unit).
  WhoBitMeScripts::WhoBiteSalveControllerSettings salve{._xMinClamp = -0.8f,
                                                        ._xMaxClamp = 0.8f,
                                                        ._yMinClamp = -0.8f,
                                                        ._yMaxClamp = 0.8f,
                                                        ._stepValue = 0.005f,
                                                        ._initPosition = {0.0f, 2.0f, -0.3f},
                                                        ._initTime = 0.6f};
  engine::Vector3 nozzleOffset{0.0f, 0.0f, 0.3f};  // at the skin's depth
  float nozzleRadius = 0.08f;
  WhoBitMeScripts::WhoBiteSalveBehaviourSettings spray{};
  float sprayRate = 40.0f;
  float sprayLifetime = 0.4f;

  // Stage 3: the epipen slides in from the right beside the leg and flies onto it.
  engine::Vector3 epipenOutPosition{4.5f, -2.2f, -0.5f};
  WhoBitMeScripts::WhoBiteEpipenSettings epipen{._initPosition = {1.4f, -2.0f, -0.5f}, ._initTime = 0.6f};
  engine::Vector3 injectionPointOffset{0.0f, 0.2f, -0.3f};  // from the leg
  engine::Vector3 plungerOffset{0.0f, 0.4f, 0.0f};
  engine::Vector3 tipOffset{0.0f, 0.0f, 0.3f};
  engine::Vector3 injectionBarOffset{0.0f, -0.6f, -0.3f};  // from the leg
  Common::ProgressBarSettings injectionBar{.showSeconds = 0.15f, .hideSeconds = 0.15f};
  engine::Vector2 legSurfaceSize{1.0f, 0.6f};
  int legTexelsX = 20;
  int legTexelsY = 12;
  engine::Color skinColor{0.93f, 0.78f, 0.67f, 1.0f};
  engine::Color injectionMarkColor{0.8f, 0.3f, 0.3f, 1.0f};
  float painterRadius = 0.05f;
  float painterReach = 0.05f;

  WhoBitMeScripts::WhoBiteLevelSettings flow{};
  int stageMarks = 3;
  int endGameScore = 100;

  std::vector<WhoBitMeLevelSettings> levels{
      {"Ta", {{-0.45f, 0.2f, 0.0f}, {0.35f, 0.35f, 0.0f}, {0.15f, -0.25f, 0.0f}, {-0.25f, -0.4f, 0.0f}}},
      {"Tb", {{-0.4f, 0.35f, 0.0f}, {0.4f, 0.1f, 0.0f}, {-0.1f, -0.45f, 0.0f}}},
      {"Tc",
       {{-0.5f, 0.4f, 0.0f}, {0.1f, 0.5f, 0.0f}, {0.5f, 0.05f, 0.0f}, {-0.35f, -0.3f, 0.0f}, {0.3f, -0.45f, 0.0f}}}};
};

}  // namespace MiniGames::WhoBitMe_Minigame
