#pragma once
// Every tuning value of the Earwax scene in one place: the spray and the
// rinsing bar, the cotton bud and its drag, the flow's delays and the layout.
// Components that own tuning carry it as their settings struct, assigned whole.
#include <string>
#include <string_view>
#include <vector>

#include "minigames/common/DragTool.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/common/ToolSlide.h"
#include "platform/engine/Math.h"

namespace MiniGames::Earwax_Minigame {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace EarWaxNames {
inline constexpr std::string_view Root = "EarWax";
inline constexpr std::string_view CameraParent = "EarWaxCameraParent";
inline constexpr std::string_view Camera = "EarWaxCamera";
inline constexpr std::string_view TouchArea = "TouchArea";
inline constexpr std::string_view Ear = "Ear";
inline constexpr std::string_view Spray = "WaterSpray";
inline constexpr std::string_view Jet = "WaterJet";
inline constexpr std::string_view Bar = "EarBar";
inline constexpr std::string_view Cotton = "CottonController";
inline constexpr std::string_view CottonMoving = "CottonBud";
inline constexpr std::string_view CottonTip = "CottonTip";
// "Wax0", "Wax1", ...
inline constexpr std::string_view WaxPrefix = "Wax";
}  // namespace EarWaxNames

namespace EarwaxScripts {

struct WaterSpraySettings {
  float _inputLockSeconds = 1.5f;  // touches of the level's first seconds do nothing
  float _pressSeconds = 0.2f;      // the hand's "MotionTime" to 1
  float _releaseSeconds = 0.15f;   // and back to 0
  float _pressIntensity = 0.8f;
  float _pressSharpness = 0.6f;
  float _releaseIntensity = 0.5f;
  float _releaseSharpness = 0.5f;
  float _exitZ = -2.0f;  // the spray leaves along z once the ear is rinsed
  float _exitSeconds = 0.5f;
  float _exitDelay = 1.5f;
};

struct EarSettings {
  float _pressStep = 0.3f;         // the most one press lowers the bar
  float _pressSeconds = 1.25f;     // over this long
  float _refillSeconds = 3.0f;     // back to full
  float _barScale = 0.021f;        // x and y of the shown bar
  float _barShowSeconds = 0.2f;    // ease out-back
  float _barHideSeconds = 0.2f;    // ease in-back
  float _doneStopDelay = 0.5f;     // the particles stop this long after the ear is clean
  float _releaseStopDelay = 0.3f;  // and this long after a release
  float _waterStartDelay = 0.1f;
  float _waterRiseSeconds = 0.1f;
};

struct CottonSettings {
  engine::Vector3 _cameraWorkPosition{0.8f, -0.01f, 0.03f};
  float _cameraWorkAngleZ = 4.5f;
  float _cameraSeconds = 0.5f;
  float _tiltPerUnit = 30.0f;  // degrees of the bud's tilt per world unit it moved
  engine::Vector3 _withdrawPosition{-0.13f, -0.12f, -0.023f};
  float _withdrawSeconds = 0.6f;
  engine::Vector3 _withdrawAngles{0.0f, 0.0f, 45.0f};
  float _withdrawTurnSeconds = 0.45f;
  float _withdrawTurnDelay = 0.15f;
  float _exitZ = -1.5f;
  float _exitSeconds = 0.6f;
  float _exitDelay = 0.5f;
};

struct CottonCollectSettings {
  float _intensity = 0.9f;
  float _sharpness = 0.8f;
  int _dirtLayer = 8;
};

struct EarWaxGameplaySettings {
  float _finishAnimationDelay = 1.5f;  // from the last piece of wax
  float _finishDelay = 1.5f;           // from the finish animations
  float _endWithDelay = 0.01f;
};

}  // namespace EarwaxScripts

struct EarWaxLevelSettings {
  std::string id;  // the LevelIDs name it is played for; every level plays the same scene
};

struct EarWaxSettings {
  // --- layout. World units: the ear lies at z 0, the camera looks along +z. ---
  Common::GameCameraSettings camera{.position = {-0.8f, 0.01f, -4.0f},
                                    .fieldOfView = 60.0f,
                                    .nearClipPlane = 0.01f,
                                    .farClipPlane = 100.0f,
                                    .depth = 5.0f,
                                    .eventMask = 1 << 9};
  // Layer 9: the wax pieces are on layer 8 and must not take touches.
  Common::TouchAreaSettings touchArea{.distance = 2.0f, .size = {8.0f, 8.0f, 0.05f}, .layer = 9, .multiTouch = false};
  engine::Vector3 earPosition{0.0f, 0.0f, 0.0f};
  engine::Vector3 sprayPosition{-0.9f, -0.4f, -0.3f};
  engine::Vector3 barLocalPosition{0.55f, 0.0f, -0.1f};
  float holderClipLength = 1.0f;
  float finishClipLength = 1.0f;
  float waterParticleLifetime = 0.6f;
  float waterParticleRate = 40.0f;

  engine::Vector3 cottonStart{-2.5f, 0.0f, 0.0f};
  // In to x 0 after half a second.
  Common::ToolSlide cottonEntrance{Common::ToolSlide::Axis::X, false, 0.0f, 0.5f, 0.5f, engine::EaseType::Linear};
  float cottonTipRadius = 0.06f;
  // About one to one with the finger at the ear's depth.
  Common::DragToolSettings cottonDrag{
      ._sensitivity = 10.0f, ._stepSize = 0.0024f, ._xMin = -0.6f, ._xMax = 0.6f, ._yMin = -0.6f, ._yMax = 0.6f};
  std::vector<engine::Vector3> waxPositions{
      {0.25f, 0.2f, 0.0f}, {-0.3f, 0.1f, 0.0f}, {0.1f, -0.3f, 0.0f}, {-0.15f, -0.2f, 0.0f}};
  engine::Vector3 waxSize{0.08f, 0.08f, 0.2f};

  EarwaxScripts::WaterSpraySettings spray{};
  EarwaxScripts::EarSettings ear{};
  EarwaxScripts::CottonSettings cotton{};
  EarwaxScripts::CottonCollectSettings collect{};
  EarwaxScripts::EarWaxGameplaySettings flow{};
  int endGameScore = 100;

  std::vector<EarWaxLevelSettings> levels{{"Ja"}, {"Jb"}, {"Jc"}};
};

}  // namespace MiniGames::Earwax_Minigame
