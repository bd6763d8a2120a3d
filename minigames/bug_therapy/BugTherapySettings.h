#pragma once
// Every tuning value of the BugTherapy scene in one place: where things stand,
// how the tools drag, the clip lengths and the levels. Components that own
// tuning carry it as their settings struct, assigned here whole.
#include <string>
#include <string_view>
#include <vector>

#include "minigames/bug_therapy/AHAPVibrator.h"
#include "minigames/bug_therapy/CurveBehaviour.h"
#include "minigames/bug_therapy/RemovableTape.h"
#include "minigames/common/DragTool.h"
#include "minigames/common/TemplateBuilder.h"
#include "platform/engine/Math.h"

namespace MiniGames::BugTherapy_Minigame {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace BugTherapyNames {
inline constexpr std::string_view Root = "BugTherapy";
inline constexpr std::string_view Camera = "BugTherapyCamera";
inline constexpr std::string_view TouchArea = "TouchArea";
inline constexpr std::string_view Spray = "Spray";
inline constexpr std::string_view SprayCan = "SprayCan";
inline constexpr std::string_view Picker = "Picker";
inline constexpr std::string_view Tweezers = "Tweezers";
inline constexpr std::string_view PickerTip = "PickerTip";
inline constexpr std::string_view Bowl = "Bowl";
inline constexpr std::string_view Plaster = "Plaster";
inline constexpr std::string_view PlasterBody = "PlasterBody";
inline constexpr std::string_view Tapes = "Tapes";
inline constexpr std::string_view Bug = "Bug";
inline constexpr std::string_view BugMesh = "BugMesh";
inline constexpr std::string_view BugCollider = "BugCollider";
inline constexpr std::string_view Wound = "Wound";
inline constexpr std::string_view WoundArea = "WoundArea";
inline constexpr std::string_view Doctor = "Doctor";
inline constexpr std::string_view StageIcons = "StageIcons";
// "StageIcon0", "StageIcon1", ... in tool order.
inline constexpr std::string_view StageIconPrefix = "StageIcon";
}  // namespace BugTherapyNames

// One tool's placement and drag. World units: the patient's skin lies near
// z 0.7, the camera looks along +z from z -0.6.
struct BugTherapyToolSettings {
  engine::Vector3 start{-2.0f, -0.35f, 0.6f};  // off screen to the left
  engine::Vector3 cameraPosition{0.0f, 0.0f, -0.6f};
  // World units per pixel of drag: close to one to one with the finger at the skin's depth.
  Common::DragToolSettings drag{
      ._sensitivity = 10.0f, ._stepSize = 0.0008f, ._xMin = -0.35f, ._xMax = 0.35f, ._yMin = -0.5f, ._yMax = 0.4f};
};

// What differs between the levels of the game.
struct BugTherapyLevelSettings {
  std::string id;  // the LevelIDs name it is played for
  engine::Color bugTint = engine::Color::white;
  float bugScale = 1.0f;
  std::string patientMesh;
};

// The touch area's own layer: the game camera's touch casts see only it.
inline constexpr int BugTherapyTouchLayer = 8;

struct BugTherapySettings {
  // --- layout ---
  // Above any camera of the main scene (depth 5), so touches reach this game's touch area first.
  Common::GameCameraSettings camera{.position = {0.0f, 0.0f, -0.6f},
                                    .fieldOfView = 60.0f,
                                    .nearClipPlane = 0.01f,
                                    .farClipPlane = 100.0f,
                                    .depth = 5.0f,
                                    .eventMask = 1 << BugTherapyTouchLayer};
  Common::TouchAreaSettings touchArea{
      .distance = 2.5f, .size = {6.0f, 6.0f, 0.05f}, .layer = BugTherapyTouchLayer, .multiTouch = false};
  engine::Vector3 patientLocalPosition{0.0f, 0.0f, 0.8f};
  engine::Vector3 bugPosition{0.0f, 0.1f, 0.7f};
  float bugColliderRadius = 0.05f;
  engine::Vector3 bugBarLocalPosition{0.0f, 0.09f, -0.02f};
  engine::Vector3 woundPosition{0.0f, 0.1f, 0.72f};
  engine::Vector3 woundAreaSize{0.14f, 0.14f, 0.5f};
  engine::Vector3 woundBarLocalPosition{0.0f, 0.12f, -0.05f};
  engine::Vector3 bowlStart{2.0f, -0.3f, 0.65f};
  engine::Vector3 doctorLocalPosition{0.3f, -0.2f, 1.0f};
  int canvasSortingOrder = 5;

  // --- tools, in order of use ---
  BugTherapyToolSettings spray{};
  float toolModelScale = 0.1f;  // the spray can's and the plaster's models
  engine::Vector3 sprayColliderSize{0.08f, 0.08f, 0.5f};
  engine::Vector3 sprayColliderCenter{0.0f, 0.0f, 0.1f};
  engine::Vector3 sprayParticleLocalPosition{0.0f, 0.03f, 0.05f};
  float sprayParticleLifetime = 0.4f;
  float sprayParticleRate = 60.0f;
  BugTherapyToolSettings picker{{-2.0f, -0.35f, 0.6f}, {0.05f, -0.05f, -0.6f}};
  engine::Vector3 tweezersArmAngles{-90.0f, 0.0f, 0.0f};
  float pickerTipRadius = 0.04f;
  float pickerTipReach = 0.1f;  // from the tweezers towards the skin
  BugTherapyScripts::AHAPVibratorSettings wobble{};
  BugTherapyToolSettings plaster{{-2.0f, -0.3f, 0.55f}, {0.0f, -0.05f, -0.65f}};
  engine::Vector3 plasterColliderSize{0.14f, 0.14f, 0.14f};
  engine::Vector3 leftTapeLocalPosition{-0.04f, 0.0f, -0.01f};
  engine::Vector3 rightTapeLocalPosition{0.04f, 0.0f, -0.01f};
  BugTherapyScripts::RemovableTapeSettings tape{};

  // --- camera follower of the spray stage ---
  engine::Vector3 followOffset{0.0f, 0.3f, -1.2f};
  float followSpeed = 5.0f;

  // --- animations (seconds) ---
  float patientEnterLength = 1.2f;
  float patientEnterEventAt = 1.0f;  // normalised time of the bug's appearance
  float patientIdleLength = 2.0f;
  float doctorIdleLength = 2.0f;
  float doctorClapLength = 1.0f;
  float stageIconPassLength = 0.5f;
  float tapePeelLength = 1.0f;

  // --- heartbeat line ---
  engine::Vector3 heartMonitorPosition{-0.35f, 0.55f, 1.2f};
  float heartTrailSeconds = 1.5f;
  BugTherapyScenes::CurveBehaviourSettings heartbeat{};

  // --- levels: one per variant the level list names (Aa, Ab, Ac) ---
  std::vector<BugTherapyLevelSettings> levels{
      {"Aa", {0.45f, 0.25f, 0.1f, 1.0f}, 1.0f, "PatientArm"},
      {"Ab", {0.2f, 0.2f, 0.2f, 1.0f}, 1.1f, "PatientLeg"},
      {"Ac", {0.55f, 0.1f, 0.1f, 1.0f}, 0.9f, "PatientBack"},
  };

  // The two stages of 50 are all the level pays.
  int endGameScore = 0;
};

}  // namespace MiniGames::BugTherapy_Minigame
