#pragma once
// Every tuning value of the StethoscopeMaster scene in one place: the T-shirt,
// the stethoscope and its chest piece, the listening points, the result table,
// the flow's score and delays, and the layout. Components that own tuning carry
// it as their settings struct, assigned whole.
#include <string>
#include <string_view>
#include <vector>

#include "minigames/common/DragTool.h"
#include "minigames/common/TemplateBuilder.h"
#include "platform/engine/Math.h"

namespace MiniGames::StethoscopeMaster_Minigame {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace StethoscopeMasterNames {
inline constexpr std::string_view Root = "StethoscopeMaster";
inline constexpr std::string_view Camera = "StethoscopeMasterCamera";
inline constexpr std::string_view TouchArea = "TouchArea";
inline constexpr std::string_view Patient = "Patient";
inline constexpr std::string_view Doctor = "Doctor";
inline constexpr std::string_view Tshirt = "Tshirt";
inline constexpr std::string_view TutorialHand = "TutorialHand";
inline constexpr std::string_view Stethoscope = "Stethoscope";
inline constexpr std::string_view ChestPiece = "ChestPiece";
inline constexpr std::string_view Ears = "Ears";
inline constexpr std::string_view Compass = "Compass";
inline constexpr std::string_view LoadingBar = "LoadingBar";
inline constexpr std::string_view BeatingPoint = "BeatingPoint";  // + point index
inline constexpr std::string_view ResultTable = "ResultTable";
inline constexpr std::string_view Organ = "Organ";            // + point index
inline constexpr std::string_view OrganScore = "OrganScore";  // + point index
}  // namespace StethoscopeMasterNames

namespace StethoscopeMasterScripts {

struct TshirtSettings {
  float _stepSize = 0.15f;  // lift per pixel of upward finger movement
  float _threshold = 0.015f;
  float _hintDelay = 1.5f;
  float _hintHideDelay = 0.75f;
  float _pullDownSeconds = 1.0f;
  float _hapticIntensity = 0.25f;
  float _hapticSharpness = 0.2f;
};

// The stethoscope's moves beside the drag tool's values.
struct StethoscopeSettings {
  float _enterSeconds = 1.0f;  // to world x 0
  float _pressZ = 0.04f;       // the chest piece on the chest
  float _pressSeconds = 0.15f;
  float _pressIntensity = 0.55f;
  float _pressSharpness = 0.2f;
  float _earsLocalZ = -2.75f;
  float _earsSeconds = 0.5f;
  float _exitWorldX = 5.0f;
  float _exitSeconds = 1.0f;
  // The chest piece's turn from its world position: (y × a + b, x × c, d).
  float _pitchPerY = 10.0f;
  float _pitchOffset = 192.0f;
  float _yawPerX = -60.0f;
  float _roll = 90.0f;
};

struct ListeningSettings {
  float _compassSeconds = 0.2f;
  float _barShownScale = 0.0006f;
  float _barShowSeconds = 0.25f;
  float _barHideSeconds = 0.15f;
  float _listenSeconds = 2.0f;
  std::vector<float> _heartbeatsAt{0.2f, 1.2f};
  float _secondPulseAfter = 0.25f;
  float _beatIntensity = 0.55f;
  float _beatSharpness = 0.42f;
};

struct OrganUISettings {
  float _dimAlpha = 0.4f;
  float _fadeSeconds = 0.5f;
};

struct GameplaySettings {
  int _beatScore = 50;
  int _beatsToFinish = 4;
  int _minRate = 8;  // organ scores are whole numbers _minRate.._maxRate out of 10
  int _maxRate = 10;
  engine::Color _rateColor{0.0f, 0.8f, 0.0f, 1.0f};
  float _tableInX = 0.0f;
  float _tableOutX = -1500.0f;
  float _tableSeconds = 0.6f;
  float _finishDelay = 2.0f;
};

}  // namespace StethoscopeMasterScripts

struct StethoscopeMasterLevelSettings {
  std::string id;  // the LevelIDs name it is played for; every level plays the same scene
};

struct StethoscopeMasterSettings {
  static constexpr bool kOneSceneForAllVariants = true;

  // --- layout. World units: the patient's chest faces the camera, which looks along +z. ---
  Common::GameCameraSettings camera{.position = {0.0f, 0.1f, -3.0f},
                                    .fieldOfView = 50.0f,
                                    .nearClipPlane = 0.01f,
                                    .farClipPlane = 100.0f,
                                    .depth = 5.0f,
                                    .eventMask = 1 << 9};
  // Not on layer 8: the chest piece listens to what is on layer 8.
  Common::TouchAreaSettings touchArea{.distance = 1.0f, .size = {8.0f, 8.0f, 0.05f}, .layer = 9, .multiTouch = false};
  engine::Vector3 patientPosition{0.0f, 0.0f, 0.2f};
  engine::Vector3 doctorPosition{-0.9f, 0.0f, 0.4f};
  float characterClipLength = 1.0f;
  engine::Vector3 tshirtPosition{0.0f, 0.0f, 0.1f};
  engine::Vector3 tutorialHandPosition{0.0f, -0.3f, -0.2f};
  float tutorialHandClipLength = 1.0f;

  // The listening points on the chest, in listening order (layer 8).
  int pointLayer = 8;
  float pointRadius = 0.06f;
  std::vector<engine::Vector3> points{
      {-0.22f, 0.3f, 0.05f}, {0.22f, 0.3f, 0.05f}, {-0.18f, -0.05f, 0.05f}, {0.18f, -0.05f, 0.05f}};

  // The stethoscope waits off to the right; its chest piece hovers in front of the chest.
  float stethoscopeStartX = 5.0f;
  engine::Vector3 chestPieceLocal{0.3f, -0.3f, -0.3f};
  engine::Vector3 earsLocal{0.0f, 0.8f, -1.0f};
  float chestPieceRadius = 0.06f;
  engine::Vector3 compassLocal{0.0f, 0.0f, -0.1f};
  engine::Vector3 loadingBarLocal{0.0f, 0.18f, -0.1f};
  Common::DragToolSettings stethoscopeDrag{
      ._sensitivity = 10.0f, ._stepSize = 0.0025f, ._xMin = -0.5f, ._xMax = 0.5f, ._yMin = -0.4f, ._yMax = 0.5f};
  StethoscopeMasterScripts::StethoscopeSettings stethoscope{};
  StethoscopeMasterScripts::ListeningSettings listening{};
  StethoscopeMasterScripts::TshirtSettings tshirt{};

  // The result table slides in from the right of the canvas.
  float resultTableStartX = 1500.0f;
  engine::Vector2 resultTableSize{900.0f, 300.0f};
  engine::Vector2 resultTableAnchor{0.5f, 0.85f};
  float organSpacing = 200.0f;
  StethoscopeMasterScripts::OrganUISettings organ{};

  StethoscopeMasterScripts::GameplaySettings flow{};
  int endGameScore = 100;

  std::vector<StethoscopeMasterLevelSettings> levels{{"Ca"}, {"Cb"}, {"Cc"}};
};

}  // namespace MiniGames::StethoscopeMaster_Minigame
