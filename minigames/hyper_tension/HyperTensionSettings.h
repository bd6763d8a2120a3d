#pragma once
// Every tuning value of the HyperTension scene in one place: the swipe slider
// and the cuff, the pump, the needle and the moving target zone, the progress
// bar, the flow's waits and the layout. Components that own tuning carry it as
// their settings struct, assigned whole.
#include <string>
#include <string_view>
#include <vector>

#include "minigames/common/TemplateBuilder.h"
#include "platform/engine/Math.h"

namespace MiniGames::HyperTension_Minigame {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace HyperTensionNames {
inline constexpr std::string_view Root = "HyperTension";
inline constexpr std::string_view Camera = "HyperTensionCamera";
inline constexpr std::string_view TouchArea = "TouchArea";
inline constexpr std::string_view SwipeBar = "SwipeBar";
inline constexpr std::string_view SwipeBarFill = "SwipeBarFill";
inline constexpr std::string_view Tutorial = "SwipeTutorial";
inline constexpr std::string_view Cuff = "Cuff";
inline constexpr std::string_view Pump = "Pump";
inline constexpr std::string_view Gauge = "Gauge";
inline constexpr std::string_view Needle = "TensionPointer";
inline constexpr std::string_view Zone = "TensionGauge";
inline constexpr std::string_view ProgressBar = "TensionProgress";
inline constexpr std::string_view FinishAnim = "FinishAnim";
}  // namespace HyperTensionNames

namespace HyperTensionScripts {

struct ControllerSettings {
  float _vibrationWaitTime = 0.2f;  // at most one rate-limited haptic this often
  float _finishShowWait = 1.0f;     // the finish animation, then the end triggers
  float _finishEndWait = 1.0f;      // the end triggers, then the finish
};

struct SliderSettings {
  float _minValue = 0.0f;
  float _maxValue = 1.0f;
  float _stepSize = 0.0015f;  // value per pixel of rightward drag
  float _smoothMultiplier = 8.0f;
  float _lerpTolerance = 0.02f;
  float _targetPercent = 0.3f;  // the tutorial goes once the cuff is this far round
};

struct BandSettings {
  float _barHideSeconds = 0.4f;  // ease in-back
};

struct TensionSettings {
  float _gaugeCoverageMargin = 20.0f;  // half the zone's width, degrees
  int _targetFrameCountInGauge = 240;
  float _pointerRaiseValuePerTap = 12.0f;
  float _pointerLowerValuePerFrame = 0.6f;
  float _pointerRotationSmoothMultiplier = 10.0f;
  std::vector<float> _tensionRotations{60.0f, 120.0f, 200.0f, 150.0f, 90.0f};
  float _tensionRotateSmoothMultiplier = 2.0f;
  int _tensionRotateChangeAfterFrameCount = 180;
  float _randomNoise = 3.0f;
  float _bandRaiseValuePerTap = 0.08f;
  float _bandLowerValuePerFrame = 0.004f;
  float _bandSmoothMultiplier = 8.0f;
  float _hideSeconds = 0.3f;  // the bar and the zone, at the end
};

}  // namespace HyperTensionScripts

struct HyperTensionLevelSettings {
  std::string id;  // the LevelIDs name it is played for; every level plays the same scene
};

struct HyperTensionSettings {
  // --- layout. World units: the arm lies at the origin, the camera looks along +z. ---
  Common::GameCameraSettings camera{.position = {0.0f, 1.0f, -6.0f},
                                    .fieldOfView = 60.0f,
                                    .nearClipPlane = 0.1f,
                                    .farClipPlane = 100.0f,
                                    .depth = 5.0f,
                                    .eventMask = 1 << 9};
  Common::TouchAreaSettings touchArea{.distance = 2.0f, .size = {8.0f, 8.0f, 0.05f}, .layer = 9, .multiTouch = false};
  float cameraClipLength = 1.0f;
  engine::Vector3 characterPosition{0.0f, 0.0f, 1.0f};
  float characterClipLength = 1.0f;
  engine::Vector3 cuffPosition{0.0f, 0.6f, 0.5f};
  float strapClipLength = 1.0f;
  // The swipe bar across the lower screen: its fill grows to the right as the cuff closes.
  engine::Vector3 swipeBarPosition{0.0f, -0.8f, -1.0f};
  engine::Vector3 tutorialPosition{-0.6f, -1.0f, -1.2f};
  // The gauge on the right, the pump below it.
  engine::Vector3 gaugePosition{1.5f, 1.8f, 0.0f};
  engine::Vector3 progressBarPosition{0.0f, -0.7f, -0.05f};
  engine::Vector3 pumpPosition{1.5f, 0.2f, 0.0f};
  float pumpClipLength = 0.3f;
  engine::Vector3 finishPosition{0.0f, 2.0f, -0.5f};

  HyperTensionScripts::ControllerSettings controller{};
  HyperTensionScripts::SliderSettings slider{};
  HyperTensionScripts::BandSettings band{};
  HyperTensionScripts::TensionSettings tension{};
  int endGameScore = 100;

  std::vector<HyperTensionLevelSettings> levels{{"Ya"}, {"Yb"}, {"Yc"}};
};

}  // namespace MiniGames::HyperTension_Minigame
