#pragma once
// Every tuning value of the StretcherRescue room in one place: the stretchers
// with their axes and ray markers, the walls and the exit, the doctor, the
// flow's delays and score, and the camera above the room.
#include <string>
#include <string_view>
#include <vector>

#include "minigames/common/TemplateBuilder.h"
#include "platform/engine/Math.h"

namespace MiniGames::StretcherRescue_Minigame {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace StretcherRescueNames {
inline constexpr std::string_view Root = "StretcherRescue";
inline constexpr std::string_view Camera = "StretcherRescueCamera";
inline constexpr std::string_view MainStretcher = "MainStretcher";
// The other stretchers: "Stretcher1", "Stretcher2", ...
inline constexpr std::string_view StretcherPrefix = "Stretcher";
// Each stretcher's shown body, sized as it stands.
inline constexpr std::string_view Model = "Model";
inline constexpr std::string_view Exit = "Exit";
inline constexpr std::string_view Door = "Door";
inline constexpr std::string_view Doctor = "Doctor";
inline constexpr std::string_view Gameplay = "Gameplay";
}  // namespace StretcherRescueNames

namespace StretcherRescueScripts {

// The probe rays' layers: what stops a slide (18), and the exit (19).
inline constexpr int BlockingLayer = 18;
inline constexpr int ExitLayer = 19;
inline constexpr int ProbeMask = (1 << BlockingLayer) | (1 << ExitLayer);  // 0xC0000

struct StretcherBehaviourSettings {
  float _movementDif = 3.5f;  // half a stretcher's length and a little room
  float difdif = 0.0f;
  float _cantMoveDistance = 7.0f;
  float speed = 0.08f;  // seconds per unit slid
  float _probeLength = 20.0f;
  float _shakeDistance = 0.3f;
  float _shakeLengthFactor = 3.0f;  // the shake lasts speed x distance x this
  // The doctor comes for the stretcher, then pulls it out.
  float _doctorReach = 3.0f;
  float _doctorComeDelay = 0.45f;
  float _doctorComeSeconds = 2.0f;
  float _pullDistance = 40.0f;
  float _pullSeconds = 2.0f;
};

struct StretcherGameplaySettings {
  float _listenDelay = 1.0f;  // after start, the exit is listened for
  float _scoreWait = 0.5f;
  int _score = 150;
  float _doorWait = 0.2f;
  float _finishWait = 2.6f;
  float _finishDelay = 0.01f;
};

}  // namespace StretcherRescueScripts

struct StretcherRescueStretcherSettings {
  engine::Vector3 position;  // world, on the floor
  bool isOnXAxis = false;
  bool isMain = false;
  float length = 6.0f;
  float width = 2.5f;
};

struct StretcherRescueWallSettings {
  engine::Vector3 position;
  engine::Vector3 size;
};

struct StretcherRescueLevelSettings {
  std::string id;  // the LevelIDs name it is played for; every level plays the one puzzle
};

struct StretcherRescueSettings {
  // --- layout. World units: the room lies on the x-z plane round the origin, the exit at +z. ---
  Common::GameCameraSettings camera{.position = {0.0f, 30.0f, 2.0f},
                                    .fieldOfView = 60.0f,
                                    .nearClipPlane = 0.3f,
                                    .farClipPlane = 100.0f,
                                    .depth = 5.0f,
                                    .eventMask = 1 << StretcherRescueScripts::BlockingLayer};
  engine::Vector3 cameraAngles{90.0f, 0.0f, 0.0f};
  float clipLength = 1.0f;
  float stretcherHeight = 1.0f;

  // The main stretcher's way out is blocked by two that slide aside; a third stands beside them.
  std::vector<StretcherRescueStretcherSettings> stretchers{
      {.position = {0.0f, 0.5f, -4.0f}, .isOnXAxis = false, .isMain = true},
      {.position = {-1.5f, 0.5f, 3.0f}, .isOnXAxis = true},
      {.position = {6.0f, 0.5f, 3.0f}, .isOnXAxis = false},
      {.position = {2.5f, 0.5f, 7.0f}, .isOnXAxis = true},
  };
  // The room's walls (inner faces at x = +-9 and z = +-9) with the gap of the exit at the top.
  std::vector<StretcherRescueWallSettings> walls{
      {.position = {-9.5f, 0.5f, 0.0f}, .size = {1.0f, 2.0f, 20.0f}},
      {.position = {9.5f, 0.5f, 0.0f}, .size = {1.0f, 2.0f, 20.0f}},
      {.position = {0.0f, 0.5f, -9.5f}, .size = {20.0f, 2.0f, 1.0f}},
      {.position = {-5.75f, 0.5f, 9.5f}, .size = {8.5f, 2.0f, 1.0f}},
      {.position = {5.75f, 0.5f, 9.5f}, .size = {8.5f, 2.0f, 1.0f}},
  };
  engine::Vector3 exitPosition{0.0f, 0.5f, 9.5f};
  engine::Vector3 exitSize{3.0f, 2.0f, 1.0f};
  engine::Vector3 doctorPosition{0.0f, 0.0f, 14.0f};

  StretcherRescueScripts::StretcherBehaviourSettings stretcher{};
  StretcherRescueScripts::StretcherGameplaySettings flow{};
  int endGameScore = 100;

  std::vector<StretcherRescueLevelSettings> levels{{"ARa"}, {"ARb"}, {"ARc"}};
};

}  // namespace MiniGames::StretcherRescue_Minigame
