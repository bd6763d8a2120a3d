#pragma once
// Every tuning value of the PimpleBuster scene in one place: the patient's face
// and its pimples, the squeezing tool, the cream tube, the camera and the three
// level set-ups. Components that own tuning carry it as their settings struct
// (with the components' own defaults), assigned here whole with the scene's values.
#include <string>
#include <string_view>
#include <vector>

#include "core/followers/CameraFollower.h"
#include "minigames/common/DragTool.h"
#include "minigames/common/TemplateBuilder.h"
#include "platform/engine/Math.h"

namespace MiniGames::PimpleBuster_Minigame {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace PimpleBusterNames {
inline constexpr std::string_view Root = "PimpleBuster";
inline constexpr std::string_view Camera = "PimpleBusterCamera";
inline constexpr std::string_view TouchArea = "TouchArea";
inline constexpr std::string_view TutorialHand = "TutorialHand";
inline constexpr std::string_view Patient = "Patient";
inline constexpr std::string_view Doctor = "Doctor";
inline constexpr std::string_view Environment = "Environment";
// The doctor's gloves in the normal look and in the rewarded item's look.
inline constexpr std::string_view Gloves = "Gloves";
inline constexpr std::string_view RewardedGloves = "RewardedGloves";
inline constexpr std::string_view Levels = "Levels";
inline constexpr std::string_view Pimples = "Pimples";
// "Pimple0", "Pimple1", ... under "Pimples"; each with its "Hint", which shows "HintFill" and "Cream".
inline constexpr std::string_view PimplePrefix = "Pimple";
inline constexpr std::string_view Hint = "Hint";
inline constexpr std::string_view HintFill = "HintFill";
inline constexpr std::string_view HintCream = "Cream";
inline constexpr std::string_view AcneTool = "AcneTool";
inline constexpr std::string_view TubeHolder = "TubeHolder";
inline constexpr std::string_view Tube = "Tube";
inline constexpr std::string_view TubeNozzle = "TubeNozzle";
inline constexpr std::string_view TubeCream = "TubeCream";
}  // namespace PimpleBusterNames

namespace PimpleBusterScripts {

// The layer of the tube's collider: the only one a hint fills for.
inline constexpr int TubeLayer = 8;

struct PimpleBusterManagerSettings {
  float _camAnimTime = 2.0f;   // activation to the first stage, while the camera's intro plays
  float _endDelayTime = 2.5f;  // outro to the finish call, and the finish call's own delay
};

struct PimpleBusterLevelSettings {
  float _delayTime = 2.0f;      // pause between the stages and before the completion
  float _stepSize = 0.1f;       // factor on a drag's vertical delta for the tutorial swipe
  float _threshold = -50.0f;    // the tutorial swipe is done below this sum
  float _snapWaitTime = 0.75f;  // a later pimple found to the start of its squeeze
};

struct AcneHintSettings {
  float _fillTime = 1.5f;      // seconds of tube contact for a whole hint
  float _easeOutTime = 0.25f;  // the pop-in
  float _easeInTime = 0.2f;    // the shrink when done
};

struct AcneToolSettings {
  float _activateTime = 2.0f;
  float _deactivateTime = 1.5f;
  float _snapTime = 0.5f;
};

struct SqueezingSettings {
  float _maxPowerMag = 2000.0f;  // pixels of downward swiping that burst a pimple
};

struct TubeSettings {
  float _activateTime = 1.0f;
  float _deactivateTime = 1.5f;
  float _fillTime = 4.5f;               // seconds of contact that empty the tube
  float _vibrationIntervalTime = 0.3f;  // period of the contact haptic
};

// The search drag's and the tube's own defaults: a tiny step in a scaled space.
inline Common::DragToolSettings PimpleDragDefaults() {
  Common::DragToolSettings s;
  s._sensitivity = 10.0f;
  s._stepSize = 0.00001f;
  s._xMin = -0.018f;
  s._xMax = 0.001f;
  s._yMin = -0.0022f;
  s._yMax = -0.022f;
  return s;
}

}  // namespace PimpleBusterScripts

// One pimple of a level, in the face's plane.
struct PimpleBusterLevelLayout {
  std::string id;  // the LevelIDs name it is played for
  std::vector<engine::Vector2> pimples;
};

inline Common::DragToolSettings PimpleDrag(float stepSize, float xMin, float xMax, float yMin, float yMax) {
  Common::DragToolSettings s = PimpleBusterScripts::PimpleDragDefaults();
  s._stepSize = stepSize;
  s._xMin = xMin;
  s._xMax = xMax;
  s._yMin = yMin;
  s._yMax = yMax;
  return s;
}

struct PimpleBusterSettings {
  int endGameScore = 100;

  // --- layout. World units: the face at z 0, its pimples at z -0.05, the camera looks along +z. ---
  Common::GameCameraSettings camera{.position = {0.0f, 0.0f, -4.0f},
                                    .fieldOfView = 60.0f,
                                    .nearClipPlane = 0.1f,
                                    .farClipPlane = 100.0f,
                                    .depth = 5.0f,
                                    .eventMask = 1 << 9};
  // Behind the face, on a layer of its own: pimples and hints never take a touch.
  Common::TouchAreaSettings touchArea{.distance = 6.0f, .size = {8.0f, 14.0f, 0.05f}, .layer = 9};
  // The camera rests where its follower keeps it: the target plus the offset.
  engine::Vector3 cameraTarget{0.0f, 0.0f, 6.0f};
  MiniGameSystem::Followers::CameraFollowerSettings cameraFollower{};
  float cameraIntroLength = 2.0f;
  float outroLength = 2.0f;
  engine::Vector3 tutorialHandLocal{0.3f, -0.3f, 2.0f};  // in front of the camera
  float tutorialSwipeLength = 1.0f;

  engine::Vector3 patientPosition{0.0f, 0.2f, 0.0f};
  engine::Vector3 doctorPosition{0.0f, -1.6f, -0.6f};
  engine::Vector3 glovesLocal{0.0f, 0.2f, 0.0f};
  engine::Vector3 environmentPosition{0.0f, 0.0f, 1.0f};

  // --- pimples and their hints ---
  float pimpleZ = -0.05f;
  float pimpleRadius = 0.08f;
  float burstLength = 0.5f;  // the burst clip, scrubbed by "MotionTime"
  engine::Vector3 hintLocal{0.0f, 0.0f, -0.01f};
  float hintScale = 0.3f;   // the pop-in's end
  float hintRadius = 0.5f;  // at the hint's own scale
  engine::Vector2 hintSpriteSize{1.0f, 1.0f};
  PimpleBusterScripts::AcneHintSettings hint{};

  // --- the squeezing tool: it comes in from the right to its working place ---
  engine::Vector3 toolStart{2.0f, -0.7f, -0.15f};
  engine::Vector3 toolPlace{0.55f, -0.7f, -0.15f};
  float toolRadius = 0.08f;
  float squeezeLength = 1.0f;
  engine::Vector3 toolLeftyAngles{0.0f, 0.0f, 15.0f};
  engine::Vector3 toolRightyAngles{0.0f, 0.0f, -15.0f};
  PimpleBusterScripts::AcneToolSettings tool{};
  PimpleBusterScripts::SqueezingSettings squeeze{};
  // About one pixel of drag to one pixel of tool travel on screen.
  Common::DragToolSettings search = PimpleDrag(0.0024f, -1.1f, 1.1f, -1.2f, 1.3f);

  // --- the cream tube, also from the right; its drag target moves in the holder's space ---
  engine::Vector3 tubeStart{2.0f, -0.8f, -0.15f};
  engine::Vector3 tubePlace{0.6f, -0.8f, -0.15f};
  engine::Vector3 nozzleLocal{0.0f, 0.2f, 0.05f};
  engine::Vector3 tubeCreamLocal{0.0f, 0.25f, 0.05f};
  float nozzleRadius = 0.1f;
  engine::Vector3 tubeLeftyAngles{0.0f, 0.0f, 12.0f};
  engine::Vector3 tubeRightyAngles{0.0f, 0.0f, -12.0f};
  PimpleBusterScripts::TubeSettings tube{};
  Common::DragToolSettings tubeDrag = PimpleDrag(0.0024f, -1.4f, 0.5f, -0.3f, 1.6f);

  PimpleBusterScripts::PimpleBusterManagerSettings manager{};
  PimpleBusterScripts::PimpleBusterLevelSettings level{};

  // --- the level set-ups, one per variant of the level list ---
  std::vector<PimpleBusterLevelLayout> levels = {
      {"Da", {{-0.35f, 0.35f}, {0.3f, 0.15f}, {0.0f, -0.2f}}},
      {"Db", {{-0.45f, 0.5f}, {0.4f, 0.45f}, {-0.25f, -0.1f}, {0.3f, -0.25f}}},
      {"Dc", {{-0.5f, 0.6f}, {0.0f, 0.7f}, {0.5f, 0.55f}, {-0.35f, 0.0f}, {0.35f, -0.05f}}},
  };
};

}  // namespace MiniGames::PimpleBuster_Minigame
