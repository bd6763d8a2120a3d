#pragma once
// Every tuning value of the TonsilRemover scene in one place: the flow's
// delays and scores, the depressor, the laser and its beam, the stones, the
// uvula, the camera and the layout. Components that own tuning carry it as
// their settings struct, assigned here whole.
#include <string>
#include <string_view>
#include <vector>

#include "minigames/common/TemplateBuilder.h"
#include "platform/engine/Math.h"

namespace MiniGames::TonsilRemover_Minigame {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace TonsilRemoverNames {
inline constexpr std::string_view Root = "TonsilRemover";
inline constexpr std::string_view Camera = "TonsilRemoverCamera";
inline constexpr std::string_view TouchArea = "TouchArea";
inline constexpr std::string_view Patient = "Patient";
inline constexpr std::string_view Tongue = "Tongue";
inline constexpr std::string_view Stick = "TongueDepressor";
inline constexpr std::string_view Laser = "Laser";
// The visible beam of the laser and its far end, where a person sees it point.
inline constexpr std::string_view Beam = "LaserBeam";
inline constexpr std::string_view BeamEnd = "LaserBeamEnd";
inline constexpr std::string_view Muzzle = "Muzzle";
inline constexpr std::string_view RayBack = "RayBack";
// "TonsilStone0" ... on the two sides of the throat, each with its "BurnRing".
inline constexpr std::string_view StonePrefix = "TonsilStone";
inline constexpr std::string_view BurnRing = "BurnRing";
inline constexpr std::string_view Uvula = "Uvula";
}  // namespace TonsilRemoverNames

namespace TonsilRemoverScripts {

// Triggers and floats of the scene's animators.
namespace TonsilRemoverClips {
inline constexpr std::string_view StickEnter = "StickEnter";
inline constexpr std::string_view StickMovement = "StickMovement";
inline constexpr std::string_view StickExit = "StickExit";
inline constexpr std::string_view LaserStageStart = "LaserStageStart";
inline constexpr std::string_view LaserTapped = "LaserTapped";
inline constexpr std::string_view LaserReleased = "LaserReleased";
inline constexpr std::string_view LaserStageEnd = "LaserStageEnd";
inline constexpr std::string_view RockExploding = "RockExploding";
inline constexpr std::string_view CameraLaserStage = "CameraLaserStage";
inline constexpr std::string_view CameraGameEnd = "CameraGameEnd";
inline constexpr std::string_view PatientSingGameEnd = "PatientSingGameEnd";
inline constexpr std::string_view Progress = "Progress";
}  // namespace TonsilRemoverClips

struct GameplaySettings {
  float _enterWaitTime = 1.0f;
  int stageScore = 50;
  float inputDelay = 0.65f;  // from a tool's entrance to its input
  float laserStageDelay = 0.5f;
  float endAnimationDelay = 0.2f;
  float hideLaserDelay = 0.5f;
  float finishWait = 2.4f;
  float finishDelay = 0.01f;
};

// A tool's entrance and exit clips: the wait after the entrance leads nowhere.
struct StageAnimationSettings {
  float enterWait = 0.5f;
  float exitWait = 0.1f;
};

struct StickControllerSettings {
  float _maximumMovementSpeed = 0.02f;  // progress per drag event at most
  float _animationEndRate = 0.9f;
};

struct LaserControllerSettings {
  engine::Vector2 _rotationMin{-18.0f, -12.0f};  // x: yaw, y: roll
  engine::Vector2 _rotationMax{18.0f, 12.0f};
  float _movementSpeed = 0.05f;  // degrees per pixel
  float rayLength = 10.0f;
  int rayMask = 0xC0000;  // stones (18) and the uvula (19)
  int stoneLayer = 18;
  float rockHapticIntensity = 0.55f;
  float rockHapticSharpness = 0.42f;
  float rockHapticGap = 0.08f;
  float uvulaHapticGap = 0.14f;
};

struct RockSettings {
  float _completionSpeed = 1.0f;
  float destroyedAt = 0.98f;
};

struct RockMoneySettings {
  int _leftRockCount = 3;
  int _rightLockCount = 3;
  int sideScore = 50;
};

struct UvulaSettings {
  float _moveSpeed = 2.0f;  // swings per second
};

}  // namespace TonsilRemoverScripts

struct TonsilRemoverLevelSettings {
  std::string id;  // the LevelIDs name it is played for; every level plays the same scene
};

struct TonsilRemoverStone {
  engine::Vector3 position;  // world
  bool isLeft;
};

struct TonsilRemoverSettings {
  int endGameScore = 100;

  // --- layout. World units: the camera looks along -x into the open mouth. ---
  Common::GameCameraSettings camera{.position = {1.6f, 0.05f, 0.0f},
                                    .fieldOfView = 50.0f,
                                    .nearClipPlane = 0.01f,
                                    .farClipPlane = 50.0f,
                                    .depth = 5.0f,
                                    .eventMask = 1 << 9};
  engine::Vector3 cameraEuler{0.0f, -90.0f, 0.0f};
  Common::TouchAreaSettings touchArea{.distance = 0.3f, .size = {2.0f, 2.0f, 0.01f}, .layer = 9, .multiTouch = false};
  float clipLength = 1.0f;

  engine::Vector3 tonguePosition{0.0f, -0.25f, 0.0f};
  engine::Vector3 stickPosition{0.6f, -0.15f, 0.0f};
  // The laser stands between the camera and the mouth; its beam leaves the muzzle along its -x.
  engine::Vector3 laserPosition{0.9f, -0.05f, 0.0f};
  engine::Vector3 muzzleLocal{-0.1f, 0.0f, 0.0f};
  engine::Vector3 rayBackLocal{0.0f, 0.0f, 0.0f};
  float beamEndDistance = 1.0f;  // from the muzzle: at the back of the throat

  int uvulaLayer = 19;
  std::vector<TonsilRemoverStone> stones{{{-0.2f, 0.0f, 0.22f}, true},     {{-0.2f, -0.12f, 0.18f}, true},
                                         {{-0.2f, 0.1f, 0.26f}, true},     {{-0.2f, 0.0f, -0.22f}, false},
                                         {{-0.2f, -0.12f, -0.18f}, false}, {{-0.2f, 0.1f, -0.26f}, false}};
  engine::Vector3 stoneSize{0.06f, 0.06f, 0.06f};
  engine::Vector3 ringLocal{0.05f, 0.0f, 0.0f};
  engine::Vector3 uvulaPosition{-0.2f, 0.12f, 0.0f};
  engine::Vector3 uvulaSize{0.05f, 0.14f, 0.05f};

  TonsilRemoverScripts::GameplaySettings gameplay{};
  TonsilRemoverScripts::StageAnimationSettings stageAnimation{};
  TonsilRemoverScripts::StickControllerSettings stick{};
  TonsilRemoverScripts::LaserControllerSettings laser{};
  TonsilRemoverScripts::RockSettings rock{};
  TonsilRemoverScripts::RockMoneySettings rockMoney{};
  TonsilRemoverScripts::UvulaSettings uvula{};

  std::vector<TonsilRemoverLevelSettings> levels{{"Sa"}, {"Sb"}, {"Sc"}};
};

}  // namespace MiniGames::TonsilRemover_Minigame
