#pragma once
// Every tuning value of the PlasterRemoval scene in one place: the saw and its
// cut areas, the hammer and the plaster pieces, the flow's delays and the
// layout. Components that own tuning carry it as their settings struct,
// assigned whole.
#include <string>
#include <string_view>
#include <vector>

#include "minigames/common/DragTool.h"
#include "minigames/common/TemplateBuilder.h"
#include "platform/engine/Math.h"

namespace MiniGames::PlasterRemoval_Minigame {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace PlasterRemovalNames {
inline constexpr std::string_view Root = "PlasterRemoval";
inline constexpr std::string_view Camera = "PlasterRemovalCamera";
inline constexpr std::string_view TouchArea = "TouchArea";
inline constexpr std::string_view Patient = "Patient";
inline constexpr std::string_view Cast = "Cast";
inline constexpr std::string_view Stages = "Stages";
inline constexpr std::string_view SawArea = "SawArea";    // + area index
inline constexpr std::string_view CutPoint = "CutPoint";  // + area index, "_", point index
inline constexpr std::string_view SawRig = "SawRig";
inline constexpr std::string_view Saw = "Saw";
inline constexpr std::string_view SawView = "SawView";
inline constexpr std::string_view HammerRig = "HammerRig";
inline constexpr std::string_view Hammer = "Hammer";
inline constexpr std::string_view HammerHead = "HammerHead";
inline constexpr std::string_view HammerView = "HammerView";
inline constexpr std::string_view PlasterPiece = "PlasterPiece";  // + piece index
inline constexpr std::string_view Table = "Table";
inline constexpr std::string_view PaidTool = "PaidTool";
inline constexpr std::string_view PaidToolOnHand = "PaidToolOnHand";
inline constexpr std::string_view UnpaidTool = "UnpaidTool";
inline constexpr std::string_view UnpaidToolOnHand = "UnpaidToolOnHand";
}  // namespace PlasterRemovalNames

namespace PlasterRemovalScripts {

struct MasterSettings {
  float _endGameDelay = 1.0f;  // from the last piece to the finish
};

struct SawStageSettings {
  float _startDelay = 0.5f;  // from the opening animation's end to the first area
  float _plasterAnimatorOffDelay = 1.0f;
};

// The saw's own values beside the drag tool's: the step size and sensitivity
// while sawing and while moving freely, and its moves.
struct SawSettings {
  float _cuttingStepsize = 0.1f;
  float _freeStepsize = 0.1f;
  float _cuttingSensivity = 0.1f;
  float _freeSensivity = 0.1f;
  float _toStartSeconds = 0.5f;
  float _exitWorldX = 2.0f;
  float _exitSeconds = 0.5f;
  // The continuous haptic asked for while sawing.
  float _hapticIntensity = 0.2f;
  float _hapticSharpness = 1.0f;
  float _hapticSeconds = 99.0f;
};

struct SawProgressSettings {
  float necessaryTime = 0.5f;  // seconds of sawing a cut point needs
};

struct HammerSettings {
  float startXpos = 0.0f;  // local x where the hammer enters
  float _entranceSeconds = 0.5f;
  float _rayDelay = 0.7f;     // from a swing to its strike
  float _swingRepeat = 1.0f;  // from a swing to the next
  float _strikeForce = 100.0f;
  float _exitWorldX = -2.0f;
  float _exitSeconds = 0.5f;
};

struct PlasterPieceSettings {
  float _shrinkDelay = 0.5f;
  float _shrinkSeconds = 0.5f;
};

// The tap-to-hammer tool the flow never starts.
struct TapHammerSettings {
  engine::Vector3 hammerPosOffset{0.0f, 0.0f, 0.0f};
  float _hitTime = 0.2f;
  float _hammerExactHitDelay = 0.3f;
  float _hammerPower = 100.0f;
  float _idleSeconds = 0.3f;
  float _noTurnSeconds = 1.2f;
  float _turnSpeed = 5.0f;
};

}  // namespace PlasterRemovalScripts

// One cut area: its trigger box (world), the saw's place and bounds in the saw
// rig's space, and its cut points (world).
struct SawAreaLayout {
  engine::Vector3 centre{0.0f, 0.0f, 0.0f};
  engine::Vector3 size{0.5f, 0.2f, 0.3f};
  engine::Vector3 startPos{0.0f, 0.0f, 0.0f};
  engine::Vector3 startRot{0.0f, 0.0f, 0.0f};
  float clampXMin = -1.0f;
  float clampXMax = 1.0f;
  float clampYMin = -1.0f;
  float clampYMax = 1.0f;
  std::vector<engine::Vector3> cutPoints;
};

struct PlasterPieceLayout {
  engine::Vector3 position{0.0f, 0.0f, 0.0f};
  engine::Vector3 size{0.38f, 0.48f, 0.1f};
  std::vector<int> twins;  // pieces that break with this one
};

struct PlasterRemovalLevelSettings {
  std::string id;  // the LevelIDs name it is played for; every level plays the same scene
};

struct PlasterRemovalSettings {
  static constexpr bool kOneSceneForAllVariants = true;

  // --- layout. World units: the cast lies across the origin facing the camera, which looks along +z. ---
  Common::GameCameraSettings camera{.position = {0.0f, 0.0f, -3.0f},
                                    .fieldOfView = 60.0f,
                                    .nearClipPlane = 0.01f,
                                    .farClipPlane = 100.0f,
                                    .depth = 5.0f,
                                    .eventMask = 1 << 9};
  Common::TouchAreaSettings touchArea{.distance = 1.0f, .size = {8.0f, 8.0f, 0.05f}, .layer = 9, .multiTouch = false};

  engine::Vector3 patientPosition{0.0f, 0.0f, 0.3f};
  float openingClipLength = 1.0f;  // its last moment starts the saw stage
  engine::Vector3 castPosition{0.0f, 0.0f, 0.0f};
  engine::Vector2 castSize{1.6f, 0.5f};
  int castTexelsX = 32;
  int castTexelsY = 10;
  engine::Color castColor{0.95f, 0.95f, 0.92f, 1.0f};
  engine::Color cutLineColor{0.45f, 0.45f, 0.45f, 1.0f};
  float cutLineRadius = 0.03f;
  float cutLineReach = 0.1f;
  float plasterClipLength = 1.0f;
  engine::Vector3 tablePosition{0.0f, -0.9f, 0.2f};

  // The saw rig is turned so that its local z is the screen's up and its local y points at the camera.
  engine::Vector3 sawRigPosition{0.0f, 0.0f, 0.0f};
  engine::Vector3 sawRigAngles{-90.0f, 0.0f, 0.0f};
  engine::Vector3 sawRestLocal{1.2f, 0.05f, -0.6f};  // beside the cast until the first area
  float sawRadius = 0.05f;
  Common::DragToolSettings sawDrag{._sensitivity = 10.0f, ._stepSize = 0.002f};
  PlasterRemovalScripts::SawSettings saw{
      ._cuttingStepsize = 0.0015f, ._freeStepsize = 0.002f, ._cuttingSensivity = 6.0f, ._freeSensivity = 10.0f};
  PlasterRemovalScripts::SawProgressSettings cutPoint{};
  float cutPointRadius = 0.04f;
  std::vector<SawAreaLayout> sawAreas{
      {.centre = {-0.4f, 0.0f, -0.05f},
       .size = {0.75f, 0.2f, 0.3f},
       .startPos = {-0.7f, 0.05f, 0.0f},
       .startRot = {0.0f, 0.0f, 0.0f},
       .clampXMin = -0.7f,
       .clampXMax = -0.1f,
       .clampYMin = -0.08f,
       .clampYMax = 0.08f,
       .cutPoints = {{-0.6f, 0.0f, -0.05f}, {-0.4f, 0.0f, -0.05f}, {-0.2f, 0.0f, -0.05f}}},
      {.centre = {0.45f, 0.0f, -0.05f},
       .size = {0.3f, 0.6f, 0.3f},
       .startPos = {0.45f, 0.05f, -0.25f},
       .startRot = {0.0f, 90.0f, 0.0f},
       .clampXMin = 0.35f,
       .clampXMax = 0.55f,
       .clampYMin = -0.25f,
       .clampYMax = 0.25f,
       .cutPoints = {{0.45f, -0.15f, -0.05f}, {0.45f, 0.0f, -0.05f}, {0.45f, 0.15f, -0.05f}}},
  };
  PlasterRemovalScripts::SawStageSettings sawStage{};

  // The hammer rig is turned half round: its local x runs to the screen's left and its local z away
  // from the cast, so the head, turned back, strikes along +z.
  engine::Vector3 hammerRigPosition{0.0f, 0.0f, 0.0f};
  engine::Vector3 hammerRigAngles{0.0f, 180.0f, 0.0f};
  engine::Vector3 hammerRestLocal{-1.6f, 0.0f, 0.45f};
  engine::Vector3 hammerHeadLocal{0.0f, 0.0f, 0.0f};
  engine::Vector3 hammerHeadAngles{0.0f, 180.0f, 0.0f};
  float hammerClipLength = 0.9f;
  Common::DragToolSettings hammerDrag{
      ._sensitivity = 10.0f, ._stepSize = 0.002f, ._xMin = -0.8f, ._xMax = 0.8f, ._yMin = -0.3f, ._yMax = 0.3f};
  PlasterRemovalScripts::HammerSettings hammer{};
  PlasterRemovalScripts::PlasterPieceSettings piece{};
  // The pieces of the cast; the last breaks the one before it with it.
  std::vector<PlasterPieceLayout> pieces{
      {.position = {-0.6f, 0.0f, 0.0f}, .twins = {}},
      {.position = {-0.2f, 0.0f, 0.0f}, .twins = {}},
      {.position = {0.2f, 0.0f, 0.0f}, .twins = {}},
      {.position = {0.6f, 0.0f, 0.0f}, .twins = {2}},
  };

  PlasterRemovalScripts::MasterSettings master{};
  float finishDelay = 0.5f;
  int endGameScore = 100;

  std::vector<PlasterRemovalLevelSettings> levels{{"Wa"}, {"Wb"}, {"Wc"}};
};

}  // namespace MiniGames::PlasterRemoval_Minigame
