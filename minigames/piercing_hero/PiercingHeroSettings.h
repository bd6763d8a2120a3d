#pragma once
// Every tuning value of the piercing scene in one place: the rings and the
// stick, the roll-on, the band-aid, the flow's scores and delays, and the
// layout. Components that own tuning carry it as their settings struct,
// assigned whole.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "minigames/common/DragTool.h"
#include "minigames/common/ScrubbedPose.h"
#include "minigames/common/TemplateBuilder.h"
#include "platform/engine/Math.h"

namespace MiniGames::PiercingHero_Minigame {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace PiercingHeroNames {
inline constexpr std::string_view Root = "PiercingHero";
inline constexpr std::string_view Camera = "PiercingHeroCamera";
inline constexpr std::string_view TouchArea = "TouchArea";
inline constexpr std::string_view DefaultPatient = "DefaultPatient";
inline constexpr std::string_view RewardedPatient = "RewardedPatient";
inline constexpr std::string_view RingPrefix = "Ring";  // Ring0, Ring1, Ring2 under each patient
inline constexpr std::string_view RingModel = "RingModel";
inline constexpr std::string_view Stick = "Stick";
inline constexpr std::string_view BandAid = "BandAid";
inline constexpr std::string_view BandAidStrip = "BandAidStrip";
inline constexpr std::string_view RedSkin = "RedSkin";
inline constexpr std::string_view RollOn = "RollOn";
inline constexpr std::string_view RollOnBody = "RollOnBody";
inline constexpr std::string_view RollOnTrail = "RollOnTrail";
inline constexpr std::string_view CleaningParticles = "CleaningParticles";
}  // namespace PiercingHeroNames

namespace PiercingHeroScripts {

struct RingPiercingSettings {
  float _openingSpeed = 1.0f;  // each movement takes 1 / _openingSpeed s
  float _increasedStickMovementY = 1.0f;
  int _index = 0;  // the ring's place: 0, 1 or 2
};

struct StickPiercingSettings {
  float _movementSpeed = 1.0f;  // a push out and back takes 1 / _movementSpeed s each way
  float _removingSpeed = 2.0f;  // the exit takes 1 / _removingSpeed s
  // The local x the stick may be pushed to: ring 0 closed; ring 0 open and ring 1
  // closed; rings 0 and 1 open and ring 2 closed.
  float _firstPos = -0.15f;
  float _secondPos = -0.3f;
  float _thirdPos = -0.45f;
  float _removedX = -3.0f;    // local x of the way out
  float _shrinkTime = 0.25f;  // to scale zero, once out
};

struct RollOnSettings {
  float _rollOnSpeed = 1.0f;  // the approach takes 1 / _rollOnSpeed s
  float _approachX = -17.6f;  // world x of its working place
  float _redReductionSpeed = 1.0f;
  float _exitX = -2.0f;  // local x, out of view
  float _exitTime = 0.3f;
};

struct BandAidSettings {
  bool _hapticsAvailable = true;
  float EnterSceneSpeed = 1.0f;  // not read
  float AnimationEndRate = 1.0f;
  float _maximumMovementSpeed = 0.02f;  // largest progress step of one drag event
  float _enterWait = 0.65f;             // the entry before drags count
};

struct PiercingHeroGameplaySettings {
  float _enterWaitTime = 1.0f;  // before the default stick is prepared
  int _totalPieces = 4;
  int _stageScore = 50;
  float _endAnimationsDelay = 0.5f;  // from the band-aid's end to the end animations
  float _finishCallDelay = 2.4f;     // from the end animations to the finish call
  float _finishDelay = 0.01f;
};

}  // namespace PiercingHeroScripts

struct PiercingHeroLevelSettings {
  std::string id;  // the level identifier; every level plays the same scene
};

// One patient's pieces, in the patient's own space (the patient sits on the pierced spot).
struct PiercingPatientLayout {
  std::array<engine::Vector3, 3> rings{engine::Vector3{-0.3f, 0.35f, -0.05f}, engine::Vector3{0.0f, 0.35f, -0.05f},
                                       engine::Vector3{0.3f, 0.35f, -0.05f}};
  engine::Vector3 stick{0.1f, -0.3f, -0.05f};
  engine::Vector3 bandAid{0.0f, 0.05f, -0.08f};
};

struct PiercingHeroSettings {
  // The level index is not used: every level plays the same scene.
  static constexpr bool kOneSceneForAllVariants = true;
  int endGameScore = 100;

  // --- layout. World units: the pierced spot is at x -17.6, where the roll-on works; the camera looks along +z. ---
  engine::Vector3 spot{-17.6f, 0.0f, 0.0f};
  Common::GameCameraSettings camera{.position = {-17.6f, 0.0f, -3.0f},
                                    .fieldOfView = 60.0f,
                                    .nearClipPlane = 0.01f,
                                    .farClipPlane = 100.0f,
                                    .depth = 5.0f,
                                    .eventMask = 1 << 10};
  // Behind the patient, so the pieces in front of it take their own presses.
  Common::TouchAreaSettings touchArea{.distance = 3.5f, .size = {9.0f, 9.0f, 0.05f}, .layer = 10, .multiTouch = false};
  float clipLength = 1.0f;

  PiercingPatientLayout defaultPatient{};
  PiercingPatientLayout rewardedPatient{
      .rings = {engine::Vector3{-0.25f, 0.3f, -0.05f}, engine::Vector3{0.05f, 0.4f, -0.05f},
                engine::Vector3{0.35f, 0.3f, -0.05f}},
      .stick = {0.05f, -0.25f, -0.05f},
      .bandAid = {0.05f, 0.05f, -0.08f}};
  engine::Vector3 ringSize{0.22f, 0.22f, 0.1f};
  engine::Vector3 stickSize{0.5f, 0.14f, 0.1f};
  PiercingHeroScripts::RingPiercingSettings ring{};
  PiercingHeroScripts::StickPiercingSettings stick{};
  // The ring opens on its hinge by 0.38 of "Progress" and comes off towards the camera by 1.
  std::vector<Common::PoseKey> ringPoses{
      {.at = 0.0f},
      {.at = 0.38f, .angles = {0.0f, 0.0f, 50.0f}},
      {.at = 1.0f, .position = {0.0f, 0.0f, -0.6f}, .angles = {0.0f, 0.0f, 50.0f}, .scale = {0.0f, 0.0f, 0.0f}}};

  // The red skin around the spot, just in front of it.
  engine::Vector3 redSkinOffset{0.0f, 0.05f, -0.01f};

  // The roll-on waits left of the view and works the spot, its z going with -x.
  engine::Vector3 rollOnStart{-19.8f, 0.0f, -0.15f};
  PiercingHeroScripts::RollOnSettings rollOn{};
  Common::DragToolSettings rollOnDrag{._sensitivity = 10.0f,
                                      ._stepSize = 0.002f,
                                      ._xMin = -18.1f,
                                      ._xMax = -17.1f,
                                      ._yMin = -0.5f,
                                      ._yMax = 0.5f,
                                      ._zMin = -0.4f,
                                      ._zMax = -0.05f,
                                      ._rotateAmount = 100.0f,
                                      ._rotateXTweak = 93.7f,
                                      ._rotateYTweak = 88.7f,
                                      ._rotateZTweak = -164.0f};

  // The band-aid is drawn over the spot from its left end.
  PiercingHeroScripts::BandAidSettings bandAid{};
  std::vector<Common::PoseKey> bandAidPoses{{.at = 0.0f, .position = {-0.3f, 0.0f, 0.0f}, .scale = {0.02f, 1.0f, 1.0f}},
                                            {.at = 1.0f}};

  PiercingHeroScripts::PiercingHeroGameplaySettings flow{};

  std::vector<PiercingHeroLevelSettings> levels{{"Xa"}, {"Xb"}, {"Xc"}};
};

}  // namespace MiniGames::PiercingHero_Minigame
