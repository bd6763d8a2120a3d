#pragma once
// Every tuning value of the PrescriptionMaster scene: the two pages with their
// shapes and thresholds, the pencil, the flow's timings and scores, and the
// layout.
#include <string>
#include <string_view>
#include <vector>

#include "minigames/common/DragTool.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/common/ToolSlide.h"
#include "platform/engine/Math.h"
#include "platform/tween/Easing.h"

namespace MiniGames::PrescriptionMaster_Minigame {

// Names of the scene's objects: what a player (or a test) finds on screen.
namespace PrescriptionMasterNames {
inline constexpr std::string_view Root = "PrescriptionMaster";
inline constexpr std::string_view Camera = "PrescriptionMasterCamera";
inline constexpr std::string_view TouchArea = "TouchArea";
inline constexpr std::string_view Clipboard = "Clipboard";
inline constexpr std::string_view PagePrefix = "Page";    // "Page1", "Page2"
inline constexpr std::string_view ShapePrefix = "Shape";  // "Shape1", "Shape2", on their pages
inline constexpr std::string_view EdgePrefix = "BoardEdge";
inline constexpr std::string_view Pencil = "Pencil";
inline constexpr std::string_view PencilTip = "PencilTip";
inline constexpr std::string_view BubblePrefix = "SpeechBubble";  // "SpeechBubble1", "SpeechBubble2"
inline constexpr std::string_view FirstPatient = "FirstPatient";
inline constexpr std::string_view SecondPatient = "SecondPatient";
inline constexpr std::string_view ThirdPatient = "ThirdPatient";
inline constexpr std::string_view Doctor = "Doctor";
}  // namespace PrescriptionMasterNames

namespace PrescriptionMasterScripts {

struct DrawingCorrectionCheckerSettings {
  float _confirmSeconds = 0.25f;  // a success is confirmed after this, again while the finger stays down
};

struct PencilControllerSettings {
  float _hapticStep = 0.01f;  // target movement between drawing haptics
  float _hapticIntensityMin = 0.3f;
  float _hapticIntensityMax = 0.4f;
  float _hapticSharpnessMin = 0.0f;
  float _hapticSharpnessMax = 1.0f;
  // After a page the pencil lifts, moves aside and later comes down again.
  float _liftY = 0.016f;  // world y
  float _liftSeconds = 0.2f;
  float _asideDelay = 0.25f;
  engine::Vector3 _asideAfterFirst{-0.291f, 0.016f, 0.0428f};  // local
  engine::Vector3 _asideAfterSecond{-0.337f, 0.016f, 0.0274f};
  float _asideSeconds = 0.5f;
  float _downDelay = 5.0f;
  float _downSeconds = 0.5f;
  float _disposeX = -2.0f;  // local
  float _disposeSeconds = 0.3f;
};

struct ClipboardSettings {
  float _paperChangeDelay = 6.0f;
  float _pageSwapDelay = 0.25f;  // after the paper change
  float _pageAwayX = -3.0f;      // local x of the finished page
  float _pageAwaySeconds = 1.0f;
};

struct PrescriptionMasterGameplaySettings {
  int _stageScore = 80;
  float _firstPageDelay = 1.0f;
  float _bubbleScaleY = 4.8f;
  float _bubbleSeconds = 0.3f;
  float _firstBubbleDelay = 1.2f;
  float _firstBoardFocusAt = 1.7f;
  float _firstDrawAt = 2.5f;
  float _bubbleHideDelay = 1.0f;
  float _nextPageDelay = 0.5f;  // after a page's end
  float _secondWalkInAt = 3.0f;
  float _secondDrawAt = 5.0f;
  float _secondBubbleDelay = 5.25f;
  float _cameraEndWait = 2.0f;
  float _outroWait = 0.2f;
  float _finishWait = 2.5f;
  float _endWithDelay = 0.01f;
};

}  // namespace PrescriptionMasterScripts

// One prescription page: where its shape lies on it and when it is judged.
struct PrescriptionPageSettings {
  engine::Vector2 shapeOffset{0.0f, 0.0f};  // on the page, from its centre (a whole number of texels)
  engine::Vector2 shapeSize{0.08f, 0.08f};
  float shapeDrawTreshold = 40.0f;    // shape texels painted for a success
  float outsideDrawTreshold = 30.0f;  // paper texels painted outside the shape for a failure
};

struct PrescriptionMasterLevelSettings {
  std::string id;  // the LevelIDs name it is played for; every level plays the same scene
};

struct PrescriptionMasterSettings {
  // --- layout. World units: the clipboard lies flat; the camera looks straight down on it. ---
  Common::GameCameraSettings camera{.position = {-0.32f, 0.6f, 0.03f},
                                    .fieldOfView = 40.0f,
                                    .nearClipPlane = 0.01f,
                                    .farClipPlane = 10.0f,
                                    .depth = 5.0f,
                                    .eventMask = 1 << 9};
  engine::Vector3 cameraAngles{90.0f, 0.0f, 0.0f};
  Common::TouchAreaSettings touchArea{.distance = 0.3f, .size = {1.0f, 1.0f, 0.01f}, .layer = 9, .multiTouch = false};
  float clipLength = 1.0f;

  // The pages lie stacked at the board's centre, the second just below the first.
  engine::Vector3 boardCentre{-0.32f, 0.0f, 0.03f};
  float pageDepthStep = 0.001f;
  engine::Vector3 pageAngles{90.0f, 0.0f, 0.0f};  // flat on the board, its top away from the patients' side
  engine::Vector2 pageSize{0.2f, 0.28f};
  int pageTexelsX = 20;
  int pageTexelsY = 28;
  float shapeLift = 0.0005f;  // the shape lies just above its page
  engine::Color paperColor{0.98f, 0.98f, 0.95f, 1.0f};
  engine::Color shapeColor{0.7f, 0.8f, 0.95f, 1.0f};
  engine::Color inkColor{0.1f, 0.15f, 0.45f, 1.0f};
  std::vector<PrescriptionPageSettings> pages{
      {.shapeOffset = {0.0f, 0.0f}, .shapeSize = {0.08f, 0.08f}},
      {.shapeOffset = {0.03f, 0.01f}, .shapeSize = {0.1f, 0.06f}, .shapeDrawTreshold = 38.0f}};

  // The edges of the drawing area, just outside the page: touching one fails the page.
  float edgeThickness = 0.01f;
  float edgeHeight = 0.01f;

  // The pencil waits left of the page and slides in; it draws at local y 0.
  float pencilStartX = -0.6f;
  float pencilColliderRadius = 0.004f;
  float brushRadius = 0.006f;
  float brushReach = 0.003f;
  Common::ToolSlide pencilEntrance{Common::ToolSlide::Axis::X, true, -0.321f, 0.2f, 0.0f, engine::EaseType::OutBack};
  Common::DragToolSettings pencilDrag{._sensitivity = 10.0f,
                                      ._stepSize = 0.00025f,
                                      ._xMin = -0.44f,
                                      ._xMax = -0.2f,
                                      ._yMin = 0.0f,
                                      ._yMax = 0.02f,
                                      ._zMin = -0.13f,
                                      ._zMax = 0.19f};
  PrescriptionMasterScripts::PencilControllerSettings pencil{};
  PrescriptionMasterScripts::DrawingCorrectionCheckerSettings checker{};
  PrescriptionMasterScripts::ClipboardSettings clipboard{};

  // The patients and the doctor stand beyond the board's top edge.
  engine::Vector3 patientsPosition{-0.32f, 0.0f, 0.4f};

  PrescriptionMasterScripts::PrescriptionMasterGameplaySettings flow{};
  // The pages pay the level's money; nothing more at the end.
  int endGameScore = 0;

  std::vector<PrescriptionMasterLevelSettings> levels{{"AIa"}, {"AIb"}, {"AIc"}};
};

}  // namespace MiniGames::PrescriptionMaster_Minigame
