#pragma once
// Every tuning value of the HospitalBed scene in one place: the remote's
// buttons, the bed sections, the target pictures, the bed's entrance and exit,
// the layout and the bed configuration of each level. Components that own
// tuning carry it as their settings struct, assigned whole.
#include <string>
#include <string_view>
#include <vector>

#include "minigames/common/TemplateBuilder.h"
#include "platform/engine/Math.h"

namespace MiniGames::HospitalBed_Minigame {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace HospitalBedNames {
inline constexpr std::string_view Root = "HospitalBed";
inline constexpr std::string_view Camera = "HospitalBedCamera";
inline constexpr std::string_view Canvas = "HospitalBedCanvas";
inline constexpr std::string_view Remote = "Remote";
inline constexpr std::string_view Patient = "Patient";
inline constexpr std::string_view BackRest = "BackRest";
inline constexpr std::string_view Middle = "MiddleSection";
inline constexpr std::string_view LegRest = "LegRest";
// "<section>Up", "<section>Down": the section's buttons on the remote.
inline constexpr std::string_view UpSuffix = "Up";
inline constexpr std::string_view DownSuffix = "Down";
// "<section>Board": the shown part of a section, whose colour tells whether it fits.
inline constexpr std::string_view BoardSuffix = "Board";
// "<section>Tip": the section's far end, which moves as the section does.
inline constexpr std::string_view TipSuffix = "Tip";
// "TargetPosition0", "Tick0", ...: the picture of a level's target and its tick.
inline constexpr std::string_view TargetPicturePrefix = "TargetPosition";
inline constexpr std::string_view TickPrefix = "Tick";
}  // namespace HospitalBedNames

namespace HospitalBedScripts {

struct RemoteButtonSettings {
  float _pressedZ = 0.0f;     // local z while held
  float _releasedZ = 0.055f;  // local z at rest
  float _moveSeconds = 0.15f;
  float _pressIntensity = 1.0f;
  float _pressSharpness = 1.0f;
  float _releaseIntensity = 0.35f;
  float _releaseSharpness = 1.0f;
};

struct AdjustableBedPartSettings {
  float _errorRate = 4.0f;  // tolerance around the target
  engine::Color _fittedColor = engine::Color::green;
  engine::Color _unfittedColor = engine::Color::white;
  float _tintGap = 1.0f / 12.0f;  // share of the way to the colour each frame
  float _tintSeconds = 0.2f;      // ChangeMaterialImmediate
};

// How a held button moves a section's value each frame, and its limits.
struct BedPartMotionSettings {
  float _stepSize = 0.5f;
  float _maxValue = -30.0f;
  float _minValue = -90.0f;
};

struct RotatablePartSettings {
  engine::Vector3 _targetRotation{-90.0f, -90.0f, -90.0f};  // local Euler angles; x is driven
};

struct UIBedPositionSettings {
  float _showSeconds = 0.25f;  // the picture, ease out-back
  float _tickDelay = 0.2f;
  float _tickSeconds = 0.2f;  // ease out-back
  float _pictureExitX = -1500.0f;
  float _pictureExitDelay = 0.5f;
  float _pictureExitSeconds = 0.75f;  // ease in-back
};

struct BedBehaviourSettings {
  bool _includeMiddle = true;  // false: the moving sections are out of play and count as fitted
  int _configIndex = 0;        // which target of each section's list is the level's
  float _completeDelay = 0.5f;
  int _score = 50;
  engine::Vector3 _remoteExit{0.0f, -2.0f, -13.0f};  // local position, ease in-back
  float _remoteExitSeconds = 0.35f;
  float _bedExitX = -15.0f;  // ease in-back, then hidden
  float _bedExitSeconds = 1.5f;
};

struct HospitalBedGameplaySettings {
  float _bedEnterX = 0.0f;  // ease out-back
  float _bedEnterSeconds = 1.0f;
  float _finishDelay = 1.6f;
};

}  // namespace HospitalBedScripts

// One bed section of the scene: where its hinge (or its middle) sits on the
// bed, its board, its motion and its targets, one per configuration index.
struct BedSectionLayout {
  engine::Vector3 position{0.0f, 0.0f, 0.0f};  // bed-local
  engine::Vector3 boardSize{1.0f, 0.08f, 0.9f};
  // From the hinge to the board's far end, in the bed's space at rest (zero for a moving section).
  engine::Vector3 reach{0.0f, 0.0f, 0.0f};
  // Where its pair of buttons sits on the remote, as seen from the camera.
  engine::Vector3 buttons{0.0f, 0.0f, 0.0f};
  HospitalBedScripts::AdjustableBedPartSettings part{};
  HospitalBedScripts::BedPartMotionSettings motion{};
  HospitalBedScripts::RotatablePartSettings rotation{};
  std::vector<float> targets;
};

enum class BedSection { BackRest, Middle, LegRest };

struct HospitalBedLevelSettings {
  std::string id;  // the LevelIDs name whose variant this bed is
  bool includeMiddle = true;
  int configIndex = 0;
  std::vector<BedSection> sections;  // the configurations, in order
};

struct HospitalBedSettings {
  // --- layout. World units: the bed stands at the origin, its length along x; the camera looks along +z. ---
  Common::GameCameraSettings camera{.position = {0.0f, 1.2f, -7.0f},
                                    .fieldOfView = 60.0f,
                                    .nearClipPlane = 0.1f,
                                    .farClipPlane = 100.0f,
                                    .depth = 5.0f};
  int remoteLayer = 9;      // the only layer the camera's touch casts see
  float bedStartX = 15.0f;  // waiting out of view until it slides in
  engine::Vector3 frameSize{4.0f, 0.3f, 1.0f};
  engine::Vector3 framePosition{0.0f, 0.1f, 0.0f};

  // The back rest tilts about its hinge on the left, the leg rest about its hinge on the right;
  // between them the middle section rises.
  BedSectionLayout backRest{.position = {-0.6f, 0.5f, 0.0f},
                            .boardSize = {1.4f, 0.08f, 0.9f},
                            .reach = {-1.4f, 0.0f, 0.0f},
                            .buttons = {-0.45f, 0.0f, 0.0f},
                            .part = {._errorRate = 4.0f},
                            .motion = {._stepSize = 0.5f, ._maxValue = -30.0f, ._minValue = -90.0f},
                            .rotation = {._targetRotation = {-90.0f, 90.0f, -90.0f}},
                            .targets = {-60.0f, -45.0f, -50.0f}};
  BedSectionLayout middle{.position = {0.0f, 0.5f, 0.0f},
                          .boardSize = {1.2f, 0.08f, 0.9f},
                          .reach = {},
                          .buttons = {},
                          .part = {._errorRate = 5.0f},
                          .motion = {._stepSize = 0.004f, ._maxValue = 0.9f, ._minValue = 0.5f},
                          .rotation = {},
                          .targets = {60.0f, 60.0f, 40.0f}};
  BedSectionLayout legRest{.position = {0.6f, 0.5f, 0.0f},
                           .boardSize = {1.4f, 0.08f, 0.9f},
                           .reach = {1.4f, 0.0f, 0.0f},
                           .buttons = {0.45f, 0.0f, 0.0f},
                           .part = {._errorRate = 4.0f},
                           .motion = {._stepSize = 0.5f, ._maxValue = -60.0f, ._minValue = -90.0f},
                           .rotation = {._targetRotation = {-90.0f, -90.0f, -90.0f}},
                           .targets = {-75.0f, -70.0f, -70.0f}};
  float railOffsetX = 0.6f;  // the middle section's rails, at its two ends
  engine::Vector3 railSize{0.05f, 0.3f, 0.9f};
  int bendBones = 2;  // mattress pieces that bend with the middle section

  // The patient lies on the sections: one body per section, dropped a little above it.
  engine::Vector3 patientBodySize{1.1f, 0.3f, 0.5f};
  float patientLift = 0.25f;
  float patientMass = 1.0f;

  // The remote floats between the camera and the bed, its face towards the camera.
  engine::Vector3 remotePosition{0.0f, 0.0f, -4.0f};  // bed-local, in the lower part of the view
  engine::Vector3 remoteAngles{0.0f, 180.0f, 0.0f};
  float buttonSpacing = 0.13f;  // a pair's buttons above and below its middle
  engine::Vector3 buttonSize{0.2f, 0.2f, 0.05f};
  std::string defaultFace = "RemoteButtonDefault";
  std::string pushFace = "RemoteButtonPush";

  // The target pictures at the top of the screen, one per level index, each with its tick.
  engine::Vector2 pictureSize{360.0f, 240.0f};
  engine::Vector2 picturePosition{0.0f, -360.0f};  // from the top centre
  engine::Vector2 tickSize{96.0f, 96.0f};
  engine::Vector2 tickOffset{150.0f, -90.0f};  // from the picture's centre
  HospitalBedScripts::RemoteButtonSettings button{};
  HospitalBedScripts::UIBedPositionSettings picture{};

  HospitalBedScripts::BedBehaviourSettings bed{};
  HospitalBedScripts::HospitalBedGameplaySettings flow{};
  int endGameScore = 100;

  // One bed per level index, in that order: the level list gives only indices below their number.
  std::vector<HospitalBedLevelSettings> levels{
      {"ABa", false, 0, {BedSection::BackRest, BedSection::Middle, BedSection::LegRest}},
      {"ABb", true, 1, {BedSection::Middle, BedSection::BackRest}},
      {"ABc", true, 2, {BedSection::BackRest, BedSection::Middle, BedSection::LegRest}},
  };
};

}  // namespace MiniGames::HospitalBed_Minigame
