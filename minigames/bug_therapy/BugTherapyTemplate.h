#pragma once
// The BugTherapy scene as a template: the patient set-ups of the three levels,
// the three tools, the camera and its touch area, the doctor and the stage
// icons. Every tuning value of the game is in BugTherapySettings.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Prefab.h"

namespace engine {
class AssetRegistry;
}

namespace MiniGames::BugTherapy_Minigame {

// Where the app's template list looks for MiniGameTypes::BugTherapy.
inline constexpr std::string_view BugTherapyTemplateAddress = "MiniGames/BugTherapy";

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
inline constexpr std::string_view LevelPrefix = "Level_";
}  // namespace BugTherapyNames

// One tool's placement and drag tuning. World units: the patient's skin lies
// near z 0.7, the camera looks along +z from z -0.6.
struct BugTherapyToolSettings {
  engine::Vector3 start{-2.0f, -0.35f, 0.6f};  // off screen to the left
  engine::Vector3 cameraPosition{0.0f, 0.0f, -0.6f};
  float sensitivity = 10.0f;
  // World units per pixel of drag: close to one to one with the finger at the skin's depth.
  float stepSize = 0.0008f;
  float xMin = -0.35f;
  float xMax = 0.35f;
  float yMin = -0.5f;
  float yMax = 0.4f;
};

// What differs between the levels of the game.
struct BugTherapyLevelSettings {
  std::string levelId;  // the LevelIDs name it is played for
  engine::Color bugTint = engine::Color::white;
  float bugScale = 1.0f;
  std::string patientMesh;
};

struct BugTherapySettings {
  // --- layout ---
  engine::Vector3 cameraStart{0.0f, 0.0f, -0.6f};
  float cameraFieldOfView = 60.0f;
  // Above any camera of the main scene, so touches reach this game's touch area first.
  float cameraDepth = 5.0f;
  // Layer of the full-screen touch area; the camera's touch casts see only it.
  int touchLayer = 8;
  float touchAreaDistance = 2.5f;
  engine::Vector3 bugPosition{0.0f, 0.1f, 0.7f};
  float bugColliderRadius = 0.05f;
  engine::Vector3 woundPosition{0.0f, 0.1f, 0.72f};
  engine::Vector3 woundAreaSize{0.14f, 0.14f, 0.5f};
  engine::Vector3 bowlStart{2.0f, -0.3f, 0.65f};

  // --- tools, in order of use ---
  BugTherapyToolSettings spray{};
  engine::Vector3 sprayColliderSize{0.08f, 0.08f, 0.5f};
  BugTherapyToolSettings picker{{-2.0f, -0.35f, 0.6f}, {0.05f, -0.05f, -0.6f}};
  float pickerTipRadius = 0.04f;
  float pickerTipReach = 0.1f;  // from the tweezers towards the skin
  BugTherapyToolSettings plaster{{-2.0f, -0.3f, 0.55f}, {0.0f, -0.05f, -0.65f}};
  engine::Vector3 plasterColliderSize{0.14f, 0.14f, 0.14f};
  // Tape progress per pixel of horizontal drag: 200 px bring a tape to 0.8.
  float tapeStepSize = 0.004f;
  float tapeHapticThreshold = 0.01f;

  // --- camera follower of the spray stage ---
  engine::Vector3 followOffset{0.0f, 0.3f, -1.2f};
  float followSpeed = 5.0f;

  // --- animations (seconds) ---
  float patientEnterLength = 1.2f;
  float patientEnterEventAt = 1.0f;  // normalised time of the bug's appearance
  float doctorClapLength = 1.0f;
  float stageIconPassLength = 0.5f;
  float tapePeelLength = 1.0f;

  // --- heartbeat line ---
  engine::Vector3 heartMonitorPosition{-0.35f, 0.55f, 1.2f};
  float beatStrength = 0.62f;
  int beatFrequency = 1;
  int sweepSeconds = 2;

  // --- haptics of the tweezers' wobble ---
  std::string ahapFile =
      R"({"Version":1,"Pattern":[{"Event":{"Time":0.0,"EventType":"HapticTransient","EventParameters":[)"
      R"({"ParameterID":"HapticIntensity","ParameterValue":0.4},{"ParameterID":"HapticSharpness","ParameterValue":0.3}]}},)"
      R"({"Event":{"Time":0.08,"EventType":"HapticTransient","EventParameters":[)"
      R"({"ParameterID":"HapticIntensity","ParameterValue":0.6},{"ParameterID":"HapticSharpness","ParameterValue":0.3}]}}]})";
  std::vector<std::int64_t> wobblePattern{0, 40, 40, 80};
  std::vector<int> wobbleAmplitude{0, 40, 0, 80};

  // --- levels: one per variant the level list names (Aa, Ab, Ac) ---
  std::vector<BugTherapyLevelSettings> levels{
      {"Aa", {0.45f, 0.25f, 0.1f, 1.0f}, 1.0f, "PatientArm"},
      {"Ab", {0.2f, 0.2f, 0.2f, 1.0f}, 1.1f, "PatientLeg"},
      {"Ac", {0.55f, 0.1f, 0.1f, 1.0f}, 0.9f, "PatientBack"},
  };
};

// The template; its root is inactive until the host activates the game.
engine::Prefab BugTherapyTemplate(BugTherapySettings settings = {});

// Registers the template at BugTherapyTemplateAddress.
void RegisterBugTherapyTemplate(engine::AssetRegistry& assets, BugTherapySettings settings = {});

}  // namespace MiniGames::BugTherapy_Minigame
