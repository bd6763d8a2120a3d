#pragma once
// Every tuning value of the NailRemove scene in one place: the pincher and its
// bar, the roll-on and the wound, the two plaster bands, the camera, the flow's
// scores and delays, and the layout. Components that own tuning carry it as
// their settings struct, assigned whole.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "minigames/common/DragTool.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/common/ToolSlide.h"
#include "platform/engine/Math.h"
#include "platform/tween/Easing.h"

namespace MiniGames::NailRemove_Minigame {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace NailRemoveNames {
inline constexpr std::string_view Root = "NailRemove";
inline constexpr std::string_view Camera = "NailRemoveCamera";
inline constexpr std::string_view TouchArea = "TouchArea";
inline constexpr std::string_view Foot = "Foot";
inline constexpr std::string_view Nail = "IngrownNail";
inline constexpr std::string_view Wound = "Wound";
inline constexpr std::string_view WoundBar = "WoundBar";
inline constexpr std::string_view Pincher = "Pincher";
inline constexpr std::string_view PincherJaw = "PincherJaw";
inline constexpr std::string_view PincherBar = "PincherBar";
inline constexpr std::string_view RollOn = "RollOn";
inline constexpr std::string_view LeftPlaster = "LeftPlaster";
inline constexpr std::string_view RightPlaster = "RightPlaster";
}  // namespace NailRemoveNames

namespace NailRemoveScripts {

enum class PlasterDirection : std::int32_t { Left = 0, Right = 1 };

inline constexpr int WoundLayer = 7;
inline constexpr int NailLayer = 8;

struct PincherSettings {
  engine::Vector3 _nailSnapPoint{0.0f, 0.0f, 0.0f};  // local position of the snap
  float _snapSeconds = 0.1f;
  float _pullDeltaLimit = 40.0f;  // pixels of one drag's axis that count towards the pull
  float _pullScale = 0.002f;
  float _tiltPerUnit = 30.0f;  // degrees of tilt per unit of the target's place
  float _outZ = -0.35f;        // the jaw's local z once the nail is out
  float _outSeconds = 0.3f;
  float _awayDelay = 0.15f;
  float _awayX = -5.0f;  // the jaw's local x as it carries the nail away
  float _awaySeconds = 0.75f;
};

struct PincherBehaviourSettings {
  float _fullPull = -0.15f;  // the jaw's local z at which the nail is out
  float _tickStep = 0.01f;   // pull ratio between haptic ticks
  float _snapIntensity = 1.0f;
  float _snapSharpness = 1.0f;
  float _tickIntensity = 0.27f;
  float _tickSharpness = 1.0f;
  float _outIntensity = 0.85f;
  float _outSharpness = 0.25f;
  float _barSeconds = 0.35f;
};

struct RollOnControllerSettings {
  float _exitX = -2.0f;  // local
  float _exitSeconds = 0.3f;
};

struct RollOnBehaviourSettings {
  float _threshold = 0.008f;  // movement per axis that counts as a rub
  float _rub = 0.005f;        // healing per counted rub
};

struct WoundBehaviourSettings {
  float _barScale = 0.0325f;
  float _barSeconds = 0.35f;
};

struct PlasterBandSettings {
  PlasterDirection _direction = PlasterDirection::Left;
  float _stepSize = 0.0006f;  // progress per square pixel of a diagonal drag
  // In over the wound after a moment.
  Common::ToolSlide _slideIn{Common::ToolSlide::Axis::X, false, -0.164f, 0.4f, 0.25f, engine::EaseType::OutBack};
  float _tickStep = 0.01f;
  float _tickIntensity = 0.25f;
  float _tickSharpness = 0.35f;
  float _doneAt = 0.65f;
};

struct FootCamSettings {
  engine::Vector3 _restAngles{21.6f, -11.3f, 0.0f};
  float _anglePerUnit = 10.0f;
};

struct NailRemoveGameplaySettings {
  int _stageScore = 50;
  float _halfFadedAlpha = 0.5f;
  float _fadeSeconds = 0.4f;
  float _finishDelay = 0.6f;
};

}  // namespace NailRemoveScripts

struct NailRemoveLevelSettings {
  std::string id;  // the LevelIDs name it is played for; every level plays the same scene
};

struct NailRemoveSettings {
  // --- layout. World units: the toe nail is near the origin; the tools move in the x-y plane just in
  // front of it, and the camera looks down on it from the front right, turning with the pincher. ---
  Common::GameCameraSettings camera{.position = {0.1f, 0.442f, -1.098f},
                                    .fieldOfView = 60.0f,
                                    .nearClipPlane = 0.01f,
                                    .farClipPlane = 100.0f,
                                    .depth = 5.0f,
                                    .eventMask = 1 << 9};
  Common::TouchAreaSettings touchArea{.distance = 0.5f, .size = {2.0f, 2.0f, 0.01f}, .layer = 9, .multiTouch = false};
  NailRemoveScripts::FootCamSettings footCam{};
  engine::Vector3 footPosition{-0.1f, -0.05f, 0.05f};

  engine::Vector3 nailPosition{-0.1f, 0.0f, 0.0f};
  engine::Vector3 nailSize{0.05f, 0.05f, 0.02f};
  engine::Vector3 woundPosition{-0.1f, 0.0f, 0.005f};
  engine::Vector3 woundSize{0.08f, 0.08f, 0.08f};
  engine::Vector3 woundBarPosition{0.0f, 0.09f, -0.03f};  // over the wound
  float woundClipLength = 1.0f;
  NailRemoveScripts::WoundBehaviourSettings wound{};

  // The pincher waits below right of the toe; it snaps so that its jaw holds the nail.
  engine::Vector3 pincherPosition{0.15f, -0.2f, -0.02f};
  float jawRadius = 0.02f;
  engine::Vector3 pincherBarPosition{0.06f, 0.08f, 0.0f};
  engine::Vector3 pincherBarScale{1.0f, 1.0f, 1.0f};
  NailRemoveScripts::PincherSettings pincher{._nailSnapPoint = {-0.1f, 0.0f, -0.02f}};
  NailRemoveScripts::PincherBehaviourSettings pincherBar{};
  // About one to one with the finger at the toe's depth.
  Common::DragToolSettings pincherDrag{
      ._stepSize = 0.0008f, ._xMin = -0.3f, ._xMax = 0.3f, ._yMin = -0.3f, ._yMax = 0.2f};

  // The roll-on waits out of view to the left, at the wound's depth.
  engine::Vector3 rollOnPosition{-1.5f, 0.0f, -0.01f};
  float rollOnRadius = 0.03f;
  Common::ToolSlide rollOnEntrance{Common::ToolSlide::Axis::X, false, -0.1f, 0.5f, 0.5f, engine::EaseType::OutBack};
  NailRemoveScripts::RollOnControllerSettings rollOn{};
  NailRemoveScripts::RollOnBehaviourSettings rub{};
  Common::DragToolSettings rollOnDrag{._stepSize = 0.0008f,
                                      ._xMin = -0.3f,
                                      ._xMax = 0.1f,
                                      ._yMin = -0.2f,
                                      ._yMax = 0.2f,
                                      ._rotateAmount = 100.0f,
                                      ._rotateXTweak = 244.0f,
                                      ._rotateYTweak = -64.0f,
                                      ._rotateZTweak = -164.0f};

  // The plaster bands wait out of view to the left and come in over the wound.
  engine::Vector3 leftPlasterPosition{-1.5f, 0.01f, -0.015f};
  engine::Vector3 rightPlasterPosition{-1.5f, -0.01f, -0.016f};
  float plasterClipLength = 1.0f;
  NailRemoveScripts::PlasterBandSettings leftPlaster{._direction = NailRemoveScripts::PlasterDirection::Left};
  NailRemoveScripts::PlasterBandSettings rightPlaster{._direction = NailRemoveScripts::PlasterDirection::Right};

  NailRemoveScripts::NailRemoveGameplaySettings flow{};
  int endGameScore = 100;

  std::vector<NailRemoveLevelSettings> levels{{"Ga"}, {"Gb"}, {"Gc"}};
};

}  // namespace MiniGames::NailRemove_Minigame
